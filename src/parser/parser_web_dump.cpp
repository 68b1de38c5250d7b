// A readable text form of web-app trees, for tests and debugging. Widgets show
// their kind and line, then only what differs from a fresh node; children go on
// the following lines, two spaces deeper.
#include <locale>
#include <sstream>

#include "parser/ast_dump.h"
#include "parser/parser_web_internal.h"

namespace {

// The classic locale keeps the text independent of the global locale: the decimal mark is a point
// and no digits are grouped. The stream's default format drops trailing zeros, so 16.0f gives "16"
// and 0.5f gives "0.5".
std::string number(float value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// dumpWidget indexes this table with the integer value of the alignment, so the order here must
// follow the numeric order of the enum. A value added there needs its name at the same position.
const char* const kAlignmentNames[] = {"TOP_LEFT",    "TOP_CENTER",  "TOP_RIGHT",
                                       "CENTER_LEFT", "CENTER",      "CENTER_RIGHT",
                                       "BOTTOM_LEFT", "BOTTOM_CENTER", "BOTTOM_RIGHT"};

// Declared ahead because the functions call each other in a circle: dumpValue reaches dumpWidget,
// which reaches dumpWebStatementAt, which comes back to dumpValue.
std::string dumpWidget(const WidgetNode* widget, int indent);
std::string dumpWebStatementAt(const Statement* statement, int indent);

// Writes the expressions that belong to web apps itself and leaves the rest, a null pointer
// included, to dumpExpression.
std::string dumpValue(const Expression* e) {
    if (!e) return dumpExpression(e);
    switch (e->nodeKind) {
        case ExpressionKind::Widget:
            // A widget held as a value sits in the middle of a property list, so it is written
            // with indent -1, which keeps its children on the same line. If widgetOf gives
            // nothing, the break leads to the general dump below.
            if (const WidgetNode* widget = widgetOf(e)) return dumpWidget(widget, -1);
            break;
        case ExpressionKind::RTDBInsert: {
            auto* insert = cast<RTDBInsertExpression>(e);
            return "(rtdb-insert " + dumpValue(insert->path.get()) + " " + dumpExpression(insert->data.get()) + ")";
        }
        case ExpressionKind::RTDBUpdate: {
            auto* update = cast<RTDBUpdateExpression>(e);
            return "(rtdb-update " + dumpValue(update->path.get()) + " " + dumpExpression(update->data.get()) + ")";
        }
        case ExpressionKind::RTDBDelete: return "(rtdb-delete " + dumpValue(cast<RTDBDeleteExpression>(e)->path.get()) + ")";
        // The remaining kinds are spelled out and there is no default label, so a compiler that
        // warns about unhandled enumerators points here when a kind is added.
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Percentage:
        case ExpressionKind::Variable: case ExpressionKind::List: case ExpressionKind::Map:
        case ExpressionKind::Color: case ExpressionKind::Grouping: case ExpressionKind::Unary:
        case ExpressionKind::Binary: case ExpressionKind::Logical: case ExpressionKind::Ternary:
        case ExpressionKind::Assignment: case ExpressionKind::SetMember: case ExpressionKind::Get:
        case ExpressionKind::Index: case ExpressionKind::Call: case ExpressionKind::Lambda:
            break;
    }
    return dumpExpression(e);
}

// Entries come out in the iteration order of the map. An empty map gives "{}".
std::string dumpProperties(const PropertyMap& properties) {
    std::string text = "{";
    for (const auto& entry : properties) {
        // The text is longer than one character once an entry follows the opening brace, so the
        // first entry gets no comma: two entries give "{a: 1, b: 2}".
        if (text.size() > 1) text += ", ";
        text += entry.first + ": " + dumpValue(entry.second.get());
    }
    return text + "}";
}

std::string dumpStatements(const StatementList& statements) {
    std::string text = "{";
    for (std::size_t i = 0; i < statements.size(); ++i) {
        // Each statement is asked for its one-line form with -1, since the separator here is "; "
        // and not a line break.
        text += (i > 0 ? "; " : "") + dumpWebStatementAt(statements[i].get(), -1);
    }
    return text + "}";
}

std::string dumpTextStyle(const TextStyle& style) {
    // A default-constructed style supplies the values to compare with, so a changed default in
    // TextStyle needs no change here.
    const TextStyle plain;
    std::string text;
    if (style.color != plain.color) text += " color=" + style.color;
    if (style.fontSize != plain.fontSize) text += " size=" + number(style.fontSize);
    if (style.fontWeight != plain.fontWeight) text += " weight=" + style.fontWeight;
    if (style.textAlign != plain.textAlign) text += " align=" + style.textAlign;
    if (style.fontPath != plain.fontPath) text += " font=" + style.fontPath;
    if (style.underline) text += " underline";
    // Each part above begins with a space, and substr(1) drops the first one. Size 20 with
    // underline collects " size=20 underline" and returns " style(size=20 underline)"; a style
    // without differences returns an empty string.
    return text.empty() ? "" : " style(" + text.substr(1) + ")";
}

// The result begins with a space so that dumpWidget can append it directly. A duration of 300 with
// the curve "ease" and no targets gives " anim(300ms ease)".
std::string dumpAnimation(const AnimationNode& a) {
    std::string text = " anim(" + number(a.duration) + "ms " + a.curve;
    if (!a.trigger.empty()) text += " when=" + a.trigger;
    for (const auto& target : a.numericTargets) text += " " + target.first + "→" + number(target.second);
    // Colour targets are quoted and numeric ones are not, so the two kinds stay distinguishable in
    // the dump.
    for (const auto& target : a.colorTargets) text += " " + target.first + "→\"" + target.second + "\"";
    return text + ")";
}

// What a widget subclass adds: its class and own fields.
std::string dumpSubclass(const WidgetNode* w) {
    // The widget class decides which node type the pointer is cast to, so the class stored in a
    // node must agree with its real type. Each non-empty result begins with a space, ready to be
    // appended.
    switch (w->widgetClass) {
        case WidgetClass::Plain: return "";
        case WidgetClass::Column: return " [column]";
        case WidgetClass::Row: return " [row]";
        case WidgetClass::Container: return " [container]";
        case WidgetClass::Expanded: return " [expanded]";
        case WidgetClass::GridView: return " [grid]";
        case WidgetClass::ListView: return " [list]";
        case WidgetClass::Padding: return " [padding " + number(cast<PaddingNode>(w)->padding) + "]";
        case WidgetClass::Flexible: return " [flexible " + std::to_string(cast<FlexibleNode>(w)->flex) + "]";
        case WidgetClass::SnackBar: {
            auto* s = cast<SnackBarNode>(w);
            std::string message = "none";
            // The message is itself one of the children, so it is found by comparing pointers and
            // shown by its position instead of being dumped twice. If it is the second child the
            // text says "child 1"; with no match it stays "none".
            for (std::size_t i = 0; i < s->children.size(); ++i) {
                if (s->children[i].get() == s->message) message = "child " + std::to_string(i);
            }
            return " [snackbar " + s->background + " " + std::to_string(s->durationMs) + "ms message=" + message +
                   "]";
        }
        case WidgetClass::Header: return " [header]";
    }
    return "";
}

// indent < 0: everything on one line.
std::string dumpWidget(const WidgetNode* w, int indent) {
    std::string text = "(" + w->kind + "@" + std::to_string(w->line) + dumpSubclass(w);
    // TOP_LEFT counts as the unset state, so a widget given that alignment explicitly dumps like
    // one without any.
    if (w->alignment != சீரமைப்பு_வகை::TOP_LEFT) {
        text += std::string(" align=") + kAlignmentNames[static_cast<int>(w->alignment)];
    }
    if (!w->properties.empty()) text += " " + dumpProperties(w->properties);
    text += dumpTextStyle(w->textStyle);
    if (w->animation) text += dumpAnimation(*w->animation);
    // Only a handler written as a statement block appears here. One written as a single expression
    // is stored by readTapHandler as a property and is printed with those.
    if (!w->onPressStatements.empty()) text += " onpress" + dumpStatements(w->onPressStatements);
    for (const StatementPtr& child : w->children) {
        if (indent < 0) {
            text += " " + dumpWebStatementAt(child.get(), -1);
        } else {
            // The child gets the indent it was placed at, so depth grows by two per level: with
            // indent 0 children start at column 2 and grandchildren at column 4. In the one-line
            // branch above, -1 is passed on unchanged, so the whole subtree stays on the line.
            text += "\n" + std::string(indent + 2, ' ') + dumpWebStatementAt(child.get(), indent + 2);
        }
    }
    return text + ")";
}

std::string section(const std::string& name, const std::string& body, int indent) {
    // An empty body adds no space after the name, so a section without content reads "(body)".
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
    // The body section is written even when the app has none, unlike the database, header and
    // logic parts. The widget begins on the section's own line, which is already indented by two,
    // so passing indent + 2 puts its children at indent + 4.
    text += section("body", app->body ? dumpWebStatementAt(app->body.get(), indent + 2) : "", indent);
    if (auto* logic = as<LogicBlockNode>(app->logic.get())) {
        std::string body;
        for (const StatementPtr& s : logic->body->statements) {
            // Logic statements take a line each, two spaces deeper than the "(logic" that encloses
            // them.
            body += "\n" + std::string(indent + 4, ' ') + dumpWebStatementAt(s.get(), indent + 4);
        }
        text += "\n" + std::string(indent + 2, ' ') + "(logic" + body + ")";
    }
    return text + ")";
}

// The dispatcher that the other functions recurse through. Statements with a web form are written
// here and the others go to dumpStatement; a null statement is shown as "null" so that a gap in
// the tree stays visible.
std::string dumpWebStatementAt(const Statement* s, int indent) {
    if (!s) return "null";
    switch (s->nodeKind) {
        case StatementKind::Widget: return dumpWidget(cast<WidgetNode>(s), indent);
        // A web app has no one-line form, so a negative indent is raised to 0. With -1 its
        // sections would start one space in instead of two.
        case StatementKind::WebApp: return dumpWebApp(cast<WebAppNode>(s), indent < 0 ? 0 : indent);
        case StatementKind::DatabaseManager: {
            auto* db = cast<DatabaseManagerNode>(s);
            return "(db" + std::string(db->firebaseConfig ? " " : "") +
                   (db->firebaseConfig ? dumpWebStatementAt(db->firebaseConfig.get(), -1) : "") + ")";
        }
        case StatementKind::FirebaseConfig:
            return "(firebase " + dumpProperties(cast<FirebaseConfigNode>(s)->settings) + ")";
        case StatementKind::LogicBlock: {
            auto* logic = cast<LogicBlockNode>(s);
            return "(logic " + (logic->body ? dumpStatements(logic->body->statements) : "{}") + ")";
        }
        case StatementKind::RTDBRead: {
            auto* read = cast<RTDBReadStatement>(s);
            return "(rtdb-read@" + std::to_string(read->line) + " " + dumpValue(read->path.get()) + " " +
                   dumpStatements(read->body) + ")";
        }
        // An expression statement adds no wrapper of its own. Going through dumpValue lets a
        // widget or database expression used as a statement appear in its web form.
        case StatementKind::Expression: return dumpValue(cast<ExpressionStatement>(s)->expression.get());
        case StatementKind::Block: case StatementKind::VarDeclaration: case StatementKind::Set:
        case StatementKind::CompoundAssignment: case StatementKind::Increment: case StatementKind::Print:
        case StatementKind::If: case StatementKind::While: case StatementKind::For:
        case StatementKind::Switch: case StatementKind::TryCatch: case StatementKind::Return:
        case StatementKind::Break: case StatementKind::Continue: case StatementKind::Pass:
        case StatementKind::SetState: case StatementKind::Wait: case StatementKind::FunctionDefinition:
        case StatementKind::StructDefinition: case StatementKind::AbstractStructDefinition:
            break;
    }
    return dumpStatement(s);
}

}  // namespace

// The entry point starts at indent 0, which selects the multi-line form and puts the first level
// of children two spaces in.
std::string dumpWebTree(const Statement* node) { return dumpWebStatementAt(node, 0); }
