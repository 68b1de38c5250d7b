// The list tile: one clickable row, a rounded rectangle that darkens under
// the pointer, with up to four widgets in fixed slots (leading, title,
// subtitle, trailing). The slots are widgets written as property values. The
// title and the subtitle are lines placed by the heights they are drawn at,
// one under the other and together in the tile's middle; without a written
// height the tile grows to hold them.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"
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

struct SlotSize {
    std::string width;
    std::string height;
};

SlotSize slotSize(WidgetContext& g, const WidgetNode* slot) {
    return SlotSize{to_fstr(withSizeReport(g, [&] { return calculateWidgetWidth(slot); })),
                    to_fstr(withSizeReport(g, [&] { return calculateWidgetHeight(slot); }))};
}

// The title's and the subtitle's drawn heights, "0.0f" for an empty slot.
std::string lineHeight(WidgetContext& g, const WidgetNode* slot) {
    return slot == nullptr ? std::string("0.0f") : drawnHeight(g, slot);
}

// The slot's widget at the tile's position variables. It sizes itself: a
// size imposed on the tile by its parent is not the slot's.
void emitSlot(WidgetContext& g, const WidgetNode* slot, const std::string& x, const std::string& y) {
    emitChildWithSize(g, slot, x, y, "-1.0f", "-1.0f", "            ");
}

}  // namespace

std::string listTileHeight(WidgetContext& g, const WidgetNode* node) {
    const std::string written = literalFloat(g, node, word::kHeight, "");
    if (!written.empty()) return written;
    const WidgetNode* title = slotWidget(node, word::kTitle);
    const WidgetNode* subtitle = slotWidget(node, word::kSubtitle);
    const char* byDefault = node->properties.count(word::kSubtitle) ? "72.0f" : "56.0f";
    if (title == nullptr && subtitle == nullptr) return byDefault;
    return std::string("ulvex_tile_height(") + byDefault + ", ulvex_tile_lines(" + lineHeight(g, title) + ", " +
           lineHeight(g, subtitle) + "))";
}

void listTileWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::string backgroundText = "#FFFFFF";
    bool isHex = true;
    if (!colourText(property(node, word::kBackground), backgroundText, isHex)) backgroundText = "#FFFFFF";
    const UlvexColor background = colourOf(g, backgroundText);
    const WidgetNode* leading = slotWidget(node, word::kLeading);
    const WidgetNode* title = slotWidget(node, word::kTitle);
    const WidgetNode* subtitle = slotWidget(node, word::kSubtitle);
    const WidgetNode* trailing = slotWidget(node, word::kBackgroundWidget);

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float ltX = floorf(" << x << ");\n";
    out << "        float ltY = floorf(" << y << ");\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    const std::string width = unitText(kListTileKind.boxWidth);
    out << "        float ltW = " << literalFloat(g, node, word::kWidth, width.c_str()) << ";\n";
    out << "        float ltH = " << listTileHeight(g, node) << ";\n";
    const std::string radius = unitText(settingDefault(kListTileKind, word::kCornerRadius));
    out << "        float ltR = " << literalFloat(g, node, word::kCornerRadius, radius.c_str()) << ";\n";
    out << "        ltW = responsiveW(ltW, winWidth, 0.0f);\n";
    out << "        float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "        float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    out << "        bool isHover = mx >= ltX && mx <= ltX + ltW && my >= ltY && my <= ltY + ltH && "
           "(!g_block_background_clicks || g_inside_overlay);\n";
    out << "        int r = " << channel(background.r) << ", g = " << channel(background.g) << ", b = "
        << channel(background.b) << ";\n";
    out << "        if (isHover) {\n";
    out << "            EM_ASM(document.body.style.cursor = 'pointer');\n";
    out << "            r = r - 10 < 0 ? 0 : r - 10;\n";
    out << "            g = g - 10 < 0 ? 0 : g - 10;\n";
    out << "            b = b - 10 < 0 ? 0 : b - 10;\n";
    const Expression* handler = property(node, word::kOnPress);
    if (handler != nullptr || !node->onPressStatements.empty()) {
        out << "            if (g_mouseClicked) {\n";
        emitHandler(g, node, handler, "பட்டியல் உருப்படி செயல் பிழை", "                ");
        out << "            }\n";
    }
    out << "        }\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, ltX, ltY, ltW, ltH, ltR);\n";
    out << "        nvgFillColor(vg, nvgRGBA(r, g, b, " << channel(background.a) << "));\n";
    out << "        nvgFill(vg);\n";
    out << "        float currentContentX = ltX + 16.0f;\n";
    if (leading != nullptr) {
        const SlotSize size = slotSize(g, leading);
        out << "        {\n";
        out << "            float leadY = ltY + floorf((ltH - " << size.height << ") / 2.0f);\n";
        emitSlot(g, leading, "currentContentX", "leadY");
        out << "            currentContentX += " << size.width << " + 12.0f;\n";
        out << "        }\n";
    }
    if (title != nullptr || subtitle != nullptr) {
        out << "        {\n";
        out << "            float titleH = " << lineHeight(g, title) << ";\n";
        out << "            float lineY = ltY + (ltH - ulvex_tile_lines(titleH, " << lineHeight(g, subtitle)
            << ")) / 2.0f;\n";
        if (title != nullptr) {
            out << "            {\n";
            emitSlot(g, title, "currentContentX", "lineY");
            out << "            }\n";
        }
        if (subtitle != nullptr) {
            out << "            lineY += titleH" << (title != nullptr ? " + 4.0f" : "") << ";\n";
            emitSlot(g, subtitle, "currentContentX", "lineY");
        }
        out << "        }\n";
    }
    if (trailing != nullptr) {
        const SlotSize size = slotSize(g, trailing);
        out << "        {\n";
        out << "            float trailX = ltX + ltW - " << size.width << " - 16.0f;\n";
        out << "            float trailY = ltY + floorf((ltH - " << size.height << ") / 2.0f);\n";
        emitSlot(g, trailing, "trailX", "trailY");
        out << "        }\n";
    }
    out << kCloseBlock;
}

// It fills its list: only a whole number narrows it. A subtitle is a second
// line of text.
const KindDescription kListTileKind = {
    word::kListTile, nullptr,
    {{word::kWidth, SettingValue::WholeNumber}, {word::kHeight}, {word::kTitle}, {word::kSubtitle}, {word::kLeading},
     {word::kBackgroundWidget}, {word::kBackground}, {word::kCornerRadius, SettingValue::WholeNumber, 8},
     {word::kOnPress}},
    200, 56,
    [](const KindDescription& kind, const WidgetNode& w) {
        return metric::lookupInteger(w, {word::kWidth}).value_or(kind.boxWidth);
    },
    [](const KindDescription& kind, const WidgetNode& w) {
        if (std::optional<float> height = metric::lookupSize(w, {word::kHeight})) return *height;
        return w.properties.count(word::kSubtitle) ? 72.0f : kind.boxHeight;
    },
    nullptr, drawnListTileHeight, listTileWidget,
};

}  // namespace widgets
