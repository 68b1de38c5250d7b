// Web programs for the widget tests: a body of widgets wrapped into one web
// app, its translation, the code of render_frame alone, and a compile check
// of whole units with the Emscripten compiler and the tool folder's headers.
#ifndef KELA_TEST_WIDGET_UNITS_H
#define KELA_TEST_WIDGET_UNITS_H

#include <string>
#include <vector>

// A web app whose body is `body` (indented as given) and whose definitions
// are `logic`.
std::string widgetApp(const std::string& body, const std::string& logic = "");

// The translation of widgetApp(body, logic).
std::string widgetUnit(const std::string& body, const std::string& logic = "");

// The text of render_frame from its head up to main, which carries the
// program's source text for the error box.
std::string frameCode(const std::string& unit);

std::size_t countOf(const std::string& text, const std::string& part);

// The fields of the first `static const TYPE name = {...};` in `code`, as
// written: one text per top-level field of the initialiser, a nested brace
// kept whole ("{1, 2, 3}"); empty when there is none.
std::vector<std::string> settingsOf(const std::string& code, const std::string& type);

// Compiles every unit with em++ -fsyntax-only, side by side; the names of
// the units that fail, with the compiler's first lines for each.
std::string failingUnits(const std::vector<std::pair<std::string, std::string>>& namedUnits);

#endif  // KELA_TEST_WIDGET_UNITS_H
