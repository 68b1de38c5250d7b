// The web nodes as statements and expressions reach their generators here.
#include "generator/generator.h"
#include "pages/pages.h"
#include "parser/ast_web.h"

bool Generator::visitWebNodeStatement(const Statement* statement) {
    if (auto* s = dynamic_cast<const RTDBReadStatement*>(statement)) {
        visitRTDBReadStatement(s);
        return true;
    }
    if (auto* s = dynamic_cast<const WebAppNode*>(statement)) {
        pages::writePage(context, s);
        return true;
    }
    if (auto* s = dynamic_cast<const LogicBlockNode*>(statement)) {
        visitLogicBlockNode(s);
        return true;
    }
    return false;
}

bool Generator::visitWebNodeExpression(const Expression* expression) {
    if (auto* e = dynamic_cast<const RTDBInsertExpression*>(expression)) {
        visitRTDBInsertExpression(e);
        return true;
    }
    if (auto* e = dynamic_cast<const RTDBUpdateExpression*>(expression)) {
        visitRTDBUpdateExpression(e);
        return true;
    }
    if (auto* e = dynamic_cast<const RTDBDeleteExpression*>(expression)) {
        visitRTDBDeleteExpression(e);
        return true;
    }
    return false;
}
