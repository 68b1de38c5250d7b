// The code generator: one parsed Program in, the complete C++17 translation
// unit out (runtime prelude, the user's structs and functions, init_globals,
// then a console main or the web frame and entry point).
//
// The class is spread over several files by concern:
//   generator_core.cpp      construction, indentation, source lines, operator
//                           words, error reporting
//   generator_layout.cpp    generate(): the order of the translation unit and
//                           the console main
//   generator_web_layout.cpp  the parts only web apps have (WebAppWriter,
//                           web_app_writer.h)
//   generator_database.cpp  the realtime database of web apps (DatabaseWriter)
//   generator_widget_context.cpp  the generator as widgets/ and pages/ see it
//                           (generator_context.h)
//   generator_warnings.cpp  warnings of the unit (build_warnings.h)
//   (translation files)     statements, functions and structs, expressions,
//                           calls; their state in function_state.h and
//                           writing_state.h, their stateless helpers in
//                           emit_text.h
// The analyses that read the tree before it is written are functions of
// their own, each returning a facts object the translation is handed:
//   value_kinds.h           the kinds of values the form of an expression gives
//   scope_facts.h           where each name lives; the functions made program-wide
//   shared_parameters.h     parameters received without a copy
//   result_kinds.h          functions whose value is always a number of one kind
//   unboxed_locals.h        the locals of a function body held unboxed
//   variable_types.h        the types of expressions, from those of variables
//   expression_effects.h    whether an expression can change anything
// The pages and widgets of web apps are written by src/pages/ and
// src/widgets/, which pages/pages.h enters and which see the generator only
// through GeneratorContext (widgets/context.h). The runtime prelude the unit
// starts with is src/runtime's (runtime/prelude_text.h).
#ifndef KELA_GENERATOR_GENERATOR_H
#define KELA_GENERATOR_GENERATOR_H

#include <map>
#include <set>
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

// The reads of a formula of decimals (generator/emit_text.h).
struct DecimalReads;

// Whether the expression reads a text field's text as it is ("பெயர்.உரைதரவு",
// "பெயர்.சுத்தம்", …): a text, whatever the user typed into the field.
bool readsFieldText(const Expression* expression);

class Generator;


class Generator {
public:
    Generator(const Program& program, const std::map<std::string, std::vector<Param>>& functionSignatures,
              const std::map<std::string, StructDefinitionStatement*>& structs,
              const std::map<std::string, AbstractStructDefinitionStatement*>& abstractStructs,
              const std::string& source, const std::string& fileName);
    ~Generator() = default;
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    // The whole translation unit. Called once per object.
    std::string generate();
    // What the build of a web program needs besides its unit; generate()
    // fills it from the top-level web apps.
    const PageFacts& pageFacts() const { return facts; }
    // The warnings of the unit generate() wrote, by line.
    std::vector<BuildWarning> warnings() const;

    // The door widgets/ and pages/ write through. A single widget or page
    // block can be written through it outside a whole unit (their unit tests
    // do); `written` is everything the output has received so far.
    WidgetContext& widgetContext() { return context; }
    std::string written() const { return out.str(); }

    using CppKind = ::CppKind;
    struct Rendered {
        std::string text;
        CppKind kind = CppKind::ANY;
    };

private:
    // The generator's face toward widgets/ and pages/: it forwards to the
    // translator below.
    friend class GeneratorContext;
    // One built-in call being translated (generator_builtins.cpp): the rows
    // of the built-ins table read its arguments through it.
    friend struct BuiltinCall;
    // Writes the realtime database of web apps (generator_database.cpp).
    friend class DatabaseWriter;
    // Writes the parts only web apps have (generator_web_layout.cpp).
    friend class WebAppWriter;
    // Names the file and source of an imported module's statement while it
    // is translated (generator_layout.cpp).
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
    // Throws the semantic error as a CatalogueError, for the driver to print.
    [[noreturn]] void பிழை(const std::string& code, int line, const std::string& extra);
    // The same with `hint` in place of the catalogue's, for a fault that is a
    // particular case of the code's.
    [[noreturn]] void பிழை(const std::string& code, int line, const std::string& extra, const std::string& hint);
    // C++ operator text of an operator word; an unknown word is கெல-304.
    std::string mapOperator(const std::string& word);
    // The source file name as a C++ string literal, for emitted run-time calls.
    std::string fileLiteral() const;
    // Records the statement's line for errors that nothing catches
    // (g_current_stmt_line of the prelude); writes nothing for line 0.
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
    void visitReturnStatement(const ReturnStatement* statement);
    void visitStructDefinitionStatement(const StructDefinitionStatement* definition);
    void bindPropertiesAndMethods(const std::string& structName, const std::string& objectName);
    void visitExpression(const Expression* expression);
    void visitVariableAccess(const VariableAccess* expression);
    void visitLambdaExpression(const LambdaExpression* expression);
    void visitGetExpression(const GetExpression* expression);
    void visitSetMemberExpression(const SetMemberExpression* expression);
    void visitCallExpression(const CallExpression* call);

    // C++ identifiers for the program's names (generator_names.cpp)
    NameTable cppNames;
    std::string nextTemporary(const std::string& stem);

    // scopes (generator_scopes.cpp)
    const ScopeFacts& scopes();
    bool isKnownVariable(const std::string& name);
    void writeFunctionPrototypes();
    void writeHoistedFunctions();

    // parameters received without a copy (generator_sharing.cpp)
    const SharingFacts& sharing();
    std::string parameterType(const FunctionDefinitionStatement* function, std::size_t index);
    void copyArgumentsTheCallWrites(std::vector<Rendered>& arguments, const CallExpression* call,
                                    const FunctionDefinitionStatement* function);

    // functions whose value is always a number of one kind (generator_results.cpp)
    CppKind callResultKind(const std::string& name);
    std::string numberFunctionName(const FunctionDefinitionStatement* function);
    std::string numberFunctionHead(const FunctionDefinitionStatement* function, const std::string& parameters);
    void writeBoxingFunction(const FunctionDefinitionStatement* function);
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

    // functions and structs (generator_functions.cpp, generator_structs.cpp)
    void writeTopLevelFunction(const FunctionDefinitionStatement* function);
    void writeNestedFunction(const FunctionDefinitionStatement* function);
    void writeFunctionBody(const FunctionDefinitionStatement* function, const std::string& defaultReturn);
    void checkReturnKind(const Expression* value);
    void checkParameterNames(const std::vector<std::string>& names, int line);
    std::string parameterList(const FunctionDefinitionStatement* function, bool method);
    std::vector<const FunctionDefinitionStatement*> effectiveMethods(const StructDefinitionStatement* definition);
    const StructDefinitionStatement* parentStruct(const StructDefinitionStatement* definition);
    void writeStructMembers(const StructDefinitionStatement* definition);
    void checkPrivateMember(const Expression* object, const std::string& member, int line);
    std::string memberReadText(const GetExpression* expression, CppKind& kind);
    [[noreturn]] void refuseFieldOfUnknownValue(const std::string& member, int line);
    std::string propertyReference(const GetExpression* expression);

    // expressions (generator_expressions.cpp)
    Rendered render(const Expression* expression);
    std::string anyText(const Expression* expression);
    std::string conditionText(const Expression* expression);
    // A value as a std::string: a text as it is, anything else converted.
    std::string stringText(const Expression* expression);
    std::string referenceText(const Expression* expression);
    std::string variableText(const std::string& name, int line);
    std::string globalEntry(const std::string& name);
    std::string globalSlotDeclarations() const;
    std::string assignmentText(const std::string& name, const std::string& opWord, const Expression* value,
                               int line);
    std::string listWrappingSelf(const ListLiteral* list, const std::string& name, const std::string& target);
    // ---- stores into nested collections (generator_stores.cpp)
    std::string mapWrappingSelf(const MapLiteral* map, const std::string& name, const std::string& target);
    std::string storeTarget(const Expression* object);
    std::string elementUpdateText(const CallExpression* call);
    // ---- formulas of decimals computed in one expression (generator_decimal_trees.cpp)
    std::string decimalTreeText(const Expression* expression, DecimalReads& reads);
    std::string decimalTreeAssignment(const std::string& target, const Expression* value,
                                      const std::string& statement);
    std::string decimalElementUpdate(const std::string& word, const Expression* value);
    int lineOf(const Expression* expression) const;
    // C++ leaves the order of operands open. Where it could be seen (one
    // operand has an effect and another is not a constant), the operands
    // are first evaluated left to right into temporaries: sequenceOperands
    // replaces them and returns the declarations ("" when nothing needs
    // it), and withPrologue wraps the operation formed from them.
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
    // The arguments as values, in order; by-reference parameters get the
    // variable itself.
    std::vector<Rendered> callArguments(const CallExpression* call, const std::vector<Param>* params,
                                        std::size_t skip, std::vector<bool>& references);
    std::string byReferenceArgument(const CallExpression* call, const Expression* argument);

    // locals held in their own C++ type (generator_unboxed.cpp)
    std::string unboxedDeclaration(const std::string& name);
    std::string unboxedAssignmentText(const std::string& name, const std::string& opWord, const Expression* value);

    // ---- web apps' database and definition sections (generator_database.cpp,
    // generator_web_layout.cpp); their pages and widgets are written by
    // pages/pages.h through widgetContext

    PageFacts facts;

    // What the widget and page code reach the generator through.
    GeneratorContext context{*this};
};

// The 1-based line `line` of `source`; empty for 0, negative or past the end.
std::string sourceLineText(const std::string& source, int line);

// A catalogue error raised as std::runtime_error ("code: title - hint" and
// " (extra)" when extra is given); the driver catches it.
[[noreturn]] void throw_static_error(const std::string& code, const std::string& extra);

#endif  // KELA_GENERATOR_GENERATOR_H
