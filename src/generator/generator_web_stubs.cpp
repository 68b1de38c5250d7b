// The web nodes as statements and expressions reach their generators here.
#include "generator/generator.h"
#include "pages/pages.h"
#include "parser/ast_web.h"

bool Generator::visitWebNodeStatement(const Statement* statement) {
    if (auto* s = as<RTDBReadStatement>(statement)) {
        visitRTDBReadStatement(s);
        return true;
    }
    if (auto* s = as<WebAppNode>(statement)) {
        pages::writePage(context, s);
        return true;
    }
    if (auto* s = as<LogicBlockNode>(statement)) {
        visitLogicBlockNode(s);
        return true;
    }
    return false;
}

bool Generator::visitWebNodeExpression(const Expression* expression) {
    if (auto* e = as<RTDBInsertExpression>(expression)) {
        visitRTDBInsertExpression(e);
        return true;
    }
    if (auto* e = as<RTDBUpdateExpression>(expression)) {
        visitRTDBUpdateExpression(e);
        return true;
    }
    if (auto* e = as<RTDBDeleteExpression>(expression)) {
        visitRTDBDeleteExpression(e);
        return true;
    }
    return false;
}
