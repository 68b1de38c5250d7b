/*
 * Runs source text through the lexer and parser and keeps what the analyses take: the tree, the
 * function signatures and the struct names. Lookups then search only the top-level statements of
 * that tree.
 */
#include "parsed_program.h"

#include "lexer/lexer.h"
#include "parser/parser.h"
#include "prelude_harness.h"

ParsedProgram::ParsedProgram(const std::string& source) {
    Lexer lexer(source, kTestSourceName);
    const std::vector<Token> tokens = lexer.tokenize();
    Parser parser(tokens, source, kTestSourceName);
    program = parser.parse();
    // Read after parse() and stored here, because the parser ends with this constructor.
    functionSignatures = parser.functionSignatures;
    for (const auto& entry : parser.structs) structNames[entry.first] = true;
    // Abstract structs share the map, so analyses see one set of names.
    for (const auto& entry : parser.abstractStructs) structNames[entry.first] = true;
}

const FunctionDefinitionStatement* ParsedProgram::function(const std::string& name) const {
    for (const StatementPtr& statement : program.statements) {
        const FunctionDefinitionStatement* function = as<FunctionDefinitionStatement>(statement.get());
        // The first definition in source order wins when a name occurs twice.
        if (function != nullptr && function->name.value == name) return function;
    }
    return nullptr;
}

const Expression* ParsedProgram::firstAssignedValue() const {
    if (program.statements.empty()) return nullptr;
    const ExpressionStatement* statement = as<ExpressionStatement>(program.statements.front().get());
    const AssignmentExpression* assignment = statement ? as<AssignmentExpression>(statement->expression.get()) : nullptr;
    return assignment ? assignment->value.get() : nullptr;
}
