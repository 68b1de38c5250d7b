// Entry points of the web-app sub-language, called by the core parser where a
// web construct begins. Each starts with the cursor on the construct's first
// word and leaves it after the construct's closing bracket.
//
// Bracketed web groups step over INDENT and DEDENT tokens with
// Parser::handleIndentation and, after their closing ")", hand the net depth
// to Parser::settleLayout so that the enclosing block keeps its shape.
#ifndef KELA_PARSER_PARSER_WEB_H
#define KELA_PARSER_PARSER_WEB_H

#include <string>

#include "parser/ast.h"
#include "parser/ast_web.h"

class Parser;

// Statement rows of the dispatcher.
StatementPtr parseWebApp(Parser& parser);             // "வலைதளம்"
StatementPtr parseRTDBReadStatement(Parser& parser);  // "நிகழ்நேர.தரவுபடி"

// A widget word followed by "(": the widget node (a WidgetNode), which the
// expression grammar wraps in a WidgetExpression.
StatementPtr parseWidget(Parser& parser);

// Realtime-database operations written where a value stands.
ExpressionPtr parseRTDBInsertExpression(Parser& parser);  // "நிகழ்நேர.தரவுசேர்"
ExpressionPtr parseRTDBUpdateExpression(Parser& parser);  // "நிகழ்நேர.தரவுமாற்று"
ExpressionPtr parseRTDBDeleteExpression(Parser& parser);  // "நிகழ்நேர.தரவுஅழி"

// Whether a web expression may stand alone as a statement (the database
// operations may).
bool isStandaloneWebExpression(const Expression& expression);

// A web node (a web-app block, a section, a widget, a database read) in a
// readable indented text form; other statements in the compact core form.
std::string dumpWebTree(const Statement* node);

#endif  // KELA_PARSER_PARSER_WEB_H
