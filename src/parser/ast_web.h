// Syntax-tree nodes of the web-app sub-language: the web-app block and its
// sections, the widget subclasses with fields of their own, and the
// realtime-database operations.
//
// WidgetNode, WidgetExpression, TextStyle, AnimationNode and the alignment enum
// are in ast.h, because every reader of an expression slot may meet a widget;
// the nodes here are needed only by the readers of web programs.
#ifndef KELA_PARSER_AST_WEB_H
#define KELA_PARSER_AST_WEB_H

#include <memory>
#include <string>
#include <utility>

#include "parser/ast.h"

// ---------------------------------------------------------------- web-app block

struct WebAppNode : Statement {
    std::string name;              // "MyApp" when the block names none
    StatementPtr databaseManager;  // a DatabaseManagerNode, or null
    StatementPtr header;           // a HeaderNode
    StatementPtr body;             // the root widget, or null for an empty body
    StatementPtr logic;            // a LogicBlockNode
    PropertyMap pageProperties;    // page-level "key: value" items of the block
    WebAppNode(std::string n, StatementPtr db, StatementPtr h, StatementPtr b, StatementPtr l)
        : name(std::move(n)), databaseManager(std::move(db)), header(std::move(h)),
          body(std::move(b)), logic(std::move(l)) {}
};

struct DatabaseManagerNode : Statement {
    StatementPtr firebaseConfig;  // a FirebaseConfigNode, or null
    explicit DatabaseManagerNode(StatementPtr config) : firebaseConfig(std::move(config)) {}
};

struct FirebaseConfigNode : Statement {
    PropertyMap settings;  // configuration key to value expression
    explicit FirebaseConfigNode(PropertyMap s) : settings(std::move(s)) {}
};

struct LogicBlockNode : Statement {
    std::unique_ptr<BlockStatement> body;  // the definition section's statements
    explicit LogicBlockNode(std::unique_ptr<BlockStatement> b) : body(std::move(b)) {}
};

// How the page is fitted to the browser window. The header always asks to fit
// the window; the fixed sizes are kept for pages that will not.
struct ScreenConfig {
    bool fitScreen = true;
    float width = 0;
    float height = 0;
};

// ---------------------------------------------------------------- widgets

struct ColumnNode : WidgetNode {
    ColumnNode(StatementList children, சீரமைப்பு_வகை a)
        : WidgetNode("நெடுவரிசை", PropertyMap(), std::move(children), a) {}
};

struct RowNode : WidgetNode {
    RowNode(StatementList children, சீரமைப்பு_வகை a)
        : WidgetNode("கிடைவரிசை", PropertyMap(), std::move(children), a) {}
};

struct ContainerNode : WidgetNode {
    ContainerNode(StatementList children, சீரமைப்பு_வகை a)
        : WidgetNode("பெட்டி", PropertyMap(), std::move(children), a) {}
};

// Both spellings of the padding word build this one kind.
struct PaddingNode : WidgetNode {
    float padding = 0;  // on every side
    PaddingNode() : WidgetNode("உள்_இவே", PropertyMap(), StatementList()) {}
};

struct ExpandedNode : WidgetNode {
    explicit ExpandedNode(StatementList children)
        : WidgetNode("விரிவாக்கம்", PropertyMap(), std::move(children)) {}
};

struct FlexibleNode : WidgetNode {
    int flex;
    FlexibleNode(int f, StatementList children)
        : WidgetNode("நெகிழ்வு", PropertyMap(), std::move(children)), flex(f) {}
};

struct GridViewNode : WidgetNode {
    explicit GridViewNode(StatementList children)
        : WidgetNode("கட்டம்_காட்சி", PropertyMap(), std::move(children)) {}
};

struct ListViewNode : WidgetNode {
    explicit ListViewNode(StatementList children)
        : WidgetNode("பட்டியல்_காட்சி", PropertyMap(), std::move(children)) {}
};

struct SnackBarNode : WidgetNode {
    // The message widget. It is owned, like every child, by `children`; this
    // pointer only finds it again and is never deleted through.
    Statement* message = nullptr;
    std::string background = "#333333";
    int durationMs = 3000;
    explicit SnackBarNode(StatementList children)
        : WidgetNode("அறிவிப்பு_பட்டை", PropertyMap(), std::move(children)) {}
};

struct HeaderNode : WidgetNode {
    ScreenConfig screenConfig;
    HeaderNode(std::string kind, PropertyMap properties, StatementList children, ScreenConfig config)
        : WidgetNode(std::move(kind), std::move(properties), std::move(children)),
          screenConfig(config) {}
};

// ---------------------------------------------------------------- realtime database

struct RTDBReadStatement : Statement {
    ExpressionPtr path;
    StatementList body;  // run with the data read, which they see as "தரவு"
    RTDBReadStatement(ExpressionPtr p, StatementList b) : path(std::move(p)), body(std::move(b)) {}
};

struct RTDBInsertExpression : Expression {
    ExpressionPtr path;
    ExpressionPtr data;  // a MapLiteral
    RTDBInsertExpression(ExpressionPtr p, ExpressionPtr d) : path(std::move(p)), data(std::move(d)) {}
};

struct RTDBUpdateExpression : Expression {
    ExpressionPtr path;
    std::unique_ptr<MapLiteral> data;  // never null
    RTDBUpdateExpression(ExpressionPtr p, std::unique_ptr<MapLiteral> d)
        : path(std::move(p)), data(std::move(d)) {}
};

struct RTDBDeleteExpression : Expression {
    ExpressionPtr path;
    explicit RTDBDeleteExpression(ExpressionPtr p) : path(std::move(p)) {}
};

#endif  // KELA_PARSER_AST_WEB_H
