// Statements. Each statement records its source line in the program before
// it runs (g_current_stmt_line), so that an error nothing catches is reported
// at the statement that failed.
#include <algorithm>

#include "generator/generator.h"
#include "generator/variable_writer.h"
#include "pages/pages.h"

namespace {

// While one statement is translated, the generator's current line is that statement's. The old
// line comes back when the guard's scope ends, by any return or exception, so an enclosing
// statement finds its own line again after its nested ones.
struct StatementLine {
    int& current;
    int saved;
    StatementLine(int& line, int statementLine) : current(line), saved(line) {
        if (statementLine > 0) current = statementLine;
    }
    ~StatementLine() { current = saved; }
    // Not copyable, since a second guard on the same reference would put the saved line back at a
    // moment of its own.
    StatementLine(const StatementLine&) = delete;
    StatementLine& operator=(const StatementLine&) = delete;
};

}  // namespace

// Null entries are skipped here, because visitStatement treats a null statement as an error.
void Generator::visitBlockStatement(const BlockStatement* block) {
    for (const StatementPtr& statement : block->statements) {
        if (statement) visitStatement(statement.get());
    }
}

// Writes only the contents, one level deeper. The caller writes the braces, and a null block
// leaves them empty.
void Generator::writeNestedBlock(const BlockStatement* block) {
    ++indentLevel;
    if (block != nullptr) visitBlockStatement(block);
    --indentLevel;
}

void Generator::visitStatement(const Statement* statement) {
    // The guard is built before the null check below, so it has to test the pointer itself before
    // reading the line.
    StatementLine line(state.currentStatementLine, statement != nullptr ? statement->line : 0);
    // The text arrives already rendered, so the line mark is written directly before the finished
    // statement.
    auto framed = [&](const std::string& text) {
        markStatementLine(statement);
        indent();
        out << text << ";\n";
    };
    if (statement == nullptr) throw_static_error("கெல-399", "Unknown statement type in generator");
    switch (statement->nodeKind) {
        case StatementKind::Print: return visitPrintStatement(cast<PrintStatement>(statement));
        case StatementKind::VarDeclaration:
        case StatementKind::CompoundAssignment:
        case StatementKind::Increment:
        case StatementKind::Set: visitOldStyleStatement(statement); return;
        case StatementKind::If: return visitIfStatement(cast<IfStatement>(statement));
        case StatementKind::TryCatch: return visitTryCatchStatement(cast<TryCatchStatement>(statement));
        case StatementKind::While: return visitWhileStatement(cast<WhileStatement>(statement));
        case StatementKind::Wait:
            // The program gives seconds. The product is cut to whole milliseconds: 1.5 becomes
            // 1500, and 0.0004 becomes 0.
            return framed(
                "std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long long>(fn_get_double(" +
                anyText(cast<WaitStatement>(statement)->duration.get()) + ") * 1000)))");
        case StatementKind::Switch: return visitSwitchStatement(cast<SwitchStatement>(statement));
        case StatementKind::For: return visitForStatement(cast<ForStatement>(statement));
        case StatementKind::Break: return framed("break");
        case StatementKind::Continue: return framed("continue");
        case StatementKind::Expression: {
            // In parentheses, so that a call such as std::any(fn_f()) is never read
            // by g++ as the declaration of a function.
            const std::string text = render(cast<ExpressionStatement>(statement)->expression.get()).text;
            // An empty text stays empty and leaves a lone ";", as "()" would not be a valid C++
            // expression.
            return framed(text.empty() ? text : "(" + text + ")");
        }
        case StatementKind::Pass: return framed("(void)0");
        case StatementKind::SetState:
            indent();
            // The newline has to end this emitted comment, or the call after it would become part
            // of the comment.
            out << "// UI-ஐப் புதுப்பித்தல்\n";
            indent();
            out << "updateUI();\n";
            return;
        case StatementKind::AbstractStructDefinition:
        case StatementKind::StructDefinition: return;
        case StatementKind::FunctionDefinition: {
            // One defined in a block of the top level is written beside the
            // other functions.
            auto* s = cast<FunctionDefinitionStatement>(statement);
            const bool hoisted = scopes().isHoisted(s);
            // A hoisted definition is passed over only outside every function and struct. With
            // either name set, it is visited even if hoisted.
            if (!(hoisted && current.name.empty() && writingStruct.name.empty())) visitFunctionDefinitionStatement(s);
            return;
        }
        case StatementKind::Return:
            // visitReturnStatement writes straight to the output, so the mark and the indentation
            // must come before it. It leaves the ";" to be added here.
            markStatementLine(statement);
            indent();
            visitReturnStatement(cast<ReturnStatement>(statement));
            out << ";\n";
            return;
        // No braces and no deeper indentation: the statements join those of the block around them.
        case StatementKind::Block: return visitBlockStatement(cast<BlockStatement>(statement));
        case StatementKind::RTDBRead:
        case StatementKind::WebApp:
        case StatementKind::LogicBlock: visitWebNodeStatement(statement); return;
        case StatementKind::Widget:
            return pages::writeWidgetStatement(context, cast<WidgetNode>(statement), std::string(4 * indentLevel, ' '));
        // These kinds leave the switch and reach the error below it, as does any kind that no case
        // names.
        case StatementKind::DatabaseManager:
        case StatementKind::FirebaseConfig: break;
    }
    throw_static_error("கெல-399", "Unknown statement type in generator");
}

// The whole line is formed before anything of it is written, its values
// from left to right.
void Generator::visitPrintStatement(const PrintStatement* statement) {
    std::vector<Rendered> values;
    std::vector<const Expression*> sources;
    for (const ExpressionPtr& expression : statement->expressions) {
        values.push_back(render(expression.get()));
        sources.push_back(expression.get());
    }
    // The arguments are joined after this call, so they are read from the values as sequencing
    // leaves them.
    const std::string prologue = sequenceOperands(values, sources, {});
    std::string arguments;
    for (std::size_t i = 0; i < values.size(); ++i) arguments += (i > 0 ? ", " : "") + values[i].text;
    markStatementLine(statement);
    indent();
    if (prologue.empty()) {
        out << "fn_print_line(" << arguments << ");\n";
    } else {
        // The braces keep names declared by the prologue inside this one print, so the next print
        // in the same block can declare the same names.
        out << "{ " << prologue << "fn_print_line(" << arguments << "); }\n";
    }
}

// Statement kinds that the parser no longer builds, translated like the
// assignment expressions they stand for.
bool Generator::visitOldStyleStatement(const Statement* statement) {
    // The text is complete before the mark is written. For a statement of another kind nothing is
    // written and the result is false.
    std::string text;
    if (auto* s = as<VarDeclaration>(statement)) {
        text = assignmentText(s->name, "=", s->initializer.get(), statement->line);
    } else if (auto* s = as<CompoundAssignmentStatement>(statement)) {
        auto* target = as<VariableAccess>(s->target.get());
        if (target == nullptr) throw_static_error("கெல-399", "Unknown statement type in generator");
        text = assignmentText(target->name, s->op.value, s->value.get(), statement->line);
    } else if (auto* s = as<IncrementStatement>(statement)) {
        auto* target = as<VariableAccess>(s->target.get());
        if (target == nullptr) throw_static_error("கெல-399", "Unknown statement type in generator");
        // An increment has no right-hand value, so the operator is passed with a null one.
        text = assignmentText(target->name, s->op.value, nullptr, statement->line);
    } else if (auto* s = as<SetStatement>(statement)) {
        if (auto* target = as<VariableAccess>(s->target.get())) {
            text = assignmentText(target->name, "=", s->value.get(), statement->line);
        } else if (as<IndexExpression>(s->target.get())) {
            // The value is copied before the target's slot is made, so storing a
            // collection into itself stores what it held before.
            text = "(" + referenceText(s->target.get()) + " = std::any(" + anyText(s->value.get()) + "))";
        } else {
            throw_static_error("கெல-399", "Unknown statement type in generator");
        }
    } else {
        return false;
    }
    markStatementLine(statement);
    indent();
    out << text << ";\n";
    return true;
}

void Generator::visitIfStatement(const IfStatement* statement) {
    markStatementLine(statement);
    indent();
    out << "if (" << conditionText(statement->condition.get()) << ") {\n";
    writeNestedBlock(statement->thenBlock.get());
    indent();
    out << "}";
    const Statement* branch = statement->elseBranch.get();
    // A chain of else-ifs is followed in a loop, so its length deepens neither the recursion here
    // nor the indentation of the output.
    while (auto* link = as<IfStatement>(branch)) {
        StatementLine line(state.currentStatementLine, link->line);
        std::string condition = conditionText(link->condition.get());
        if (link->line > 0) condition = "(g_current_stmt_line = " + std::to_string(link->line) + ", " + condition + ")";
        out << " else if (" << condition << ") {\n";
        writeNestedBlock(link->thenBlock.get());
        indent();
        out << "}";
        branch = link->elseBranch.get();
    }
    // Without an else, the chain ends in a null branch and only the newline follows.
    if (auto* block = as<BlockStatement>(branch)) {
        out << " else {\n";
        writeNestedBlock(block);
        indent();
        out << "}";
    }
    out << "\n";
}

void Generator::visitWhileStatement(const WhileStatement* statement) {
    std::string condition = conditionText(statement->condition.get());
    if (statement->line > 0) {
        condition = "(g_current_stmt_line = " + std::to_string(statement->line) + ", " + condition + ")";
    }
    indent();
    out << "while (" << condition << ") {\n";
    writeNestedBlock(statement->body.get());
    indent();
    out << "}\n";
}

// The handler sees the error's text under the error name.
void Generator::visitTryCatchStatement(const TryCatchStatement* statement) {
    markStatementLine(statement);
    indent();
    out << "try {\n";
    writeNestedBlock(statement->tryBlock.get());
    indent();
    out << "} catch (const std::exception& _e) {\n";
    ++indentLevel;
    indent();
    const std::string& name = statement->errorName;
    // A name among the current locals is assigned as a C++ local, any other through its global
    // entry. The text is copied into a std::string because what() returns a pointer that need not
    // outlive the exception.
    out << (current.locals.count(name) ? cppNames.localName(name) : VariableWriter(*this).globalEntry(name))
        << " = std::any(std::string(_e.what()));\n";
    // The level is raised by hand instead of through writeNestedBlock, so the assignment of the
    // error text stands first in the handler, even when there is no catch block.
    if (statement->catchBlock) visitBlockStatement(statement->catchBlock.get());
    --indentLevel;
    indent();
    out << "}\n";
}

// Cases never fall through; the first equal case wins.
void Generator::visitSwitchStatement(const SwitchStatement* statement) {
    markStatementLine(statement);
    indent();
    // The outer braces confine _switch_val, so switches that follow each other or nest can each
    // declare it.
    out << "{\n";
    ++indentLevel;
    indent();
    // The subject is evaluated once, and every case compares with this stored value.
    out << "const std::any _switch_val = " << anyText(statement->subject.get()) << ";\n";
    for (std::size_t i = 0; i < statement->cases.size(); ++i) {
        const CaseBlock& c = statement->cases[i];
        indent();
        // Case values are evaluated in order, and only until one matches. As this is an if chain
        // and not a C++ switch, a break in a case body acts on the loop around it.
        out << (i == 0 ? "if (" : "else if (") << "fn_compare_any(_switch_val, " << anyText(c.value.get())
            << ", _UlvexCompare::EQ)) {\n";
        writeNestedBlock(c.body.get());
        indent();
        out << "}\n";
    }
    if (statement->defaultBlock) {
        indent();
        // Without cases there is no "if" for an "else" to follow, so the default body gets plain
        // braces and always runs.
        out << (statement->cases.empty() ? "{\n" : "else {\n");
        writeNestedBlock(statement->defaultBlock.get());
        indent();
        out << "}\n";
    }
    --indentLevel;
    indent();
    out << "}\n";
}
