// Stand-ins for the web page, database and widget generators until the web
// sub-language has its node classes: a widget met as a statement is written
// as the web page generator writes it, and every other web construct stops
// the translation with the catalogue's error, saying what is missing.
#include "generator/generator.h"

namespace {

[[noreturn]] void notAvailable(const char* what) {
    throw_static_error("கெல-399", std::string(what) + ": web programs cannot be translated yet");
}

}  // namespace

bool Generator::visitWebNodeStatement(const Statement* statement) {
    (void)statement;
    return false;
}

bool Generator::visitWebNodeExpression(const Expression* expression) {
    (void)expression;
    return false;
}

void Generator::generateWebBoilerplate(const ScreenConfig& config) {
    (void)config;
    notAvailable("web frame");
}

void Generator::visitWebAppNode(const WebAppNode* app) {
    (void)app;
    notAvailable("web app");
}

void Generator::visitDatabaseManagerNode(const DatabaseManagerNode* manager) {
    (void)manager;
    notAvailable("database manager");
}

void Generator::visitLogicBlockNode(const LogicBlockNode* logic) {
    (void)logic;
    notAvailable("logic block");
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
