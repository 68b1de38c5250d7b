// The code generator: one parsed Program in, the complete C++17 translation
// unit out (runtime prelude, the user's structs and functions, init_globals,
// then a console main or the web frame and entry point).
// The class is spread over several files by concern; the parts with a class
// of their own (each a friend, in its own header) write through it:
//   generator_core.cpp      indentation, source lines, operator words, errors
//   generator_layout.cpp    generate(): the order of the unit; the console main
//   generator_warnings.cpp  warnings of the unit (build_warnings.h)
//   generator_widget_context.cpp  the generator as widgets/ and pages/ see it
//   (translation files)     statements, expressions, calls; their state in function_state.h
//                           and writing_state.h, their stateless helpers in emit_text.h
//   generator_structs.cpp   the user's structures (StructWriter)
//   generator_functions.cpp the user's functions (FunctionWriter)
//   generator_stores.cpp    stores into collections (StoreWriter)
//   generator_decimal_trees.cpp  formulas of decimals (DecimalTreeWriter)
//   generator_web_layout.cpp  the parts only web apps have (WebAppWriter)
//   generator_database.cpp  the realtime database of web apps (DatabaseWriter)
//   generator_unboxed.cpp   the places of variables, slots and unboxed (VariableWriter)
//   generator_sharing.cpp   parameters, and the arguments of calls (ParameterWriter)
// The analyses that read the tree before it is written are functions of
// their own, each returning a facts object the translation is handed:
//   value_kinds.h           the kinds of values the form of an expression gives
//   scope_facts.h           where each name lives; the functions made program-wide
//   shared_parameters.h     parameters received without a copy
//   result_kinds.h          functions whose value is always a number of one kind
//   unboxed_locals.h        the locals of a function body held unboxed
//   global_kinds.h          the program variables held unboxed
//   parameter_kinds.h       parameters that only ever receive one kind of number
//   variable_types.h        the types of expressions, from those of variables
//   expression_effects.h    whether an expression can change anything
// The pages and widgets of web apps are written by src/pages/ and src/widgets/
// (entered through pages/pages.h), which see the generator only through
// GeneratorContext (widgets/context.h); the prelude is runtime/prelude_text.h's.
#ifndef KELA_GENERATOR_GENERATOR_H
#define KELA_GENERATOR_GENERATOR_H

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pages/page_facts.h"
#include "parser/ast.h"
#include "parser/var_type.h"
#include "generator/build_warnings.h"
#include "generator/cpp_kind.h"
#include "generator/expression_effects.h"
#include "generator/function_state.h"
#include "generator/generator_context.h"
#include "generator/names.h"
#include "generator/result_kinds.h"
#include "generator/scope_facts.h"
#include "generator/shared_parameters.h"
#include "generator/unboxed_locals.h"
#include "generator/variable_types.h"
#include "generator/writing_state.h"

class Generator {
public:
    Generator(const Program& program, const std::map<std::string, std::vector<Param>>& functionSignatures,
              const std::map<std::string, StructDefinitionStatement*>& structs,
              const std::map<std::string, AbstractStructDefinitionStatement*>& abstractStructs,
              const std::string& source, const std::string& fileName);
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    // The whole translation unit. Called once per object.
    std::string generate();
    // What the build of a web program needs besides its unit (from generate()).
    const PageFacts& pageFacts() const { return facts; }
    // The warnings of the unit generate() wrote, by line.
    std::vector<BuildWarning> warnings() const;

    // The door widgets/ and pages/ write through, also outside a whole unit
    // (their unit tests); `written` is everything the output has received.
    WidgetContext& widgetContext() { return context; }
    std::string written() const { return out.str(); }

    using CppKind = ::CppKind;
    struct Rendered {
        std::string text;
        CppKind kind = CppKind::ANY;
    };

private:
    // The generator's face toward widgets/ and pages/.
    friend class GeneratorContext;
    // One built-in call being translated: the built-ins table's rows read it.
    friend struct BuiltinCall;
    // The writers of the file list above.
    friend class StructWriter;
    friend class FunctionWriter;
    friend class StoreWriter;
    friend class DecimalTreeWriter;
    friend class WebAppWriter;
    friend class DatabaseWriter;
    friend class VariableWriter;
    friend class ParameterWriter;
    // Names an imported module's file and source while its statement is written.
    class OriginScope;

    const Program& program;
    std::stringstream out;
    TypeFacts types;  // of the variables the translation has passed
    ParserTables tables;
    StructState writingStruct;
    FunctionState current;  // the function being written
    std::string source;
    std::string fileName;
    int indentLevel = 0;
    WritingState state;        // where the writing of the unit stands
    WarningLog warningLog;
    ProgramAnalyses analyses;  // each found on first use, through the look-ups below

    // ---- core (generator_core.cpp)
    // Four spaces per indentation level.
    void indent();
    // Throws the semantic error as a CatalogueError, for the driver to print;
    // `hint` in place of the catalogue's for a particular case of the code's.
    [[noreturn]] void பிழை(const std::string& code, int line, const std::string& extra);
    [[noreturn]] void பிழை(const std::string& code, int line, const std::string& extra, const std::string& hint);
    // C++ operator text of an operator word; an unknown word is கெல-304.
    std::string mapOperator(const std::string& word);
    // The source file name as a C++ string literal, for emitted run-time calls.
    std::string fileLiteral() const;
    // The statement's line for errors nothing catches (g_current_stmt_line); not 0.
    void markStatementLine(const Statement* statement);

    // ---- warnings (generator_warnings.cpp)
    // A field's text added with "கூட்டு" to what is not known to be a text.
    void checkFieldTextSum(const BinaryExpression* expression);
    // Console programs only: a web page's widgets and its run-time set names
    // that no statement of the program sets.
    void warnOfNamesNeverSet();

    // ---- layout (generator_layout.cpp)
    void writeInitGlobals();
    void writeConsoleMain();

    // ---- translation (type inference, statements, functions, expressions, calls)
    // The expression's type as the inference sees it where the translation is.
    VarType inferExpressionType(const Expression* expression);
    void visitStatement(const Statement* statement);
    void visitBlockStatement(const BlockStatement* block);
    void visitFunctionDefinitionStatement(const FunctionDefinitionStatement* function);
    void checkParameterNames(const std::vector<std::string>& names, int line);
    void visitReturnStatement(const ReturnStatement* statement);
    void visitExpression(const Expression* expression);
    void visitVariableAccess(const VariableAccess* expression);
    void visitLambdaExpression(const LambdaExpression* expression);
    void visitCallExpression(const CallExpression* call);

    // C++ identifiers for the program's names (generator_names.cpp)
    NameTable cppNames;
    std::string nextTemporary(const std::string& stem);
    // scopes (generator_scopes.cpp)
    const ScopeFacts& scopes();
    bool isKnownVariable(const std::string& name);
    // parameters received without a copy (generator_sharing.cpp)
    const SharingFacts& sharing();

    // functions whose value is always a number of one kind (generator_results.cpp)
    CppKind callResultKind(const std::string& name);
    std::string numberFunctionName(const FunctionDefinitionStatement* function);
    const ParameterKinds& parameterKinds();
    CppKind resultNameKind(const FunctionDefinitionStatement* function, const std::string& name);
    std::string heldElement(const Rendered& operand, const std::vector<const Expression*>& sources, std::size_t index,
                            const std::string& name);

    // statements (generator_statements.cpp)
    void visitPrintStatement(const PrintStatement* statement);
    void visitIfStatement(const IfStatement* statement);
    void visitWhileStatement(const WhileStatement* statement);
    void visitTryCatchStatement(const TryCatchStatement* statement);
    void visitSwitchStatement(const SwitchStatement* statement);
    void visitForStatement(const ForStatement* statement);
    void writeRangeLoop(const ForStatement* statement, const CallExpression* range);
    void writeEachLoop(const ForStatement* statement);
    void writeLoopVariable(const std::string& variable, bool wasLocal, const std::string& value);
    bool bodyLeavesAlone(const BlockStatement* body, const std::string& name);
    void writeNestedBlock(const BlockStatement* block);
    bool visitOldStyleStatement(const Statement* statement);
    // Web nodes whose classes this library does not know yet (web stubs).
    bool visitWebNodeStatement(const Statement* statement);
    bool visitWebNodeExpression(const Expression* expression);

    // expressions (generator_expressions.cpp)
    Rendered render(const Expression* expression);
    std::string anyText(const Expression* expression);
    std::string conditionText(const Expression* expression);
    // A value as a std::string: a text as it is, anything else converted.
    std::string stringText(const Expression* expression);
    std::string referenceText(const Expression* expression);
    std::string variableText(const std::string& name, int line);
    std::string assignmentText(const std::string& name, const std::string& opWord, const Expression* value,
                               int line);
    int lineOf(const Expression* expression) const;
    // C++ leaves the order of operands open; where that could show (generator_order.cpp),
    // sequenceOperands puts them into temporaries in order, returning their declarations.
    ExpressionEffects expressionEffects() const;
    std::string sequenceOperands(std::vector<Rendered>& operands, const std::vector<const Expression*>& sources,
                                 const std::vector<bool>& references, bool readsInPlace = false);
    void writeLiteral(const Expression* literal);
    void visitGroupingExpression(const GroupingExpression* expression);
    [[noreturn]] void refusePercentage(const PercentageLiteral* percentage);
    void visitWidgetValue(const WidgetNode* widget);
    void visitAssignmentExpression(const AssignmentExpression* expression);
    void visitTernaryExpression(const TernaryExpression* expression);
    void visitListLiteral(const ListLiteral* expression);
    void visitMapLiteral(const MapLiteral* expression);
    void visitIndexExpression(const IndexExpression* expression);
    void visitBinaryExpression(const BinaryExpression* expression);
    void checkOperands(const BinaryExpression* expression);
    [[noreturn]] void refuseTextWithNumber(const std::string& word, int line);
    void writeLongChain(const std::vector<const BinaryExpression*>& chain, const Expression* first);
    std::string operationText(const std::string& word, const Rendered& a, const Rendered& b, CppKind& kind,
                              bool inHand = true);
    Rendered renderNumber(const Expression* expression);
    void visitLogicalExpression(const LogicalExpression* expression);
    void visitUnaryExpression(const UnaryExpression* expression);

    // calls (generator_calls.cpp, generator_builtins.cpp)
    bool visitInputFieldCall(const CallExpression* call, const GetExpression* member);
    void visitMemberCall(const CallExpression* call, const GetExpression* member);
    void visitUserFunctionCall(const CallExpression* call, const std::string& name);
    void visitConstructorCall(const CallExpression* call, const std::string& name);
    bool visitBuiltinCall(const CallExpression* call, const std::string& name);
    bool callsBuiltin(const std::string& name);
    void writeValueCall(const CallExpression* call, const Rendered& callee, const Expression* calleeSource);

    // program variables held in their own C++ type (generator_unboxed.cpp)
    const GlobalKinds& globalKinds();
    // The kind of the program variable the name reaches; ANY for a local or one in a std::any.
    CppKind unboxedGlobalKind(const std::string& name);
    // The kind of a name's value here, for the analyses of expressions (value_kinds.h).
    CppKind nameKind(const std::string& name);

    // What a web app's build needs (pageFacts); the door of widgets and pages (widgetContext).
    PageFacts facts;
    GeneratorContext context{*this};
};

// The 1-based line `line` of `source`; empty for 0, negative or past the end.
std::string sourceLineText(const std::string& source, int line);

// A catalogue error raised as std::runtime_error ("code: title - hint" and
// " (extra)" when extra is given); the driver catches it.
[[noreturn]] void throw_static_error(const std::string& code, const std::string& extra);

#endif  // KELA_GENERATOR_GENERATOR_H
