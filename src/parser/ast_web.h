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
    static constexpr StatementKind KIND = StatementKind::WebApp;
    std::string name;              // "MyApp" when the block names none
    StatementPtr databaseManager;  // a DatabaseManagerNode, or null
    StatementPtr header;           // a HeaderNode
    StatementPtr body;             // the root widget, or null for an empty body
    StatementPtr logic;            // a LogicBlockNode
    PropertyMap pageProperties;    // page-level "key: value" items of the block
    WebAppNode(std::string n, StatementPtr db, StatementPtr h, StatementPtr b, StatementPtr l)
        : Statement(KIND), name(std::move(n)), databaseManager(std::move(db)), header(std::move(h)),
          body(std::move(b)), logic(std::move(l)) {}
};

struct DatabaseManagerNode : Statement {
    static constexpr StatementKind KIND = StatementKind::DatabaseManager;
    StatementPtr firebaseConfig;  // a FirebaseConfigNode, or null
    explicit DatabaseManagerNode(StatementPtr config) : Statement(KIND), firebaseConfig(std::move(config)) {}
};

struct FirebaseConfigNode : Statement {
    static constexpr StatementKind KIND = StatementKind::FirebaseConfig;
    PropertyMap settings;  // configuration key to value expression
    explicit FirebaseConfigNode(PropertyMap s) : Statement(KIND), settings(std::move(s)) {}
};

struct LogicBlockNode : Statement {
    static constexpr StatementKind KIND = StatementKind::LogicBlock;
    std::unique_ptr<BlockStatement> body;  // the definition section's statements
    explicit LogicBlockNode(std::unique_ptr<BlockStatement> b) : Statement(KIND), body(std::move(b)) {}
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
    static constexpr WidgetClass CLASS = WidgetClass::Column;
    ColumnNode(StatementList children, சீரமைப்பு_வகை a)
        : WidgetNode(CLASS, "நெடுவரிசை", PropertyMap(), std::move(children), a) {}
};

struct RowNode : WidgetNode {
    static constexpr WidgetClass CLASS = WidgetClass::Row;
    RowNode(StatementList children, சீரமைப்பு_வகை a)
        : WidgetNode(CLASS, "கிடைவரிசை", PropertyMap(), std::move(children), a) {}
};

struct ContainerNode : WidgetNode {
    static constexpr WidgetClass CLASS = WidgetClass::Container;
    ContainerNode(StatementList children, சீரமைப்பு_வகை a)
        : WidgetNode(CLASS, "பெட்டி", PropertyMap(), std::move(children), a) {}
};

// Both spellings of the padding word build this one kind.
struct PaddingNode : WidgetNode {
    static constexpr WidgetClass CLASS = WidgetClass::Padding;
    float padding = 0;  // on every side
    PaddingNode() : WidgetNode(CLASS, "உள்_இவே", PropertyMap(), StatementList()) {}
};

struct ExpandedNode : WidgetNode {
    static constexpr WidgetClass CLASS = WidgetClass::Expanded;
    explicit ExpandedNode(StatementList children)
        : WidgetNode(CLASS, "விரிவாக்கம்", PropertyMap(), std::move(children)) {}
};

struct FlexibleNode : WidgetNode {
    static constexpr WidgetClass CLASS = WidgetClass::Flexible;
    int flex;
    FlexibleNode(int f, StatementList children)
        : WidgetNode(CLASS, "நெகிழ்வு", PropertyMap(), std::move(children)), flex(f) {}
};

struct GridViewNode : WidgetNode {
    static constexpr WidgetClass CLASS = WidgetClass::GridView;
    explicit GridViewNode(StatementList children)
        : WidgetNode(CLASS, "கட்டம்_காட்சி", PropertyMap(), std::move(children)) {}
};

struct ListViewNode : WidgetNode {
    static constexpr WidgetClass CLASS = WidgetClass::ListView;
    explicit ListViewNode(StatementList children)
        : WidgetNode(CLASS, "பட்டியல்_காட்சி", PropertyMap(), std::move(children)) {}
};

struct SnackBarNode : WidgetNode {
    static constexpr WidgetClass CLASS = WidgetClass::SnackBar;
    // The message widget. It is owned, like every child, by `children`; this
    // pointer only finds it again and is never deleted through.
    Statement* message = nullptr;
    std::string background = "#333333";
    int durationMs = 3000;
    explicit SnackBarNode(StatementList children)
        : WidgetNode(CLASS, "அறிவிப்பு_பட்டை", PropertyMap(), std::move(children)) {}
};

struct HeaderNode : WidgetNode {
    static constexpr WidgetClass CLASS = WidgetClass::Header;
    ScreenConfig screenConfig;
    HeaderNode(std::string kind, PropertyMap properties, StatementList children, ScreenConfig config)
        : WidgetNode(CLASS, std::move(kind), std::move(properties), std::move(children)),
          screenConfig(config) {}
};

// ---------------------------------------------------------------- realtime database

struct RTDBReadStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::RTDBRead;
    ExpressionPtr path;
    StatementList body;  // run with the data read, which they see as "தரவு"
    RTDBReadStatement(ExpressionPtr p, StatementList b) : Statement(KIND), path(std::move(p)), body(std::move(b)) {}
};

struct RTDBInsertExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::RTDBInsert;
    ExpressionPtr path;
    ExpressionPtr data;  // a MapLiteral
    RTDBInsertExpression(ExpressionPtr p, ExpressionPtr d) : Expression(KIND), path(std::move(p)), data(std::move(d)) {}
};

struct RTDBUpdateExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::RTDBUpdate;
    ExpressionPtr path;
    std::unique_ptr<MapLiteral> data;  // never null
    RTDBUpdateExpression(ExpressionPtr p, std::unique_ptr<MapLiteral> d)
        : Expression(KIND), path(std::move(p)), data(std::move(d)) {}
};

struct RTDBDeleteExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::RTDBDelete;
    ExpressionPtr path;
    explicit RTDBDeleteExpression(ExpressionPtr p) : Expression(KIND), path(std::move(p)) {}
};

#endif  // KELA_PARSER_AST_WEB_H
