/*
 * Fills a childless widget node with parsed property values and emits it through a generator over
 * an empty program, returning the text written. The look-up check does this afresh for each row,
 * so no row sees another's output.
 */
#include "widget_tree.h"

#include <gtest/gtest.h>

#include "generator/generator.h"
#include "widgets/widgets.h"
#include "page_snippets.h"

std::string handBuiltCode(const std::string& kind, const HandProperties& properties, const std::string& x,
                          const std::string& y) {
    WidgetNode widget(kind, PropertyMap(), StatementList());
    for (const auto& entry : properties) widget.properties[entry.first] = valueSnippet(entry.second).takeValue();
    Program program;
    Generator generator(program, {}, {}, {}, "", "t.உல்வெ");
    widgets::emitWidget(generator.widgetContext(), &widget, x, y);
    return generator.written();
}

void expectLookUps(const std::string& kind, const std::vector<LookUpCase>& cases) {
    for (const LookUpCase& c : cases) {
        const std::string code = handBuiltCode(kind, c.properties);
        EXPECT_NE(code.find(c.present), std::string::npos) << kind << ": " << c.name << "\n" << code;
        // An empty text is found in every string, so without this test such rows would fail.
        if (*c.absent) {
            EXPECT_EQ(code.find(c.absent), std::string::npos) << kind << ": " << c.name;
        }
    }
}
