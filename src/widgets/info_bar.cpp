// The info bar: a fixed message in a pill-shaped bar with a soft shadow, the
// text white and centred. Unlike the snack bar it stands in the layout and
// never goes away. Its colour is settled while generating; the drawing is
// the prelude's.
#include "parser/widget_words.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/strip.h"
#include "widgets/widgets.h"

namespace widgets {

void infoBarWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::vector<SettingsField> fields;
    std::string text;
    bool isHex = false;
    // The colour's own alpha applies.
    if (colourText(firstPresent(node, word::kStyleBackground, word::kBackground), text, isHex)) {
        const UlvexColor colour = parseUlvexColor(text, isHex);
        fields.push_back({"{" + to_fstr(colour.r) + ", " + to_fstr(colour.g) + ", " + to_fstr(colour.b) + ", " +
                              to_fstr(colour.a) + "}",
                          ""});
    }
    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexInfoBarStyle kStyle = " << settingsInitialiser(fields, 0) << ";\n";
    const std::string strip = stripOf(g, node, x, y, kInfoBarKind);
    const std::string message = shownLabel(g, property(node, word::kMessage), "தகவல்", "messageText", "        ");
    out << "        ulvex_info_bar_draw(kStyle, " << strip << ", " << message << ");\n";
    out << kCloseBlock;
}

const KindDescription kInfoBarKind = {
    word::kInfoBar, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kMessage}, {word::kBackground}},
    300, 40, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, infoBarWidget,
};

}  // namespace widgets
