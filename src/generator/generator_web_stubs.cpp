// The web nodes as statements and expressions reach their generators here.
// Database operations and widget code are stand-ins for now: they stop the
// translation with the catalogue's error, saying what is missing.
#include "generator/generator.h"
#include "parser/ast_web.h"

namespace {

[[noreturn]] void notAvailable(const char* what) {
    throw_static_error("கெல-399", std::string(what) + ": web programs cannot be translated yet");
}

}  // namespace

bool Generator::visitWebNodeStatement(const Statement* statement) {
    if (auto* s = dynamic_cast<const RTDBReadStatement*>(statement)) {
        visitRTDBReadStatement(s);
        return true;
    }
    if (auto* s = dynamic_cast<const WebAppNode*>(statement)) {
        visitWebAppNode(s);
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

void Generator::visitDatabaseManagerNode(const DatabaseManagerNode* manager) {
    (void)manager;
    notAvailable("database manager");
}

void Generator::visitRTDBReadStatement(const RTDBReadStatement* statement) {
    (void)statement;
    notAvailable("database read");
}

void Generator::visitRTDBInsertExpression(const RTDBInsertExpression* expression) {
    (void)expression;
    notAvailable("database insert");
}

void Generator::visitRTDBUpdateExpression(const RTDBUpdateExpression* expression) {
    (void)expression;
    notAvailable("database update");
}

void Generator::visitRTDBDeleteExpression(const RTDBDeleteExpression* expression) {
    (void)expression;
    notAvailable("database delete");
}

void Generator::generateWidgetCode(const WidgetNode* widget, std::string x, std::string y) {
    (void)widget;
    (void)x;
    (void)y;
    notAvailable("widget");
}
