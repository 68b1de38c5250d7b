// The outline of every translation unit: the runtime prelude, every struct,
// every function, init_globals, then the web ending or the console main.
#include <locale>
#include <string>
#include <vector>

#include "generator/emit_text.h"
#include "generator/function_writer.h"
#include "generator/generator.h"
#include "generator/struct_writer.h"
#include "generator/variable_writer.h"
#include "generator/web_app_writer.h"
#include "runtime/prelude_text.h"
#include "generator/unit_parts.h"

namespace {

// The size of generated text after which main's current part ends (at the
// next top-level statement).
constexpr std::size_t kMainPartBytes = 4 * 1024;

}  // namespace

// While a statement of an imported module is translated, errors and run-time
// calls name that module's file and its lines.
class Generator::OriginScope {
public:
    OriginScope(Generator& generator, const Statement* statement) : generator(generator) {
        auto origin = generator.program.origins.find(statement);
        if (origin == generator.program.origins.end() || !origin->second.source) return;
        active = true;
        savedFile = std::move(generator.fileName);
        savedSource = std::move(generator.source);
        generator.fileName = origin->second.file;
        generator.source = *origin->second.source;
    }
    ~OriginScope() {
        if (!active) return;
        generator.fileName = std::move(savedFile);
        generator.source = std::move(savedSource);
    }
    OriginScope(const OriginScope&) = delete;
    OriginScope& operator=(const OriginScope&) = delete;

private:
    Generator& generator;
    bool active = false;
    std::string savedFile;
    std::string savedSource;
};

std::string Generator::generate() {
    out.imbue(std::locale::classic());
    out << renderPrelude(findStartPage(program), fileName);
    state.globalsInSlots = !isWebProgram(program);
    analyses.resultKinds.nameKind = [this](const FunctionDefinitionStatement* function, const std::string& name) {
        return resultNameKind(function, name);
    };
    const std::size_t slotsAt = static_cast<std::size_t>(out.tellp());

    // Every function is declared before any struct or function is written,
    // so they may call each other in any order.
    FunctionWriter(*this).writeFunctionPrototypes();
    // Structs first, so every function can build any struct whatever the
    // order of the source.
    for (const StatementPtr& statement : program.statements) {
        if (auto* definition = as<StructDefinitionStatement>(statement.get())) {
            OriginScope origin(*this, definition);
            StructWriter(*this).visitStructDefinitionStatement(definition);
        }
    }
    // What stands above this line declares; a build may compile the parts of
    // main apart from the rest, each after a copy of it.
    out << kDeclarationsEnd << writingStruct.methodBodies;
    for (const StatementPtr& statement : program.statements) {
        if (auto* function = as<FunctionDefinitionStatement>(statement.get())) {
            OriginScope origin(*this, function);
            visitFunctionDefinitionStatement(function);
        }
    }
    // Functions defined inside blocks of the top level belong here too.
    FunctionWriter(*this).writeHoistedFunctions();

    writeInitGlobals();
    if (isWebProgram(program)) {
        WebAppWriter(*this).ending();
    } else {
        writeConsoleMain();
    }
    warnOfNamesNeverSet();
    // The pointers are known once everything is written; they stand before
    // the first function that may use them.
    std::string text = out.str();
    return text.insert(slotsAt, VariableWriter(*this).globalSlotDeclarations());
}

void Generator::writeInitGlobals() {
    out << "void init_globals() {\n";
    ++indentLevel;
    WebAppWriter(*this).sections();
    --indentLevel;
    out << "}\n\n";
}

bool isDeclaration(const Statement* statement) {
    return as<StructDefinitionStatement>(statement) != nullptr ||
           as<FunctionDefinitionStatement>(statement) != nullptr ||
           as<AbstractStructDefinitionStatement>(statement) != nullptr;
}

// The top-level statements in order; declarations were written above. The
// console main does not call init_globals: a console program has no web app.
// g++ needs time and memory growing faster than the size of a function, so
// the statements go into parts of bounded size that main calls in order; a
// part returns false when the program returns at its top level. Nothing
// passes from one statement to the next but globals.
void Generator::writeConsoleMain() {
    std::vector<std::string> parts;
    std::size_t partStart = 0;
    auto closePart = [&]() {
        if (parts.empty()) return;
        indent();
        out << "return true;\n";
        --indentLevel;
        out << "}\n\n";
    };
    state.inMainPart = true;
    out << kMainPartsBegin;
    for (const StatementPtr& statement : program.statements) {
        if (isDeclaration(statement.get())) continue;
        if (parts.empty() || static_cast<std::size_t>(out.tellp()) - partStart > kMainPartBytes) {
            closePart();
            parts.push_back("_main_part" + std::to_string(parts.size() + 1));
            partStart = static_cast<std::size_t>(out.tellp());
            out << kMainPartHead << parts.size() << "() {\n";
            ++indentLevel;
        }
        OriginScope origin(*this, statement.get());
        visitStatement(statement.get());
    }
    closePart();
    state.inMainPart = false;
    out << kMainPartsEnd;
    for (std::size_t i = 1; i <= parts.size(); ++i) out << kMainPartHead << i << "();\n";
    out << "static int _ulvex_main() {\n";
    for (const std::string& part : parts) out << "    if (!" << part << "()) return 0;\n";
    out << "    return 0;\n";
    out << "}\n\n";
    // On a thread with a stack deep enough for deeply nested values.
    out << "int main() {\n    return ulvex_run_main(_ulvex_main);\n}\n";
}
