// What the widget and page code needs of the code generator, and nothing
// more: the output the emitted code goes to, the expression translator (an
// expression or a statement of the program as C++ text), the error reporter,
// two look-ups, and what one generator pass keeps for the web code.
//
// The generator provides it (GeneratorContext, generator/generator.h); the
// code in widgets/ and pages/ sees the generator only through it.
#ifndef KELA_WIDGETS_CONTEXT_H
#define KELA_WIDGETS_CONTEXT_H

#include <map>
#include <ostream>
#include <string>

struct Expression;
struct Statement;
struct WidgetNode;

class WidgetContext {
public:
    explicit WidgetContext(std::ostream& out) : out(out) {}
    virtual ~WidgetContext() = default;
    WidgetContext(const WidgetContext&) = delete;
    WidgetContext& operator=(const WidgetContext&) = delete;

    // Where the emitted code goes: the generator's output, at the place it
    // has reached.
    std::ostream& out;

    // ---- the expression translator

    // The C++ text of an expression's value as a std::any.
    virtual std::string anyText(const Expression* expression) = 0;
    // ... as a std::string; a value known to be a text is not boxed.
    virtual std::string stringText(const Expression* expression) = 0;
    // ... as a std::string when it is known to be a text (`isText`), else as
    // a std::any.
    virtual std::string valueText(const Expression* expression, bool& isText) {
        isText = true;
        return stringText(expression);
    }
    // ... as a C++ bool: the value's truth.
    virtual std::string conditionText(const Expression* expression) = 0;
    // Writes a statement of the program to `out`, as the generator writes
    // it wherever it stands.
    virtual void writeStatement(const Statement* statement) = 0;

    // ---- look-ups

    // The C++ text of a program-wide variable's entry (a std::any lvalue).
    virtual std::string globalEntry(const std::string& name) = 0;
    // The line an error at `expression` is reported at: its own, else that
    // of the statement being translated.
    virtual int lineOf(const Expression* expression) const = 0;

    // ---- errors

    // Throws a catalogue error at a source line (a CatalogueError).
    [[noreturn]] virtual void பிழை(const std::string& code, int line, const std::string& extra) = 0;

    // ---- what one generator pass keeps for the web code

    // Each widget node's identity for its statics and animation state,
    // numbered in order of first use (widgets::identity).
    std::map<const WidgetNode*, unsigned long long> widgetIdentities;
    // Each expression a widget shows as text, numbered in order of first use
    // for the prelude's kept values (ulvex_shown).
    std::map<const Expression*, unsigned> shownPlaces;
    // Numbers the page blocks with a background video (pages/).
    int videoPageCount = 0;
    // Where the program's files are read from (pages/named_files.h).
    std::string programFolder = ".";
};

#endif  // KELA_WIDGETS_CONTEXT_H
