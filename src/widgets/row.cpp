// The row: children side by side from left to right. Like the column, the
// frame code measures its children's drawn sizes, sizes the row, shares the
// remaining width among flexible children, places each child vertically by
// the row's alignment, and optionally scrolls sideways as a viewport. It
// hands nothing back to its parent.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {

enum class Vertical { Top, Centre, Bottom };

Vertical verticalRule(சீரமைப்பு_வகை alignment) {
    switch (alignment) {
        case சீரமைப்பு_வகை::CENTER_LEFT:
        case சீரமைப்பு_வகை::CENTER:
        case சீரமைப்பு_வகை::CENTER_RIGHT:
            return Vertical::Centre;
        case சீரமைப்பு_வகை::BOTTOM_LEFT:
        case சீரமைப்பு_வகை::BOTTOM_CENTER:
        case சீரமைப்பு_வகை::BOTTOM_RIGHT:
            return Vertical::Bottom;
        default:
            return Vertical::Top;
    }
}

bool takesFlex(const std::string& kind) {
    return kind == word::kExpanded || kind == word::kSpacer || kind == word::kFlexible;
}

}  // namespace

void rowWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const LineMeasure line = measureLine(g, node, false);
    const std::vector<const WidgetNode*>& children = line.children;
    const NumberLiteral* gapNumber = line.gapNumber;
    int totalFlex = line.totalFlex;
    const bool isRootX = isLiteralPosition(x);
    auto* scrollFlag = as<BooleanLiteral>(property(node, word::kScrollBar));
    const bool scrolls = scrollFlag != nullptr && scrollFlag->value == "மெய்";
    const std::string scroll = "scrollX_" + std::to_string(identity(g, node));
    const std::pair<float, float> align = getAlignmentCoords(node->alignment);
    const Vertical vertical = verticalRule(node->alignment);
    const std::string spacerReference = "(forcedW > 0.0f ? forcedW : containerW)";
    const std::string count = std::to_string(children.size());

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float rowX = " << x << ";\n";
    out << "        float rowY = " << y << ";\n";
    out << "        float spacing = 0;\n";
    if (gapNumber != nullptr) out << "        spacing = " << integerDigits(g, gapNumber) << ";\n";
    emitChildWidths(g, children);
    // As wide as its children drawn side by side, a gap between each two.
    // A child that takes no room this frame takes no gap either.
    out << "        float naturalW = "
        << (children.empty() ? std::string("0.0f") : "ulvex_stacked(childWidths, " + count + ", spacing)") << ";\n";
    out << "        float containerW = forcedW > 0.0f ? forcedW : naturalW;\n";
    emitLayoutSize(g, node, true, isRootX);
    emitChildHeights(g, children);
    out << "        float containerH = forcedH > 0.0f ? forcedH : "
        << (children.empty() ? std::string("0.0f") : "ulvex_tallest(childHeights, " + count + ")") << ";\n";
    emitLayoutSize(g, node, false, isRootX);
    out << "        float rowH = containerH;\n";
    if (scrolls) {
        // The viewport ends at the window's edge, however wide the row.
        out << "        float rowW = winWidth - rowX;\n";
        out << "        if (rowW < 0.0f) rowW = 0.0f;\n";
        out << "        static float " << scroll << " = 0;\n";
        out << "        float contentW = naturalW + 150.0f;\n";
        out << "        if (contentW < rowW) contentW = rowW;\n";
        out << "        ulvex_scroll_view(" << scroll << ", 'x', rowX, rowY, rowW, rowH, contentW);\n";
        emitClipTo(g, "rowX", "rowY", "rowW", "rowH");
    } else {
        out << "        float rowW = containerW;\n";
    }
    out << "        (void)rowW;\n";
    out << "        (void)rowH;\n";
    out << "        float alignX = " << unitText(align.first) << ";\n";
    // The children that take no share, and the gaps between those that
    // take room.
    out << "        float fixedWidthSum = 0.0f;\n";
    out << "        int roomCount = 0;\n";
    out << "        float totalFlex = " << totalFlex << ".0f;\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        const std::string room = "childWidths[" + std::to_string(i) + "]";
        if (child->kind == word::kGap) {
            const std::string width = sizeText(g, property(child, word::kWidth), spacerReference);
            if (!width.empty()) out << "        fixedWidthSum += " << width << ";\n";
            out << "        roomCount += 1;\n";
        } else if (!takesFlex(child->kind)) {
            out << "        if (" << room << " >= 0.0f) { fixedWidthSum += " << room << "; roomCount += 1; }\n";
        } else {
            out << "        roomCount += 1;\n";
        }
    });
    out << "        if (roomCount > 1) fixedWidthSum += (roomCount - 1) * spacing;\n";
    out << "        float remainingW = containerW - fixedWidthSum;\n";
    out << "        if (remainingW < 0.0f) remainingW = 0.0f;\n";
    out << "        float unitFlexW = totalFlex > 0.0f ? remainingW / totalFlex : 0.0f;\n";
    out << "        (void)unitFlexW;\n";
    out << "        float usedW = totalFlex > 0.0f ? containerW : fixedWidthSum;\n";
    out << "        float startX = rowX + (containerW - usedW) * (1.0f + alignX) / 2.0f;\n";
    out << "        float currentX = startX" << (scrolls ? " - " + scroll : std::string()) << ";\n";

    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        const std::string inner = "            ";
        out << "        {\n";
        out << inner << "float childH_val = childHeights[" << i << "];\n";
        out << inner << "(void)childH_val;\n";
        // A child that moves the y text it is given moves only this local.
        switch (vertical) {
            case Vertical::Top:
                out << inner << "float finalChildY = rowY;\n";
                break;
            case Vertical::Centre:
                out << inner << "float finalChildY = rowY + (containerH - childH_val) / 2.0f;\n";
                break;
            case Vertical::Bottom:
                out << inner << "float finalChildY = rowY + (containerH - childH_val);\n";
                break;
        }
        out << inner << "(void)finalChildY;\n";
        if (child->kind == word::kSpacer) {
            out << inner << "float current_wW = unitFlexW;\n";
            out << inner << "currentX += current_wW + spacing;\n";
        } else if (child->kind == word::kGap) {
            out << inner << "float current_wW = 0;\n";
            const std::string width = sizeText(g, property(child, word::kWidth), spacerReference);
            if (!width.empty()) out << inner << "current_wW = " << width << ";\n";
            out << inner << "currentX += current_wW + spacing;\n";
        } else if (child->kind == word::kExpanded || child->kind == word::kFlexible) {
            const std::string share = child->kind == word::kFlexible
                                          ? "unitFlexW * " + std::to_string(flexOf(child))
                                          : std::string("unitFlexW");
            out << inner << "float current_wW = " << share << ";\n";
            emitChildWithSize(g, child, "currentX", "finalChildY", "current_wW", "-1.0f", inner);
            out << inner << "currentX += current_wW + spacing;\n";
        } else {
            out << inner << "float current_wW = childWidths[" << i << "];\n";
            emitChildWithSize(g, child, "currentX", "finalChildY", "-1.0f", "-1.0f", inner);
            // Always while it takes room, also for a width of 0.
            out << inner << "if (current_wW >= 0.0f) currentX += current_wW + spacing;\n";
        }
        out << "        }\n";
    });

    if (scrolls) {
        emitClipRestore(g);
        out << "        ulvex_scroll_bar(" << scroll << ", 'x', rowX, rowY, rowW, rowH, contentW);\n";
    }
    out << kCloseBlock;
}

const KindDescription kRowKind = {
    word::kRow, nullptr,
    {{word::kWidth, SettingValue::WholeNumber}, {word::kHeight, SettingValue::WholeNumber},
     {word::kSpacing, SettingValue::WholeNumber}, {word::kScrollBar}},
    0, 0,
    [](const KindDescription&, const WidgetNode& w) { return metric::childrenInLine(w, calculateWidgetWidth); },
    metric::tallestChild, drawnRowWidth, drawnRowHeight, rowWidget,
};

}  // namespace widgets
