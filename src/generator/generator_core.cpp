// The generator object itself: what it is built from, indentation, source
// lines for error reports, operator words and the two ways of reporting a
// catalogue error.
#include <stdexcept>

#include "error_handler.h"
#include "cpp_text/cpp_literal.h"
#include "generator/generator.h"
#include "cpp_text/translation_text.h"

// Stores its inputs and translates nothing yet. The source text and file name are kept because
// error reports quote the failing line and generated run-time calls carry the file name.
Generator::Generator(const Program& program, const std::map<std::string, std::vector<Param>>& functionSignatures,
                     const std::map<std::string, StructDefinitionStatement*>& structs,
                     const std::map<std::string, AbstractStructDefinitionStatement*>& abstractStructs,
                     const std::string& source, const std::string& fileName)
    : program(program),
      tables{functionSignatures, structs, abstractStructs},
      source(source),
      fileName(fileName) {}

void Generator::indent() {
    for (int i = 0; i < indentLevel; ++i) {
        out << "    ";
    }
}

std::string sourceLineText(const std::string& source, int line) {
    if (line <= 0) {
        return "";
    }
    std::size_t start = 0;
    for (int current = 1; current < line; ++current) {
        const std::size_t end = source.find('\n', start);
        if (end == std::string::npos) {
            return "";
        }
        start = end + 1;
    }
    if (start >= source.size()) {
        return "";
    }
    const std::size_t end = source.find('\n', start);
    return source.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The empty hint selects the catalogue's own remedy.
void Generator::பிழை(const std::string& code, int line, const std::string& extra) { பிழை(code, line, extra, ""); }

void Generator::பிழை(const std::string& code, int line, const std::string& extra, const std::string& hint) {
    auto entry = பிழை_அகராதி.find(code);
    // A code the catalogue lacks is the tool's own fault: no box can be
    // drawn for it, so the driver prints the message as it stands.
    if (entry == பிழை_அகராதி.end()) throw std::logic_error("கெல-399: அறியப்படாத பிழைக் குறியீடு (" + code + ")");
    std::string title = entry->second.விளக்கம்;
    if (!extra.empty()) {
        title += " (" + extra + ")";
    }
    // A caller's hint replaces the catalogue remedy, while extra is added to the title in
    // brackets.
    ErrorHandler::அறிக்கை(பிழைவகை::SEMANTIC, code, title, fileName, line, sourceLineText(source, line),
                         hint.empty() ? entry->second.தீர்வு : hint);
}

std::string Generator::mapOperator(const std::string& word) {
    const char* symbol = cppOperatorSymbol(word);
    if (symbol == nullptr) {
        பிழை("கெல-304", 0, "Operator: " + word);
    }
    return symbol;
}

std::string Generator::fileLiteral() const {
    return cppStringLiteral(fileName);
}

void Generator::markStatementLine(const Statement* statement) {
    // Without a positive line nothing is written, so the running program keeps the previous
    // statement's number.
    if (statement != nullptr && statement->line > 0) {
        indent();
        out << "g_current_stmt_line = " << statement->line << ";\n";
    }
}

// Needs no generator, so the message has neither file nor line: code, description, remedy, then
// extra in brackets. An unknown code also throws runtime_error, unlike the logic_error of பிழை.
void throw_static_error(const std::string& code, const std::string& extra) {
    auto entry = பிழை_அகராதி.find(code);
    if (entry == பிழை_அகராதி.end()) {
        throw std::runtime_error("அறியப்படாத பிழைக் குறியீடு: " + code);
    }
    std::string message = code + ": " + entry->second.விளக்கம் + " - " + entry->second.தீர்வு;
    if (!extra.empty()) {
        message += " (" + extra + ")";
    }
    throw std::runtime_error(message);
}
