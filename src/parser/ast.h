// The syntax tree: what the parser builds and the generator walks.
//
// Plain structures with public fields. The only virtual member of a node is its
// destructor: readers tell node kinds apart with dynamic_cast, most specific
// class first. Every child is owned through std::unique_ptr and the Program owns
// the whole tree; the parser's tables only point into it.
//
// The nodes of the web-app sub-language (the widget subclasses, the web-app
// block and its sections, the realtime-database operations) live in their own
// header; this one holds the core language plus what every reader of an
// expression slot needs: WidgetNode and WidgetExpression.
#ifndef KELA_PARSER_AST_H
#define KELA_PARSER_AST_H

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lexer/token.h"
#include "parser/var_type.h"

// ---------------------------------------------------------------- roots

struct Statement {
    int line = 0;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    virtual ~Statement() = default;
};

struct Expression {
    int line = 0;
    Expression() = default;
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
    StatementList statements;
};

struct ExpressionStatement : Statement {
    ExpressionPtr expression;
    explicit ExpressionStatement(ExpressionPtr e) : expression(std::move(e)) {}
};

struct VarDeclaration : Statement {
    std::string name;
    ExpressionPtr initializer;
    VarType varType;
    bool isPrivate;
    VarDeclaration(std::string n, ExpressionPtr init, VarType t, bool priv = false)
        : name(std::move(n)), initializer(std::move(init)), varType(t), isPrivate(priv) {}
};

struct SetStatement : Statement {
    ExpressionPtr target;
    ExpressionPtr value;
    SetStatement(ExpressionPtr t, ExpressionPtr v) : target(std::move(t)), value(std::move(v)) {}
};

struct CompoundAssignmentStatement : Statement {
    ExpressionPtr target;
    Token op;
    ExpressionPtr value;
    CompoundAssignmentStatement(ExpressionPtr t, Token o, ExpressionPtr v)
        : target(std::move(t)), op(std::move(o)), value(std::move(v)) {}
};

struct IncrementStatement : Statement {
    ExpressionPtr target;
    Token op;
    IncrementStatement(ExpressionPtr t, Token o) : target(std::move(t)), op(std::move(o)) {}
};

struct PrintStatement : Statement {
    ExpressionList expressions;  // at least one
    explicit PrintStatement(ExpressionList e) : expressions(std::move(e)) {}
};

struct IfStatement : Statement {
    ExpressionPtr condition;
    std::unique_ptr<BlockStatement> thenBlock;
    StatementPtr elseBranch;  // null, an IfStatement (else-if) or a BlockStatement
    IfStatement(ExpressionPtr c, std::unique_ptr<BlockStatement> t, StatementPtr e)
        : condition(std::move(c)), thenBlock(std::move(t)), elseBranch(std::move(e)) {}
};

struct WhileStatement : Statement {
    ExpressionPtr condition;
    std::unique_ptr<BlockStatement> body;
    WhileStatement(ExpressionPtr c, std::unique_ptr<BlockStatement> b)
        : condition(std::move(c)), body(std::move(b)) {}
};

struct ForStatement : Statement {
    Token variable;
    ExpressionPtr iterable;
    std::unique_ptr<BlockStatement> body;
    ForStatement(Token v, ExpressionPtr i, std::unique_ptr<BlockStatement> b)
        : variable(std::move(v)), iterable(std::move(i)), body(std::move(b)) {}
};

struct SwitchStatement : Statement {
    ExpressionPtr subject;
    std::vector<CaseBlock> cases;
    std::unique_ptr<BlockStatement> defaultBlock;  // null when there is none
    SwitchStatement(ExpressionPtr s, std::vector<CaseBlock> c, std::unique_ptr<BlockStatement> d)
        : subject(std::move(s)), cases(std::move(c)), defaultBlock(std::move(d)) {}
};

struct TryCatchStatement : Statement {
    std::unique_ptr<BlockStatement> tryBlock;
    std::unique_ptr<BlockStatement> catchBlock;
    std::string errorName;
    TryCatchStatement(std::unique_ptr<BlockStatement> t, std::unique_ptr<BlockStatement> c,
                      std::string name)
        : tryBlock(std::move(t)), catchBlock(std::move(c)), errorName(std::move(name)) {}
};

struct ReturnStatement : Statement {
    ExpressionPtr value;  // null for a bare return
    explicit ReturnStatement(ExpressionPtr v) : value(std::move(v)) {}
};

struct BreakStatement : Statement {};
struct ContinueStatement : Statement {};
struct PassStatement : Statement {};
struct SetStateStatement : Statement {};

struct WaitStatement : Statement {
    ExpressionPtr duration;
    explicit WaitStatement(ExpressionPtr d) : duration(std::move(d)) {}
};

struct FunctionDefinitionStatement : Statement {
    Token name;
    std::vector<Param> params;
    std::unique_ptr<BlockStatement> body;
    bool isPrivate;
    FunctionDefinitionStatement(Token n, std::vector<Param> p, std::unique_ptr<BlockStatement> b,
                                bool priv = false)
        : name(std::move(n)), params(std::move(p)), body(std::move(b)), isPrivate(priv) {}
};

struct StructDefinitionStatement : Statement {
    Token name;
    Token parent;  // the struct's own name token when there is no parent
    bool hasParent;
    std::vector<std::unique_ptr<VarDeclaration>> fields;
    std::vector<std::unique_ptr<FunctionDefinitionStatement>> methods;
    StructDefinitionStatement(Token n, Token p, bool has,
                              std::vector<std::unique_ptr<VarDeclaration>> f,
                              std::vector<std::unique_ptr<FunctionDefinitionStatement>> m)
        : name(std::move(n)), parent(std::move(p)), hasParent(has), fields(std::move(f)),
          methods(std::move(m)) {}
};

struct AbstractStructDefinitionStatement : Statement {
    Token name;
    std::vector<AbstractMethod> methods;
    AbstractStructDefinitionStatement(Token n, std::vector<AbstractMethod> m)
        : name(std::move(n)), methods(std::move(m)) {}
};

// ---------------------------------------------------------------- expressions

// Literals keep their text exactly as written (Tamil digits stay Tamil).
struct NumberLiteral : Expression {
    std::string value;
    explicit NumberLiteral(std::string v) : value(std::move(v)) {}
};

struct DoubleLiteral : Expression {
    std::string value;
    explicit DoubleLiteral(std::string v) : value(std::move(v)) {}
};

struct StringLiteral : Expression {
    std::string value;
    explicit StringLiteral(std::string v) : value(std::move(v)) {}
};

struct CharLiteral : Expression {
    std::string value;
    explicit CharLiteral(std::string v) : value(std::move(v)) {}
};

struct BooleanLiteral : Expression {
    std::string value;  // "மெய்" or "பொய்"
    explicit BooleanLiteral(std::string v) : value(std::move(v)) {}
};

struct PercentageLiteral : Expression {
    std::string value;  // with its "%"
    explicit PercentageLiteral(std::string v) : value(std::move(v)) {}
};

struct VariableAccess : Expression {
    std::string name;
    explicit VariableAccess(std::string n) : name(std::move(n)) {}
};

struct ListLiteral : Expression {
    ExpressionList elements;
};

struct MapLiteral : Expression {
    std::vector<std::pair<std::string, ExpressionPtr>> entries;  // source order, repeats kept
    explicit MapLiteral(std::vector<std::pair<std::string, ExpressionPtr>> e)
        : entries(std::move(e)) {}
};

struct ColorExpression : Expression {
    std::string hexValue;   // set when isHex
    std::string colorName;  // set otherwise
    bool isHex;
    ColorExpression(const std::string& text, bool hex)
        : hexValue(hex ? text : std::string()), colorName(hex ? std::string() : text), isHex(hex) {}
};

struct GroupingExpression : Expression {
    ExpressionPtr expression;
    explicit GroupingExpression(ExpressionPtr e) : expression(std::move(e)) {}
};

struct UnaryExpression : Expression {
    Token op;
    ExpressionPtr operand;
    UnaryExpression(Token o, ExpressionPtr e) : op(std::move(o)), operand(std::move(e)) {}
};

struct BinaryExpression : Expression {
    ExpressionPtr left;
    Token op;
    ExpressionPtr right;
    BinaryExpression(ExpressionPtr l, Token o, ExpressionPtr r)
        : left(std::move(l)), op(std::move(o)), right(std::move(r)) {}
};

struct LogicalExpression : Expression {
    ExpressionPtr left;
    Token op;  // "அல்லது" or "மற்றும்"
    ExpressionPtr right;
    LogicalExpression(ExpressionPtr l, Token o, ExpressionPtr r)
        : left(std::move(l)), op(std::move(o)), right(std::move(r)) {}
};

struct TernaryExpression : Expression {
    ExpressionPtr condition;
    ExpressionPtr thenExpr;
    ExpressionPtr elseExpr;
    TernaryExpression(ExpressionPtr c, ExpressionPtr t, ExpressionPtr e)
        : condition(std::move(c)), thenExpr(std::move(t)), elseExpr(std::move(e)) {}
};

struct AssignmentExpression : Expression {
    std::string name;
    Token op;  // "=" or a compound-assignment word
    ExpressionPtr value;
    AssignmentExpression(std::string n, Token o, ExpressionPtr v)
        : name(std::move(n)), op(std::move(o)), value(std::move(v)) {}
};

struct SetMemberExpression : Expression {
    ExpressionPtr object;
    Token member;
    ExpressionPtr value;
    SetMemberExpression(ExpressionPtr o, Token m, ExpressionPtr v)
        : object(std::move(o)), member(std::move(m)), value(std::move(v)) {}
};

struct GetExpression : Expression {
    ExpressionPtr object;
    Token member;
    GetExpression(ExpressionPtr o, Token m) : object(std::move(o)), member(std::move(m)) {}
};

struct IndexExpression : Expression {
    ExpressionPtr object;
    ExpressionPtr index;
    IndexExpression(ExpressionPtr o, ExpressionPtr i) : object(std::move(o)), index(std::move(i)) {}
};

struct CallExpression : Expression {
    ExpressionPtr callee;
    ExpressionList arguments;
    CallExpression(ExpressionPtr c, ExpressionList a) : callee(std::move(c)), arguments(std::move(a)) {}
};

struct LambdaExpression : Expression {
    std::vector<Token> params;
    ExpressionPtr body;
    LambdaExpression(std::vector<Token> p, ExpressionPtr b) : params(std::move(p)), body(std::move(b)) {}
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
    std::string kind;  // the widget's word; the code generation dispatches on it
    PropertyMap properties;
    StatementList children;
    StatementList onPressStatements;
    சீரமைப்பு_வகை alignment;
    TextStyle textStyle;
    std::unique_ptr<AnimationNode> animation;
    WidgetNode(std::string k, PropertyMap p, StatementList c,
               சீரமைப்பு_வகை a = சீரமைப்பு_வகை::TOP_LEFT)
        : kind(std::move(k)), properties(std::move(p)), children(std::move(c)), alignment(a) {}
};

// A widget written where a value stands (a property value, an argument, a list
// element). The slot owns the widget through this wrapper; a dynamic_cast of the
// slot to a widget class never succeeds, so every reader goes through
// widgetOf().
struct WidgetExpression : Expression {
    StatementPtr widget;
    explicit WidgetExpression(StatementPtr w) : widget(std::move(w)) {
        if (widget) line = widget->line;
    }
};

// The widget held by an expression slot, or null when the slot holds an
// ordinary expression.
inline WidgetNode* widgetOf(const Expression* e) {
    auto* holder = dynamic_cast<const WidgetExpression*>(e);
    return holder ? dynamic_cast<WidgetNode*>(holder->widget.get()) : nullptr;
}

#endif  // KELA_PARSER_AST_H
