// The syntax tree: what the parser builds and the generator walks.
//
// Plain structures with public fields. Each node class carries its kind, set by
// its constructor: a pass that handles many kinds switches on `nodeKind` with
// no default, so that a kind it misses fails to compile (-Werror=switch); a
// lone test of one kind reads `as<T>(node)`, null for any other kind. The only
// virtual member of a node is its destructor. Every child is owned through
// std::unique_ptr and the Program owns the whole tree; the parser's tables only
// point into it.
//
// The nodes of the web-app sub-language (the widget subclasses, the web-app
// block and its sections, the realtime-database operations) live in their own
// header; this one holds the core language plus what every reader of an
// expression slot needs: WidgetNode and WidgetExpression.
#ifndef KELA_PARSER_AST_H
#define KELA_PARSER_AST_H

#include <cassert>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lexer/token.h"
#include "parser/var_type.h"

// ---------------------------------------------------------------- kinds

enum class StatementKind {
    Block,
    Expression,
    VarDeclaration,
    Set,
    CompoundAssignment,
    Increment,
    Print,
    If,
    While,
    For,
    Switch,
    TryCatch,
    Return,
    Break,
    Continue,
    Pass,
    SetState,
    Wait,
    FunctionDefinition,
    StructDefinition,
    AbstractStructDefinition,
    Widget,  // every widget; WidgetNode::widgetClass tells its class
    WebApp,
    DatabaseManager,
    FirebaseConfig,
    LogicBlock,
    RTDBRead,
};

enum class ExpressionKind {
    Number,
    Double,
    String,
    Char,
    Boolean,
    Percentage,
    Variable,
    List,
    Map,
    Color,
    Grouping,
    Unary,
    Binary,
    Logical,
    Ternary,
    Assignment,
    SetMember,
    Get,
    Index,
    Call,
    Lambda,
    Widget,  // a widget standing where a value stands
    RTDBInsert,
    RTDBUpdate,
    RTDBDelete,
};

// The class of a widget node: Plain for a WidgetNode of no subclass (most
// kinds, told apart by their word), else the subclass with fields of its own.
enum class WidgetClass {
    Plain,
    Column,
    Row,
    Container,
    Padding,
    Expanded,
    Flexible,
    GridView,
    ListView,
    SnackBar,
    Header,
};

// ---------------------------------------------------------------- roots

struct Statement {
    const StatementKind nodeKind;
    int line = 0;
    explicit Statement(StatementKind kind) : nodeKind(kind) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    virtual ~Statement() = default;
};

struct Expression {
    const ExpressionKind nodeKind;
    int line = 0;
    explicit Expression(ExpressionKind kind) : nodeKind(kind) {}
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    virtual ~Expression() = default;
};

using StatementPtr = std::unique_ptr<Statement>;
using ExpressionPtr = std::unique_ptr<Expression>;
using StatementList = std::vector<StatementPtr>;
using ExpressionList = std::vector<ExpressionPtr>;

// ---------------------------------------------------------------- records

// The file a top-level statement of an imported module was written in, so
// that errors found in it later name that file and show its lines.
struct SourceOrigin {
    std::string file;
    std::shared_ptr<const std::string> source;
};

struct Program {
    StatementList statements;  // imported modules' statements come first
    std::map<const Statement*, SourceOrigin> origins;  // none for the main file's own
};

struct Param {
    Token name;
    bool isByRef = false;  // written with "மாற்று"
};

struct BlockStatement;

struct CaseBlock {
    ExpressionPtr value;
    std::unique_ptr<BlockStatement> body;
};

struct AbstractMethod {
    Token name;
    std::vector<Param> params;  // the first is the self parameter
};

// ---------------------------------------------------------------- statements

struct BlockStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Block;
    BlockStatement() : Statement(KIND) {}
    StatementList statements;
};

struct ExpressionStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Expression;
    ExpressionPtr expression;
    explicit ExpressionStatement(ExpressionPtr e) : Statement(KIND), expression(std::move(e)) {}
};

struct VarDeclaration : Statement {
    static constexpr StatementKind KIND = StatementKind::VarDeclaration;
    std::string name;
    ExpressionPtr initializer;
    VarType varType;
    bool isPrivate;
    VarDeclaration(std::string n, ExpressionPtr init, VarType t, bool priv = false)
        : Statement(KIND), name(std::move(n)), initializer(std::move(init)), varType(t), isPrivate(priv) {}
};

struct SetStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Set;
    ExpressionPtr target;
    ExpressionPtr value;
    SetStatement(ExpressionPtr t, ExpressionPtr v) : Statement(KIND), target(std::move(t)), value(std::move(v)) {}
};

struct CompoundAssignmentStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::CompoundAssignment;
    ExpressionPtr target;
    Token op;
    ExpressionPtr value;
    CompoundAssignmentStatement(ExpressionPtr t, Token o, ExpressionPtr v)
        : Statement(KIND), target(std::move(t)), op(std::move(o)), value(std::move(v)) {}
};

struct IncrementStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Increment;
    ExpressionPtr target;
    Token op;
    IncrementStatement(ExpressionPtr t, Token o) : Statement(KIND), target(std::move(t)), op(std::move(o)) {}
};

struct PrintStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Print;
    ExpressionList expressions;  // at least one
    explicit PrintStatement(ExpressionList e) : Statement(KIND), expressions(std::move(e)) {}
};

struct IfStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::If;
    ExpressionPtr condition;
    std::unique_ptr<BlockStatement> thenBlock;
    StatementPtr elseBranch;  // null, an IfStatement (else-if) or a BlockStatement
    IfStatement(ExpressionPtr c, std::unique_ptr<BlockStatement> t, StatementPtr e)
        : Statement(KIND), condition(std::move(c)), thenBlock(std::move(t)), elseBranch(std::move(e)) {}
};

struct WhileStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::While;
    ExpressionPtr condition;
    std::unique_ptr<BlockStatement> body;
    WhileStatement(ExpressionPtr c, std::unique_ptr<BlockStatement> b)
        : Statement(KIND), condition(std::move(c)), body(std::move(b)) {}
};

struct ForStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::For;
    Token variable;
    ExpressionPtr iterable;
    std::unique_ptr<BlockStatement> body;
    ForStatement(Token v, ExpressionPtr i, std::unique_ptr<BlockStatement> b)
        : Statement(KIND), variable(std::move(v)), iterable(std::move(i)), body(std::move(b)) {}
};

struct SwitchStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Switch;
    ExpressionPtr subject;
    std::vector<CaseBlock> cases;
    std::unique_ptr<BlockStatement> defaultBlock;  // null when there is none
    SwitchStatement(ExpressionPtr s, std::vector<CaseBlock> c, std::unique_ptr<BlockStatement> d)
        : Statement(KIND), subject(std::move(s)), cases(std::move(c)), defaultBlock(std::move(d)) {}
};

struct TryCatchStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::TryCatch;
    std::unique_ptr<BlockStatement> tryBlock;
    std::unique_ptr<BlockStatement> catchBlock;
    std::string errorName;
    TryCatchStatement(std::unique_ptr<BlockStatement> t, std::unique_ptr<BlockStatement> c,
                      std::string name)
        : Statement(KIND), tryBlock(std::move(t)), catchBlock(std::move(c)), errorName(std::move(name)) {}
};

struct ReturnStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Return;
    ExpressionPtr value;  // null for a bare return
    explicit ReturnStatement(ExpressionPtr v) : Statement(KIND), value(std::move(v)) {}
};

struct BreakStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Break;
    BreakStatement() : Statement(KIND) {}
};
struct ContinueStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Continue;
    ContinueStatement() : Statement(KIND) {}
};
struct PassStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Pass;
    PassStatement() : Statement(KIND) {}
};
struct SetStateStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::SetState;
    SetStateStatement() : Statement(KIND) {}
};

struct WaitStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::Wait;
    ExpressionPtr duration;
    explicit WaitStatement(ExpressionPtr d) : Statement(KIND), duration(std::move(d)) {}
};

struct FunctionDefinitionStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::FunctionDefinition;
    Token name;
    std::vector<Param> params;
    std::unique_ptr<BlockStatement> body;
    bool isPrivate;
    FunctionDefinitionStatement(Token n, std::vector<Param> p, std::unique_ptr<BlockStatement> b,
                                bool priv = false)
        : Statement(KIND), name(std::move(n)), params(std::move(p)), body(std::move(b)), isPrivate(priv) {}
};

struct StructDefinitionStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::StructDefinition;
    Token name;
    Token parent;  // the struct's own name token when there is no parent
    bool hasParent;
    std::vector<std::unique_ptr<VarDeclaration>> fields;
    std::vector<std::unique_ptr<FunctionDefinitionStatement>> methods;
    StructDefinitionStatement(Token n, Token p, bool has,
                              std::vector<std::unique_ptr<VarDeclaration>> f,
                              std::vector<std::unique_ptr<FunctionDefinitionStatement>> m)
        : Statement(KIND), name(std::move(n)), parent(std::move(p)), hasParent(has), fields(std::move(f)),
          methods(std::move(m)) {}
};

struct AbstractStructDefinitionStatement : Statement {
    static constexpr StatementKind KIND = StatementKind::AbstractStructDefinition;
    Token name;
    std::vector<AbstractMethod> methods;
    AbstractStructDefinitionStatement(Token n, std::vector<AbstractMethod> m)
        : Statement(KIND), name(std::move(n)), methods(std::move(m)) {}
};

// ---------------------------------------------------------------- expressions

// Literals keep their text exactly as written (Tamil digits stay Tamil).
struct NumberLiteral : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Number;
    std::string value;
    explicit NumberLiteral(std::string v) : Expression(KIND), value(std::move(v)) {}
};

struct DoubleLiteral : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Double;
    std::string value;
    explicit DoubleLiteral(std::string v) : Expression(KIND), value(std::move(v)) {}
};

struct StringLiteral : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::String;
    std::string value;
    explicit StringLiteral(std::string v) : Expression(KIND), value(std::move(v)) {}
};

struct CharLiteral : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Char;
    std::string value;
    explicit CharLiteral(std::string v) : Expression(KIND), value(std::move(v)) {}
};

struct BooleanLiteral : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Boolean;
    std::string value;  // "மெய்" or "பொய்"
    explicit BooleanLiteral(std::string v) : Expression(KIND), value(std::move(v)) {}
};

struct PercentageLiteral : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Percentage;
    std::string value;  // with its "%"
    explicit PercentageLiteral(std::string v) : Expression(KIND), value(std::move(v)) {}
};

struct VariableAccess : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Variable;
    std::string name;
    explicit VariableAccess(std::string n) : Expression(KIND), name(std::move(n)) {}
};

struct ListLiteral : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::List;
    ListLiteral() : Expression(KIND) {}
    ExpressionList elements;
};

struct MapLiteral : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Map;
    std::vector<std::pair<std::string, ExpressionPtr>> entries;  // source order, repeats kept
    explicit MapLiteral(std::vector<std::pair<std::string, ExpressionPtr>> e)
        : Expression(KIND), entries(std::move(e)) {}
};

struct ColorExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Color;
    std::string hexValue;   // set when isHex
    std::string colorName;  // set otherwise
    bool isHex;
    ColorExpression(const std::string& text, bool hex)
        : Expression(KIND), hexValue(hex ? text : std::string()), colorName(hex ? std::string() : text), isHex(hex) {}
};

struct GroupingExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Grouping;
    ExpressionPtr expression;
    explicit GroupingExpression(ExpressionPtr e) : Expression(KIND), expression(std::move(e)) {}
};

struct UnaryExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Unary;
    Token op;
    ExpressionPtr operand;
    UnaryExpression(Token o, ExpressionPtr e) : Expression(KIND), op(std::move(o)), operand(std::move(e)) {}
};

struct BinaryExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Binary;
    ExpressionPtr left;
    Token op;
    ExpressionPtr right;
    BinaryExpression(ExpressionPtr l, Token o, ExpressionPtr r)
        : Expression(KIND), left(std::move(l)), op(std::move(o)), right(std::move(r)) {}
};

struct LogicalExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Logical;
    ExpressionPtr left;
    Token op;  // "அல்லது" or "மற்றும்"
    ExpressionPtr right;
    LogicalExpression(ExpressionPtr l, Token o, ExpressionPtr r)
        : Expression(KIND), left(std::move(l)), op(std::move(o)), right(std::move(r)) {}
};

struct TernaryExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Ternary;
    ExpressionPtr condition;
    ExpressionPtr thenExpr;
    ExpressionPtr elseExpr;
    TernaryExpression(ExpressionPtr c, ExpressionPtr t, ExpressionPtr e)
        : Expression(KIND), condition(std::move(c)), thenExpr(std::move(t)), elseExpr(std::move(e)) {}
};

struct AssignmentExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Assignment;
    std::string name;
    Token op;  // "=" or a compound-assignment word
    ExpressionPtr value;
    AssignmentExpression(std::string n, Token o, ExpressionPtr v)
        : Expression(KIND), name(std::move(n)), op(std::move(o)), value(std::move(v)) {}
};

struct SetMemberExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::SetMember;
    ExpressionPtr object;
    Token member;
    ExpressionPtr value;
    SetMemberExpression(ExpressionPtr o, Token m, ExpressionPtr v)
        : Expression(KIND), object(std::move(o)), member(std::move(m)), value(std::move(v)) {}
};

struct GetExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Get;
    ExpressionPtr object;
    Token member;
    GetExpression(ExpressionPtr o, Token m) : Expression(KIND), object(std::move(o)), member(std::move(m)) {}
};

struct IndexExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Index;
    ExpressionPtr object;
    ExpressionPtr index;
    IndexExpression(ExpressionPtr o, ExpressionPtr i) : Expression(KIND), object(std::move(o)), index(std::move(i)) {}
};

struct CallExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Call;
    ExpressionPtr callee;
    ExpressionList arguments;
    CallExpression(ExpressionPtr c, ExpressionList a) : Expression(KIND), callee(std::move(c)), arguments(std::move(a)) {}
};

struct LambdaExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Lambda;
    std::vector<Token> params;
    ExpressionPtr body;
    LambdaExpression(std::vector<Token> p, ExpressionPtr b) : Expression(KIND), params(std::move(p)), body(std::move(b)) {}
};

// ---------------------------------------------------------------- widgets

// Where a widget places its children: the cells of a 3 x 3 grid, row by row.
enum class சீரமைப்பு_வகை : int {
    TOP_LEFT = 0,
    TOP_CENTER = 1,
    TOP_RIGHT = 2,
    CENTER_LEFT = 3,
    CENTER = 4,
    CENTER_RIGHT = 5,
    BOTTOM_LEFT = 6,
    BOTTOM_CENTER = 7,
    BOTTOM_RIGHT = 8,
};

struct TextStyle {
    std::string color = "#000000";
    float fontSize = 16.0f;
    std::string fontWeight = "normal";
    std::string textAlign = "left";
    std::string fontPath;
    bool underline = false;
};

// Relative per-property animation targets; nothing fills them yet.
struct AnimationTargetNode {};

struct AnimationNode {
    float duration = 0;  // milliseconds
    std::string curve = "linear";
    std::map<std::string, float> numericTargets;
    std::string trigger;
    std::map<std::string, std::string> colorTargets;
    AnimationTargetNode targetNode;
};

// Property word (as written) to its value; ordered by bytes, keys unique.
using PropertyMap = std::map<std::string, ExpressionPtr>;

struct WidgetNode : Statement {
    static constexpr StatementKind KIND = StatementKind::Widget;
    static constexpr WidgetClass CLASS = WidgetClass::Plain;
    const WidgetClass widgetClass;
    std::string kind;  // the widget's word; the code generation dispatches on it
    PropertyMap properties;
    StatementList children;
    StatementList onPressStatements;
    சீரமைப்பு_வகை alignment;
    TextStyle textStyle;
    std::unique_ptr<AnimationNode> animation;
    WidgetNode(std::string k, PropertyMap p, StatementList c,
               சீரமைப்பு_வகை a = சீரமைப்பு_வகை::TOP_LEFT)
        : WidgetNode(CLASS, std::move(k), std::move(p), std::move(c), a) {}

protected:
    WidgetNode(WidgetClass wc, std::string k, PropertyMap p, StatementList c,
               சீரமைப்பு_வகை a = சீரமைப்பு_வகை::TOP_LEFT)
        : Statement(KIND), widgetClass(wc), kind(std::move(k)), properties(std::move(p)),
          children(std::move(c)), alignment(a) {}
};

// A widget written where a value stands (a property value, an argument, a list
// element). The slot owns the widget through this wrapper; the slot itself is
// never a widget node, so every reader goes through widgetOf().
struct WidgetExpression : Expression {
    static constexpr ExpressionKind KIND = ExpressionKind::Widget;
    StatementPtr widget;
    explicit WidgetExpression(StatementPtr w) : Expression(KIND), widget(std::move(w)) {
        if (widget) line = widget->line;
    }
};

// ---------------------------------------------------------------- kind tests

// Whether a node is of class T. Every widget class shares the statement kind
// Widget, so a widget subclass is told by the node's widget class as well.
template <class T>
bool isNode(const Statement& s) {
    if (s.nodeKind != T::KIND) return false;
    if constexpr (std::is_base_of<WidgetNode, T>::value && !std::is_same<WidgetNode, T>::value) {
        return static_cast<const WidgetNode&>(s).widgetClass == T::CLASS;
    }
    return true;
}

template <class T>
bool isNode(const Expression& e) {
    return e.nodeKind == T::KIND;
}

// The node as its class T, or null when it is null or of another kind.
template <class T>
T* as(Statement* s) {
    return s && isNode<T>(*s) ? static_cast<T*>(s) : nullptr;
}

template <class T>
const T* as(const Statement* s) {
    return s && isNode<T>(*s) ? static_cast<const T*>(s) : nullptr;
}

template <class T>
T* as(Expression* e) {
    return e && isNode<T>(*e) ? static_cast<T*>(e) : nullptr;
}

template <class T>
const T* as(const Expression* e) {
    return e && isNode<T>(*e) ? static_cast<const T*>(e) : nullptr;
}

// The node as its class T where its kind is already known (a switch case).
template <class T>
T* cast(Statement* s) {
    assert(s && isNode<T>(*s));
    return static_cast<T*>(s);
}

template <class T>
const T* cast(const Statement* s) {
    assert(s && isNode<T>(*s));
    return static_cast<const T*>(s);
}

template <class T>
T* cast(Expression* e) {
    assert(e && isNode<T>(*e));
    return static_cast<T*>(e);
}

template <class T>
const T* cast(const Expression* e) {
    assert(e && isNode<T>(*e));
    return static_cast<const T*>(e);
}

// The widget held by an expression slot, or null when the slot holds an
// ordinary expression.
inline WidgetNode* widgetOf(const Expression* e) {
    const WidgetExpression* holder = as<WidgetExpression>(e);
    return holder ? as<WidgetNode>(holder->widget.get()) : nullptr;
}

#endif  // KELA_PARSER_AST_H
