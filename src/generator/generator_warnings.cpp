// Warnings: programs that follow the language's rules and build, but most
// likely do not do what their writer meant. Each is told at its line on
// standard error; the build goes on.
#include <algorithm>

#include "generator/generator.h"

namespace {

// Names a console program reads that its run time sets, not its statements.
const char* const kSetByTheRunTime[] = {"காட்சி_நிலை"};

bool setByTheRunTime(const std::string& name) {
    for (const char* word : kSetByTheRunTime) {
        if (name == word) return true;
    }
    return false;
}

std::string fieldTextAsWritten(const Expression* expression) {
    auto* get = as<GetExpression>(expression);
    auto* object = get != nullptr ? as<VariableAccess>(get->object.get()) : nullptr;
    return object != nullptr ? object->name + "." + get->member.value : "";
}

}  // namespace

void Generator::warn(int line, const std::string& word, const std::string& reason) {
    for (const BuildWarning& earlier : warned) {
        if (earlier.line == line && earlier.word == word) return;  // a chain checks its operations twice
    }
    warned.push_back({line, word, reason});
}

std::vector<BuildWarning> Generator::warnings() const {
    std::vector<BuildWarning> sorted = warned;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BuildWarning& a, const BuildWarning& b) { return a.line < b.line; });
    return sorted;
}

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
        warn(lineOf(expression), written,
             "உள்ளீட்டுப் பெட்டியின் உரை ஒரு உரை (எண் அல்ல); 'கூட்டு' அதை எண்ணோடு கூட்டாமல் பின்னால் ஒட்டும் "
             "(0 கூட்டு \"120\" என்பது \"0120\"). கணக்குப் போட எண்(" + written + ") என்று எழுது.");
    }
}

// A name read as a value but never given one anywhere (a misspelt name most
// often) reads as nothing. Every use of a name other than a read counts as
// setting it, so only names that are read and nothing else are told of.
void Generator::warnOfNamesNeverSet() {
    for (const auto& [name, line] : globalsRead) {
        if (globalsReached.count(name) || functionSignatures.count(name) || structs.count(name) ||
            abstractStructs.count(name) || setByTheRunTime(name)) {
            continue;
        }
        if (localsSetInFunctions.count(name)) {
            warn(line, name,
                 "இந்தப் பெயருக்கு ஒரு செயலுக்குள் மட்டும் மதிப்பு கொடுக்கப்படுகிறது, அது அந்தச் செயலுக்குள் மட்டுமே; "
                 "நிரல் முழுவதும் வேணும்னா மேல் மட்டத்தில் முதல்ல '" + name + " = …' என்று மதிப்பு கொடு.");
            continue;
        }
        warn(line, name,
             "இந்தப் பெயருக்கு நிரலில் எங்கும் மதிப்பு கொடுக்கப்படவில்லை; எழுத்துக்களைச் சரிபார், இல்லைன்னா "
             "படிக்கும் முன் '" + name + " = …' என்று மதிப்பு கொடு.");
    }
}
