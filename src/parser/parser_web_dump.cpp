// A readable text form of web-app trees, for tests and debugging. Widgets show
// their kind and line, then only what differs from a fresh node; children go on
// the following lines, two spaces deeper.
#include <locale>
#include <sstream>
#include <typeinfo>

#include "parser/ast_dump.h"
#include "parser/parser_web_internal.h"

namespace {

std::string number(float value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

const char* const kAlignmentNames[] = {"TOP_LEFT",    "TOP_CENTER",  "TOP_RIGHT",
                                       "CENTER_LEFT", "CENTER",      "CENTER_RIGHT",
                                       "BOTTOM_LEFT", "BOTTOM_CENTER", "BOTTOM_RIGHT"};

std::string dumpWidget(const WidgetNode* widget, int indent);
std::string dumpWebStatementAt(const Statement* statement, int indent);

std::string dumpValue(const Expression* e) {
    if (const WidgetNode* widget = widgetOf(e)) return dumpWidget(widget, -1);
    if (auto* insert = dynamic_cast<const RTDBInsertExpression*>(e)) {
        return "(rtdb-insert " + dumpValue(insert->path.get()) + " " + dumpExpression(insert->data.get()) + ")";
    }
    if (auto* update = dynamic_cast<const RTDBUpdateExpression*>(e)) {
        return "(rtdb-update " + dumpValue(update->path.get()) + " " + dumpExpression(update->data.get()) + ")";
    }
    if (auto* erase = dynamic_cast<const RTDBDeleteExpression*>(e)) {
        return "(rtdb-delete " + dumpValue(erase->path.get()) + ")";
    }
    return dumpExpression(e);
}

std::string dumpProperties(const PropertyMap& properties) {
    std::string text = "{";
    for (const auto& entry : properties) {
        if (text.size() > 1) text += ", ";
        text += entry.first + ": " + dumpValue(entry.second.get());
    }
    return text + "}";
}

std::string dumpStatements(const StatementList& statements) {
    std::string text = "{";
    for (std::size_t i = 0; i < statements.size(); ++i) {
        text += (i > 0 ? "; " : "") + dumpWebStatementAt(statements[i].get(), -1);
    }
    return text + "}";
}

std::string dumpTextStyle(const TextStyle& style) {
    const TextStyle plain;
    std::string text;
    if (style.color != plain.color) text += " color=" + style.color;
    if (style.fontSize != plain.fontSize) text += " size=" + number(style.fontSize);
    if (style.fontWeight != plain.fontWeight) text += " weight=" + style.fontWeight;
    if (style.textAlign != plain.textAlign) text += " align=" + style.textAlign;
    if (style.fontPath != plain.fontPath) text += " font=" + style.fontPath;
    if (style.underline) text += " underline";
    return text.empty() ? "" : " style(" + text.substr(1) + ")";
}

std::string dumpAnimation(const AnimationNode& a) {
    std::string text = " anim(" + number(a.duration) + "ms " + a.curve;
    if (!a.trigger.empty()) text += " when=" + a.trigger;
    for (const auto& target : a.numericTargets) text += " " + target.first + "→" + number(target.second);
    for (const auto& target : a.colorTargets) text += " " + target.first + "→\"" + target.second + "\"";
    return text + ")";
}

// What a widget subclass adds: its class and own fields.
std::string dumpSubclass(const WidgetNode* w) {
    if (dynamic_cast<const ColumnNode*>(w)) return " [column]";
    if (dynamic_cast<const RowNode*>(w)) return " [row]";
    if (dynamic_cast<const ContainerNode*>(w)) return " [container]";
    if (dynamic_cast<const ExpandedNode*>(w)) return " [expanded]";
    if (dynamic_cast<const GridViewNode*>(w)) return " [grid]";
    if (dynamic_cast<const ListViewNode*>(w)) return " [list]";
    if (auto* p = dynamic_cast<const PaddingNode*>(w)) return " [padding " + number(p->padding) + "]";
    if (auto* f = dynamic_cast<const FlexibleNode*>(w)) return " [flexible " + std::to_string(f->flex) + "]";
    if (auto* s = dynamic_cast<const SnackBarNode*>(w)) {
        std::string message = "none";
        for (std::size_t i = 0; i < s->children.size(); ++i) {
            if (s->children[i].get() == s->message) message = "child " + std::to_string(i);
        }
        return " [snackbar " + s->background + " " + std::to_string(s->durationMs) + "ms message=" +
               message + "]";
    }
    if (dynamic_cast<const HeaderNode*>(w)) return " [header]";
    return "";
}

// indent < 0: everything on one line.
std::string dumpWidget(const WidgetNode* w, int indent) {
    std::string text = "(" + w->kind + "@" + std::to_string(w->line) + dumpSubclass(w);
    if (w->alignment != சீரமைப்பு_வகை::TOP_LEFT) {
        text += std::string(" align=") + kAlignmentNames[static_cast<int>(w->alignment)];
    }
    if (!w->properties.empty()) text += " " + dumpProperties(w->properties);
    text += dumpTextStyle(w->textStyle);
    if (w->animation) text += dumpAnimation(*w->animation);
    if (!w->onPressStatements.empty()) text += " onpress" + dumpStatements(w->onPressStatements);
    for (const StatementPtr& child : w->children) {
        if (indent < 0) {
            text += " " + dumpWebStatementAt(child.get(), -1);
        } else {
            text += "\n" + std::string(indent + 2, ' ') + dumpWebStatementAt(child.get(), indent + 2);
        }
    }
    return text + ")";
}

std::string section(const std::string& name, const std::string& body, int indent) {
    return "\n" + std::string(indent + 2, ' ') + "(" + name + (body.empty() ? "" : " " + body) + ")";
}

std::string dumpWebApp(const WebAppNode* app, int indent) {
    std::string text = "(webapp " + app->name;
    if (!app->pageProperties.empty()) text += " " + dumpProperties(app->pageProperties);
    if (app->databaseManager) {
        text += "\n" + std::string(indent + 2, ' ') + dumpWebStatementAt(app->databaseManager.get(), -1);
    }
    if (app->header) {
        text += "\n" + std::string(indent + 2, ' ') + dumpWebStatementAt(app->header.get(), indent + 2);
    }
    text += section("body", app->body ? dumpWebStatementAt(app->body.get(), indent + 2) : "", indent);
    if (auto* logic = dynamic_cast<const LogicBlockNode*>(app->logic.get())) {
        std::string body;
        for (const StatementPtr& s : logic->body->statements) {
            body += "\n" + std::string(indent + 4, ' ') + dumpWebStatementAt(s.get(), indent + 4);
        }
        text += "\n" + std::string(indent + 2, ' ') + "(logic" + body + ")";
    }
    return text + ")";
}

std::string dumpWebStatementAt(const Statement* s, int indent) {
    if (!s) return "null";
    if (auto* w = dynamic_cast<const WidgetNode*>(s)) return dumpWidget(w, indent);
    if (auto* app = dynamic_cast<const WebAppNode*>(s)) return dumpWebApp(app, indent < 0 ? 0 : indent);
    if (auto* db = dynamic_cast<const DatabaseManagerNode*>(s)) {
        return "(db" + std::string(db->firebaseConfig ? " " : "") +
               (db->firebaseConfig ? dumpWebStatementAt(db->firebaseConfig.get(), -1) : "") + ")";
    }
    if (auto* fb = dynamic_cast<const FirebaseConfigNode*>(s)) return "(firebase " + dumpProperties(fb->settings) + ")";
    if (auto* logic = dynamic_cast<const LogicBlockNode*>(s)) {
        return "(logic " + (logic->body ? dumpStatements(logic->body->statements) : "{}") + ")";
    }
    if (auto* read = dynamic_cast<const RTDBReadStatement*>(s)) {
        return "(rtdb-read@" + std::to_string(read->line) + " " + dumpValue(read->path.get()) + " " +
               dumpStatements(read->body) + ")";
    }
    if (auto* e = dynamic_cast<const ExpressionStatement*>(s)) return dumpValue(e->expression.get());
    return dumpStatement(s);
}

}  // namespace

std::string dumpWebTree(const Statement* node) { return dumpWebStatementAt(node, 0); }
