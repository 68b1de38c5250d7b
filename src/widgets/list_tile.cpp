// The list tile: one clickable row, a rounded rectangle that darkens under
// the pointer, with up to four widgets in fixed slots (leading, title,
// subtitle, trailing). The slots are widgets written as property values. The
// title and the subtitle are lines placed by the heights they are drawn at,
// one under the other and together in the tile's middle; without a written
// height the tile grows to hold them.
#include <string>
#include <vector>

#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "runtime/web/kind_tiles.h"
#include "widgets/drawn_height.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"
#include "widgets/strip.h"
#include "widgets/toggles.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// A number property as a float literal, or `fallback`.
std::string literalFloat(WidgetContext& g, const WidgetNode* node, const char* word, const char* fallback) {
    auto* number = as<NumberLiteral>(property(node, word));
    return number ? integerDigits(g, number) + ".0f" : fallback;
}

// A slot's widget; a slot that holds anything else is left empty.
const WidgetNode* slotWidget(const WidgetNode* node, const char* word) { return widgetOf(property(node, word)); }

// The runtime's defaults, which a tile's settings replace.
constexpr UlvexTileStyle kBase{};

// An empty slot as a settings field: "{-1, 0}".
std::string emptySlot() {
    return "{" + std::to_string(static_cast<int>(kBase.lead[0])) + ", " +
           std::to_string(static_cast<int>(kBase.lead[1])) + "}";
}

// The least height of a tile that its lines do not make taller.
std::string defaultHeight(const WidgetNode* node) {
    return unitText(node->properties.count(word::kSubtitle) ? kUlvexTileSubtitledHeight : kBase.h);
}

// A slot's widget's width and height as measured while generating, as a
// settings field; an empty slot's for none.
std::string slotSize(WidgetContext& g, const WidgetNode* slot) {
    if (slot == nullptr) return emptySlot();
    return "{" + to_fstr(withSizeReport(g, [&] { return calculateWidgetWidth(slot); })) + ", " +
           to_fstr(withSizeReport(g, [&] { return calculateWidgetHeight(slot); })) + "}";
}

// The title's and the subtitle's drawn heights, "0.0f" for an empty slot.
std::string lineHeight(WidgetContext& g, const WidgetNode* slot) {
    return slot == nullptr ? std::string("0.0f") : drawnHeight(g, slot);
}

}  // namespace

std::string listTileHeight(WidgetContext& g, const WidgetNode* node) {
    const std::string written = literalFloat(g, node, word::kHeight, "");
    if (!written.empty()) return written;
    const WidgetNode* title = slotWidget(node, word::kTitle);
    const WidgetNode* subtitle = slotWidget(node, word::kSubtitle);
    const std::string byDefault = defaultHeight(node);
    if (title == nullptr && subtitle == nullptr) return byDefault;
    return "ulvex_tile_height(" + byDefault + ", ulvex_tile_lines(" + lineHeight(g, title) + ", " +
           lineHeight(g, subtitle) + "))";
}

void listTileWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::string backgroundText;
    bool isHex = true;
    Channels background = channelsOf(kBase.fill);
    if (colourText(property(node, word::kBackground), backgroundText, isHex)) {
        background = channelsOf(colourOf(g, backgroundText));
    }
    const WidgetNode* slots[] = {slotWidget(node, word::kLeading), slotWidget(node, word::kTitle),
                                 slotWidget(node, word::kSubtitle), slotWidget(node, word::kBackgroundWidget)};
    const WidgetNode* title = slots[1];
    const WidgetNode* subtitle = slots[2];

    const std::string width = unitText(kListTileKind.boxWidth);
    const std::string written = literalFloat(g, node, word::kWidth, width.c_str());
    const std::string height = literalFloat(g, node, word::kHeight, "");
    const std::string radius = unitText(settingDefault(kListTileKind, word::kCornerRadius));
    // Each field beside the runtime's default of it, in the struct's order.
    const std::string baseH = unitText(kBase.h), baseRadius = unitText(kBase.radius),
                      baseFill = channelsText(channelsOf(kBase.fill)), baseSlot = emptySlot();
    const std::vector<SettingsField> fields = {
        {written, width.c_str()},
        {height.empty() ? defaultHeight(node) : height, baseH.c_str()},
        {height.empty() ? "true" : "false", kBase.grows ? "true" : "false"},
        {literalFloat(g, node, word::kCornerRadius, radius.c_str()), baseRadius.c_str()},
        {channelsText(background), baseFill.c_str()},
        {title != nullptr ? "true" : "false", kBase.title ? "true" : "false"},
        {slotSize(g, slots[0]), baseSlot.c_str()},
        {slotSize(g, slots[3]), baseSlot.c_str()},
    };
    std::string lines;
    if (title != nullptr || subtitle != nullptr) lines = ", " + lineHeight(g, title) + ", " + lineHeight(g, subtitle);

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexTileStyle kTile = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        UlvexTile tile = ulvex_tile_place(kTile, " << x << ", " << y << lines << ");\n";
    const Expression* handler = property(node, word::kOnPress);
    if (hasHandler(node, handler)) {
        out << "        if (tile.clicked) {\n";
        emitHandler(g, node, handler, "பட்டியல் உருப்படி செயல் பிழை", "            ");
        out << "        }\n";
    }
    out << "        ulvex_tile_draw(kTile, tile);\n";
    // The slots size themselves: a size imposed on the tile by its parent
    // is not theirs.
    if (slots[0] || title || subtitle || slots[3]) out << "        float forcedW = -1.0f, forcedH = -1.0f;\n";
    const char* const places[][2] = {
        {"tile.leadX", "tile.leadY"}, {"tile.textX", "tile.titleY"}, {"tile.textX", "tile.subtitleY"},
        {"tile.trailX", "tile.trailY"}};
    for (int i = 0; i < 4; ++i) {
        if (slots[i] != nullptr) emitWidget(g, slots[i], places[i][0], places[i][1]);
    }
    out << kCloseBlock;
}

// It fills its list: only a whole number narrows it. A subtitle is a second
// line of text.
const KindDescription kListTileKind = {
    word::kListTile, nullptr,
    {{word::kWidth, SettingValue::WholeNumber}, {word::kHeight}, {word::kTitle}, {word::kSubtitle}, {word::kLeading},
     {word::kBackgroundWidget}, {word::kBackground}, {word::kCornerRadius, SettingValue::WholeNumber, kBase.radius},
     {word::kOnPress}},
    kBase.w, kBase.h,
    [](const KindDescription& kind, const WidgetNode& w) {
        return metric::lookupInteger(w, {word::kWidth}).value_or(kind.boxWidth);
    },
    [](const KindDescription& kind, const WidgetNode& w) {
        if (std::optional<float> height = metric::lookupSize(w, {word::kHeight})) return *height;
        return w.properties.count(word::kSubtitle) ? kUlvexTileSubtitledHeight : kind.boxHeight;
    },
    nullptr, drawnListTileHeight, listTileWidget,
};

}  // namespace widgets
