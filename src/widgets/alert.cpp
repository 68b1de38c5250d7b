// The alert: a modal box centred in the window with a soft shadow, drawn
// above everything else while the page behind it is dimmed and deaf. Its
// whole code is queued as an overlay: nothing of it runs in the main pass.
// Its children are laid into the box, each from the box's top left corner.
// Its corner, shadow and colour are settled while generating; the dimming,
// the box and its clip are the prelude's.
#include "parser/widget_words.h"
#include "runtime/web/kind_alert.h"
#include "widgets/drawn_height.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/toggles.h"
#include "widgets/widgets.h"

namespace widgets {

void alertWidget(WidgetContext& g, const WidgetNode* node, const std::string&, const std::string&) {
    auto* radius = as<NumberLiteral>(property(node, word::kStyleCornerRadius));
    auto* shadow = as<NumberLiteral>(property(node, word::kStyleShadow));
    // Each field beside the runtime's default of it, in the struct's order.
    const UlvexAlertStyle base;
    const std::string baseRadius = unitText(base.radius), baseShadow = unitText(base.shadow),
                      baseFill = rgbText(channelsOf(base.fill));
    // The box is always opaque, whatever alpha its colour names.
    std::string background;
    bool isHex = true;
    Channels fill = channelsOf(base.fill);
    if (colourText(firstPresent(node, word::kStyleBackground, word::kBackground), background, isHex)) {
        fill = channelsOf(colourOf(g, background));
    }
    const std::vector<SettingsField> fields = {
        {radius ? integerDigits(g, radius) + ".0f" : baseRadius, baseRadius.c_str()},
        {shadow ? integerDigits(g, shadow) + ".0f" : baseShadow, baseShadow.c_str()},
        {rgbText(fill), baseFill.c_str()},
    };
    const std::string box = writtenBox(g, node, kAlertKind, "winWidth", "winHeight");

    std::ostream& out = g.out;
    out << "    g_overlays.push_back([=]() mutable {\n";
    out << "        static const UlvexAlertStyle kAlert = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        const UlvexAlert alert = ulvex_alert(kAlert, " << box << ", winWidth, winHeight);\n";
    // A child that moves its parent's cursor (a column) moves only its own
    // spot; every child starts at the box's corner.
    for (const StatementPtr& child : node->children) {
        if (auto* widget = as<WidgetNode>(child.get())) emitSpotChild(g, widget, "ulvex_alert_spot(alert)", true, false);
    }
    out << "        ulvex_alert_close(alert);\n";
    out << "    });\n";
}

// Drawn over the page, it takes no room in its parent; the prelude places
// its box of this size until the program sizes it.
const KindDescription kAlertKind = {
    word::kAlert, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kBackground}},
    400, 280, metric::writtenWidth, metric::writtenHeight, nullptr, drawnNoHeight, alertWidget,
    KindPlacement::OverThePage,
};

}  // namespace widgets
