// Widgets and size values of the web sub-language parsed from source text,
// for the tests of sizes and metrics.
#ifndef KELA_TEST_PAGE_SNIPPETS_H
#define KELA_TEST_PAGE_SNIPPETS_H

#include <string>

#include "parser/ast.h"

// One parsed source text and the tree it owns.
class Snippet {
public:
    explicit Snippet(const std::string& source);

    const Statement* statement() const;
    // The first statement, which must be a widget (a test failure otherwise).
    WidgetNode& widget();
    // The value of a source written as "அ = <value>".
    const Expression* value() const;
    // Takes the value out of the tree, to be given to a hand-made widget.
    ExpressionPtr takeValue();

private:
    Program program_;
};

// The snippet "அ = <value>", with the value on line `line`.
Snippet valueSnippet(const std::string& value, int line = 1);

#endif  // KELA_TEST_PAGE_SNIPPETS_H
