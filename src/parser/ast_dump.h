// A compact one-line text form of syntax trees, for tests and debugging:
//   (print "வணக்கம்")  (if (சமம் x 1) {(print x)} {(pass)})  (= x (கூட்டு 1 2))
// Blocks are {a; b}; web nodes other than widgets show as (? ClassName).
#ifndef KELA_PARSER_AST_DUMP_H
#define KELA_PARSER_AST_DUMP_H

#include <string>

#include "parser/ast.h"

std::string dumpExpression(const Expression* expression);
std::string dumpStatement(const Statement* statement);
// The program's statements, one per line.
std::string dumpProgram(const Program& program);

#endif  // KELA_PARSER_AST_DUMP_H
