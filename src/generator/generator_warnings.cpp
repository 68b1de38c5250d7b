// Warnings: programs that follow the language's rules and build, but most
// likely do not do what their writer meant. Each is told at its line on
// standard error; the build goes on.
#include <algorithm>

#include "generator/generator.h"
#include "generator/struct_writer.h"
#include "generator/web_app_writer.h"
#include "lexer/lexer.h"

namespace {

// Names a program reads that its run time sets, not its statements: a
// console program's, and a web page's (the window's size each frame, a
// database read's data).
const char* const kSetByTheRunTime[] = {"காட்சி_நிலை"};
const char* const kSetByTheWebRunTime[] = {"திரை_அகலம்", "திரை_உயரம்", "தரவு"};

template <size_t N>
bool listed(const char* const (&words)[N], const std::string& name) {
    for (const char* word : words) {
        if (name == word) return true;
    }
    return false;
}

// Every text written in the source. A web page's widgets bind names by text
// (a field's அடையாளம், a check box's, an alert's காட்சி_பெயர்) and the run
// time sets them, so a name written as a text anywhere counts as set. A
// source that does not lex again gives every name as set.
std::set<std::string> textsWritten(const std::string& source, const std::string& fileName, bool& whole) {
    std::set<std::string> texts;
    whole = true;
    try {
        Lexer lexer(source, fileName);
        for (const Token& token : lexer.tokenize()) {
            if (token.type == TokenType::STRING) texts.insert(token.value);
        }
    } catch (...) {
        whole = false;
    }
    return texts;
}

std::string fieldTextAsWritten(const Expression* expression) {
    auto* get = as<GetExpression>(expression);
    auto* object = get != nullptr ? as<VariableAccess>(get->object.get()) : nullptr;
    return object != nullptr ? object->name + "." + get->member.value : "";
}

}  // namespace

void WarningLog::warn(int line, const std::string& word, const std::string& reason) {
    for (const BuildWarning& earlier : warned) {
        if (earlier.line == line && earlier.word == word) return;
    }
    warned.push_back({line, word, reason});
}

std::vector<BuildWarning> WarningLog::byLine() const {
    std::vector<BuildWarning> sorted = warned;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BuildWarning& a, const BuildWarning& b) { return a.line < b.line; });
    return sorted;
}

std::vector<BuildWarning> Generator::warnings() const { return warningLog.byLine(); }

// "மொத்தம் கூட்டு தொகை.உரைதரவு" joins the typed digits onto the number's
// ("0" and "120" make "0120"): the sum the writer meant needs the number
// the text holds.
void Generator::checkFieldTextSum(const BinaryExpression* expression) {
    const Expression* left = expression->left.get();
    const Expression* right = expression->right.get();
    for (const Expression* text : {left, right}) {
        const Expression* other = text == left ? right : left;
        if (!readsFieldText(text) || inferExpressionType(other) == VarType::STRING) continue;
        const std::string written = fieldTextAsWritten(text);
        warningLog.warn(lineOf(expression), written,
             "உள்ளீட்டுப் பெட்டியின் உரை ஒரு உரை (எண் அல்ல); 'கூட்டு' அதை எண்ணோடு கூட்டாமல் பின்னால் ஒட்டும் "
             "(0 கூட்டு \"120\" என்பது \"0120\"). கணக்குப் போட எண்(" + written + ") என்று எழுது.");
    }
}

// A name read as a value but never given one anywhere (a misspelt name most
// often) reads as nothing. Every use of a name other than a read counts as
// setting it, so only names that are read and nothing else are told of; in
// a web page so do the names its run time and its widgets set.
void Generator::warnOfNamesNeverSet() {
    const bool web = isWebProgram(program);
    bool lexed = true;
    const std::set<std::string> bound = web ? textsWritten(source, fileName, lexed) : std::set<std::string>();
    if (!lexed) return;
    for (const auto& [name, line] : warningLog.globalsRead) {
        if (warningLog.globalsReached.count(name) || tables.functionSignatures.count(name) || tables.structs.count(name) ||
            tables.abstractStructs.count(name) || listed(kSetByTheRunTime, name) ||
            (web && (listed(kSetByTheWebRunTime, name) || bound.count(name)))) {
            continue;
        }
        if (warningLog.localsSetInFunctions.count(name)) {
            warningLog.warn(line, name,
                 "இந்தப் பெயருக்கு ஒரு செயலுக்குள் மட்டும் மதிப்பு கொடுக்கப்படுகிறது, அது அந்தச் செயலுக்குள் மட்டுமே; "
                 "நிரல் முழுவதும் வேணும்னா மேல் மட்டத்தில் முதல்ல '" + name + " = …' என்று மதிப்பு கொடு.");
            continue;
        }
        warningLog.warn(line, name,
             "இந்தப் பெயருக்கு நிரலில் எங்கும் மதிப்பு கொடுக்கப்படவில்லை; எழுத்துக்களைச் சரிபார், இல்லைன்னா "
             "படிக்கும் முன் '" + name + " = …' என்று மதிப்பு கொடு.");
    }
}
