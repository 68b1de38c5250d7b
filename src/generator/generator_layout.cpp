// The outline of every translation unit: the runtime prelude, every struct,
// every function, init_globals, then the web ending or the console main.
#include <locale>

#include "generator/generator.h"
#include "generator/prelude_text.h"

std::string Generator::generate() {
    out.imbue(std::locale::classic());
    out << renderPrelude(findStartPage(), fileName);

    // Every function is declared before any struct or function is written,
    // so they may call each other in any order.
    writeFunctionPrototypes();
    // Structs first, so every function can build any struct whatever the
    // order of the source.
    for (const StatementPtr& statement : program.statements) {
        if (auto* definition = dynamic_cast<const StructDefinitionStatement*>(statement.get())) {
            visitStructDefinitionStatement(definition);
        }
    }
    for (const StatementPtr& statement : program.statements) {
        if (auto* function = dynamic_cast<const FunctionDefinitionStatement*>(statement.get())) {
            visitFunctionDefinitionStatement(function);
        }
    }
    // Functions defined inside blocks of the top level belong here too.
    writeHoistedFunctions();

    writeInitGlobals();
    if (isWebProgram()) {
        writeWebEnding();
    } else {
        writeConsoleMain();
    }
    return out.str();
}

void Generator::writeInitGlobals() {
    out << "void init_globals() {\n";
    ++indentLevel;
    writeWebAppSections();
    --indentLevel;
    out << "}\n\n";
}

bool Generator::isDeclaration(const Statement* statement) {
    return dynamic_cast<const StructDefinitionStatement*>(statement) != nullptr ||
           dynamic_cast<const FunctionDefinitionStatement*>(statement) != nullptr ||
           dynamic_cast<const AbstractStructDefinitionStatement*>(statement) != nullptr;
}

// The top-level statements in order; declarations were written above. The
// console main does not call init_globals: a console program has no web app.
void Generator::writeConsoleMain() {
    out << "int main() {\n";
    ++indentLevel;
    for (const StatementPtr& statement : program.statements) {
        if (!isDeclaration(statement.get())) {
            visitStatement(statement.get());
        }
    }
    --indentLevel;
    indent();
    out << "return 0;\n";
    out << "}\n";
}
