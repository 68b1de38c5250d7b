// The alert: a modal box centred in the window with a soft shadow, drawn
// above everything else while the page behind it is dimmed and deaf. Its
// whole code is queued as an overlay: nothing of it runs in the main pass.
// Its children are laid into the box, each from the box's top left corner.
// Its corner, shadow and colour are settled while generating; the dimming,
// the box and its clip are the prelude's.
#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

void alertWidget(WidgetContext& g, const WidgetNode* node, const std::string&, const std::string&) {
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), "winWidth");
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), "winHeight");
    auto* radius = as<NumberLiteral>(property(node, word::kStyleCornerRadius));
    auto* shadow = as<NumberLiteral>(property(node, word::kStyleShadow));
    std::string background = "#FFFFFF";
    bool isHex = true;
    colourText(firstPresent(node, word::kStyleBackground, word::kBackground), background, isHex);
    // The box is always opaque, whatever alpha its colour names.
    const UlvexColor fill = colourOf(g, background);
    const std::vector<SettingsField> fields = {
        {radius ? integerDigits(g, radius) + ".0f" : "16.0f", "16.0f"},
        {shadow ? integerDigits(g, shadow) + ".0f" : "8.0f", "8.0f"},
        {"{" + std::to_string(channel(fill.r)) + ", " + std::to_string(channel(fill.g)) + ", " +
             std::to_string(channel(fill.b)) + "}",
         "{255, 255, 255}"},
    };

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        g_overlays.push_back([=]() mutable {\n";
    out << "        static const UlvexAlertStyle kAlert = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        UlvexAlert alert = ulvex_alert_place();\n";
    if (!width.empty()) out << "        alert.w = " << width << ";\n";
    if (!height.empty()) out << "        alert.h = " << height << ";\n";
    out << "        ulvex_alert_open(kAlert, alert, winWidth, winHeight);\n";
    // A child that moves its parent's cursor (a column) moves alertY; every
    // child still starts at the box's corner.
    for (const StatementPtr& child : node->children) {
        auto* widget = as<WidgetNode>(child.get());
        if (widget == nullptr) continue;
        out << "        {\n";
        out << "            float alertX = alert.x, alertY = alert.y;\n";
        emitChildWithSize(g, widget, "alertX", "alertY", "alert.w", "alert.h", "            ");
        out << "        }\n";
    }
    out << "        ulvex_alert_close(alert);\n";
    out << "        });\n";
    out << kCloseBlock;
}

// Drawn over the page, it takes no room in its parent. The prelude places
// its box of the same default size.
const KindDescription kAlertKind = {
    word::kAlert, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kBackground}},
    400, 280, metric::writtenWidth, metric::writtenHeight, nullptr, drawnNoHeight, alertWidget,
    KindPlacement::OverThePage,
};

}  // namespace widgets
