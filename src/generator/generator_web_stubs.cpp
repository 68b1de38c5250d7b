// The web nodes as statements and expressions reach their generators here.
// Page blocks, database operations, colours and widget code are stand-ins for
// now: they stop the translation with the catalogue's error, saying what is
// missing; a widget met as a statement is written as the page generator
// writes it.
#include "generator/cpp_literal.h"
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

// Until pages have their own generator, an app's block is its page guard
// alone; an app with a body needs the widget code.
void Generator::visitWebAppNode(const WebAppNode* app) {
    if (app->body) notAvailable("web page body");
    std::string page = "home";
    if (auto* header = dynamic_cast<const WidgetNode*>(app->header.get())) {
        auto name = header->properties.find("பக்கம்");
        if (name != header->properties.end()) {
            if (auto* text = dynamic_cast<const StringLiteral*>(name->second.get())) page = text->value;
        }
    }
    out << "    if (g_currentPage == " << cppStringLiteral(page) << ") {\n";
    out << "    }\n";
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

void Generator::visitColorExpression(const ColorExpression* expression) {
    (void)expression;
    notAvailable("colour");
}

void Generator::generateWidgetCode(const WidgetNode* widget, std::string x, std::string y) {
    (void)widget;
    (void)x;
    (void)y;
    notAvailable("widget");
}

// A widget met as a statement: a text is drawn at a fixed place in web
// builds, a column passes on its children, anything else writes nothing.
void Generator::visitWidgetNode(const WidgetNode* widget) {
    if (widget->kind == "உரை") {
        auto text = widget->properties.find("உரை");
        out << "    #ifdef __EMSCRIPTEN__\n";
        out << "    drawFixedText(50, 50, fn_any_to_string(";
        if (text != widget->properties.end() && text->second) {
            visitExpression(text->second.get());
        } else {
            out << "std::string(\"\")";
        }
        out << "), \"black\", 20.0, \"left\");\n";
        out << "    #endif\n";
    } else if (widget->kind == "நெடுவரிசை") {
        for (const StatementPtr& child : widget->children) {
            if (child) visitStatement(child.get());
        }
    }
}
