// A widget built by hand for the widget tests: a node of a kind with
// properties that the language cannot write (a "style_" word no style block
// holds), generated at a position of our choosing.
#ifndef KELA_TEST_WIDGET_TREE_H
#define KELA_TEST_WIDGET_TREE_H

#include <string>
#include <utility>
#include <vector>

// (property word, value source): the value is parsed as the right side of an
// assignment ("\"#ff0000\"", "x", "௩", "2.5", "மெய்", "50%").
using HandProperties = std::vector<std::pair<std::string, std::string>>;

// The code that a childless widget of `kind` with `properties` emits at the
// position texts `x` and `y`.
std::string handBuiltCode(const std::string& kind, const HandProperties& properties, const std::string& x = "0",
                          const std::string& y = "0");

// One row of a look-up table: the hand-built widget's code must hold
// `present` and, unless it is empty, must not hold `absent`.
struct LookUpCase {
    const char* name;
    HandProperties properties;
    const char* present;
    const char* absent;
};
void expectLookUps(const std::string& kind, const std::vector<LookUpCase>& cases);

#endif  // KELA_TEST_WIDGET_TREE_H
