/*
 * Parses a short source text and hands tests the first statement in the form they need: as it
 * stands, as a widget, or as the right side of an assignment. The tree belongs to the Snippet, so
 * what it hands out by pointer or reference lives no longer than the Snippet, except a value moved
 * out by takeValue().
 */
#include "page_snippets.h"

#include <gtest/gtest.h>

#include "lexer/lexer.h"
#include "parser/parser.h"

namespace {

AssignmentExpression* assignmentOf(const Program& program) {
    if (program.statements.empty()) return nullptr;
    auto* statement = dynamic_cast<ExpressionStatement*>(program.statements.front().get());
    return statement ? dynamic_cast<AssignmentExpression*>(statement->expression.get()) : nullptr;
}

}  // namespace

Snippet::Snippet(const std::string& source) {
    Lexer lexer(source, "சோதனை.உல்வெ");
    Parser parser(lexer.tokenize(), source, "சோதனை.உல்வெ");
    program_ = parser.parse();
}

const Statement* Snippet::statement() const {
    return program_.statements.empty() ? nullptr : program_.statements.front().get();
}

WidgetNode& Snippet::widget() {
    auto* widget = dynamic_cast<WidgetNode*>(program_.statements.empty() ? nullptr : program_.statements.front().get());
    if (widget == nullptr) {
        ADD_FAILURE() << "the snippet is no widget";
        // ADD_FAILURE records the failure without leaving the function, and a reference must still
        // be returned, hence one shared empty widget.
        static WidgetNode none("", PropertyMap(), StatementList());
        return none;
    }
    return *widget;
}

const Expression* Snippet::value() const {
    AssignmentExpression* assignment = assignmentOf(program_);
    if (assignment == nullptr) ADD_FAILURE() << "the snippet is no assignment";
    return assignment ? assignment->value.get() : nullptr;
}

ExpressionPtr Snippet::takeValue() {
    AssignmentExpression* assignment = assignmentOf(program_);
    if (assignment == nullptr) ADD_FAILURE() << "the snippet is no assignment";
    // The assignment stays in the tree without its value, so a later value() gives null and
    // reports no failure.
    return assignment ? std::move(assignment->value) : nullptr;
}

Snippet valueSnippet(const std::string& value, int line) {
    return Snippet(std::string(static_cast<std::size_t>(line - 1), '\n') + "அ = " + value + "\n");
}
