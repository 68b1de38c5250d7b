// The column: children one under another. The frame code measures the
// children's drawn sizes, sizes the column, shares the remaining height among
// flexible children, aligns them where they fit, scrolls as a viewport when
// it is told to or is the page's root, and hands its bottom edge back to its
// parent.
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

// When the column needs its children's widths, measured every frame: a
// column that places them at its start reads them only for its own width,
// which a width of its own, the window's (at the root) or an imposed one
// settles without them.
std::string widthsCondition(WidgetContext& g, const WidgetNode* node, float alignX, bool isRoot) {
    if (alignX != -1.0f) return "";
    float width = 0;
    bool present = false;
    if (explicitSize(g, node, word::kStyleWidth, word::kWidth, width, present)) return "false";
    return isRoot && !present ? "false" : "forcedW <= 0.0f";
}

// A child that takes its own room: placed across (a column that places its
// children at its start places them at its edge) and passed by the column's
// line, and drawn only near the clip when all it does is draw.
void emitPlainChild(WidgetContext& g, const WidgetNode* child, std::size_t i, bool atStart) {
    const std::string index = std::to_string(i);
    g.out << (onlyDraws(child) ? "        if (line.shows(" + index + ")) {\n" : std::string("        {\n"));
    if (!atStart) g.out << "            float childX = line.childX(" << index << ");\n";
    emitWidget(g, child, atStart ? "colX" : "childX", "currentY");
    g.out << "        }\n";
    g.out << "        line.pass(" << index << ");\n";
}

}  // namespace

void columnWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const LineMeasure line = measureLine(g, node, true);
    const std::vector<const WidgetNode*>& children = line.children;
    const NumberLiteral* gapNumber = line.gapNumber;
    int totalFlex = line.totalFlex;
    const bool isRootX = isLiteralPosition(x);
    const bool isRootY = isLiteralPosition(y);
    auto* scrollFlag = as<BooleanLiteral>(property(node, word::kScrollBar));
    // The column at the page's corner is the page: what does not fit in the
    // window scrolls, as a column that scrolls does.
    const bool told = scrollFlag != nullptr && scrollFlag->value == "மெய்";
    const bool page = !told && isRootX && isRootY;
    const bool scrolls = told || page;
    const std::string scroll = "scrollY_" + std::to_string(identity(g, node));
    const std::pair<float, float> align = getAlignmentCoords(node->alignment);

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float colX = " << x << ";\n";
    out << "        float colY = " << y << ";\n";
    emitChildWidths(g, children, widthsCondition(g, node, align.first, isRootX));
    // As wide as its widest child.
    out << "        float naturalW = 0.0f;\n";
    if (!children.empty()) out << "        for (float childWidth : childWidths) naturalW = std::max(naturalW, childWidth);\n";
    out << "        float containerW = forcedW > 0.0f ? forcedW : naturalW;\n";
    emitLayoutSize(g, node, true, isRootX);
    out << "        containerW = responsiveW(containerW, winWidth, 0.0f);\n";
    out << "        float spacing = 0;\n";
    if (gapNumber != nullptr) out << "        spacing = " << integerDigits(g, gapNumber) << ";\n";
    emitChildHeights(g, children);
    out << "        float stackedH = " << stackedHeights(children, "spacing") << ";\n";
    out << "        float containerH = forcedH > 0.0f ? forcedH : stackedH;\n";
    emitLayoutSize(g, node, false, isRootX);
    out << "        float colW = containerW;\n";
    if (scrolls) {
        // The viewport is as tall as the column, never past the window's
        // edge, however tall its children.
        out << "        float colH = std::min(containerH, winHeight - colY);\n";
        out << "        if (colH < 0.0f) colH = 0.0f;\n";
        out << "        static float " << scroll << " = 0;\n";
        if (told) {
            out << "        float contentH = stackedH;\n";
            out << "        if (contentH < colH) contentH = colH;\n";
            out << "        ulvex_scroll_view(" << scroll << ", 'y', colX, colY, colW, colH, contentH);\n";
        }
        emitClipTo(g, "colX", "colY", "colW", "colH");
    } else {
        out << "        float colH = containerH;\n";
    }
    out << "        (void)colW;\n";
    out << "        (void)colH;\n";
    out << "        float alignX = " << unitText(align.first) << ";\n";
    out << "        float alignY = " << unitText(align.second) << ";\n";
    out << "        (void)alignX;\n";
    out << "        float totalContentH = stackedH;\n";
    // Aligned only where it fits: what does not starts at the top, where
    // the view's first offset shows it.
    out << "        float startY = colY + std::max(0.0f, containerH - totalContentH) * (1.0f + alignY) / 2.0f;\n";
    out << "        float currentY = startY" << (scrolls ? " - " + scroll : std::string()) << ";\n";
    if (!children.empty()) {
        out << "        UlvexColumnLine line{colX, containerW, alignX, currentY, spacing, childWidths, childHeights};\n";
    }
    out << "        float totalFlex = " << totalFlex << ".0f;\n";
    // The room the children that take no share take, with a gap after
    // each; the spacers' heights the program writes, every frame.
    out << "        float fixedHeightSum = 0.0f;\n";
    std::vector<const WidgetNode*> spacers;
    if (totalFlex > 0) {
        emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
            if (child->kind == word::kGap) {
                spacers.push_back(child);
            } else if (child->kind != word::kExpanded && child->kind != word::kSpacer && child->kind != word::kFlexible) {
                out << "        if (childHeights[" << i << "] >= 0.0f) fixedHeightSum += childHeights[" << i
                    << "] + spacing;\n";
            }
        });
    }
    emitChildrenGrouped(g, spacers, [&](const WidgetNode* spacer) {
        const std::string height = sizeText(g, property(spacer, word::kHeight), "containerH");
        if (!height.empty()) out << "        fixedHeightSum += " << height << " + spacing;\n";
    });
    out << "        float remainingH = containerH - fixedHeightSum;\n";
    out << "        if (remainingH < 0.0f) remainingH = 0.0f;\n";
    out << "        float unitFlexH = totalFlex > 0.0f ? remainingH / totalFlex : 0.0f;\n";
    out << "        (void)unitFlexH;\n";
    // The children size themselves: one pair of names hides the column's
    // imposed size from all of them (a child that imposes one on its own
    // children gives it back).
    out << "        const float imposedH = forcedH;\n";
    out << "        (void)imposedH;\n";
    out << "        float forcedW = -1.0f, forcedH = -1.0f;\n";
    out << "        (void)forcedW; (void)forcedH;\n";

    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        if (child->kind == word::kAnimation) return;
        const bool plain = child->kind != word::kGap && child->kind != word::kSpacer &&
                           child->kind != word::kExpanded && child->kind != word::kFlexible &&
                           !movesParentCursor(child->kind);
        if (plain) {
            emitPlainChild(g, child, i, align.first == -1.0f);
            return;
        }
        const std::string inner = "            ";
        const std::string room = "childHeights[" + std::to_string(i) + "]";
        if (child->kind == word::kSpacer) {
            out << "        currentY += unitFlexH + spacing;\n";
            return;
        }
        out << "        {\n";
        if (child->kind == word::kGap) {
            out << inner << "float current_hH = 0;\n";
            const std::string height =
                sizeText(g, property(child, word::kHeight), "(imposedH > 0.0f ? imposedH : containerH)");
            if (!height.empty()) out << inner << "current_hH = " << height << ";\n";
            out << inner << "currentY += current_hH + spacing;\n";
            out << "        }\n";
            return;
        }
        out << inner << "float childX = line.childX(" << i << ");\n";
        if (child->kind == word::kExpanded || child->kind == word::kFlexible) {
            const std::string share =
                child->kind == word::kFlexible ? "unitFlexH * " + std::to_string(flexOf(child)) : std::string("unitFlexH");
            emitChildWithSize(g, child, "childX", "currentY", "-1.0f", share, inner);
            out << inner << "currentY += " << share << " + spacing;\n";
        } else if (movesParentCursor(child->kind)) {
            // The child moves the cursor itself, past the box it draws.
            out << inner << "float writtenBackY = currentY;\n";
            if (child->kind == word::kTabBar) {
                // A tab bar spans the column, whatever its alignment.
                emitChildWithSize(g, child, "colX", "writtenBackY", "containerW", "-1.0f", inner);
            } else {
                emitChildWithSize(g, child, "childX", "writtenBackY", "-1.0f", "-1.0f", inner);
            }
            out << inner << "if (" << room << " >= 0.0f) currentY = writtenBackY + spacing;\n";
        }
        out << "        }\n";
    });

    if (scrolls) emitClipRestore(g);
    if (told) out << "        ulvex_scroll_bar(" << scroll << ", 'y', colX, colY, colW, colH, contentH);\n";
    // The page scrolls over what its children took this frame (a list view
    // takes less than it is measured at: it ends at the window's edge).
    if (page) out << "        ulvex_page_scroll(" << scroll << ", colX, colY, colW, colH, currentY + " << scroll << " - startY);\n";
    if (!isRootY) out << "        " << y << " = colY + colH;\n";
    out << kCloseBlock;
}

const KindDescription kColumnKind = {
    word::kColumn, nullptr,
    {{word::kWidth, SettingValue::WholeNumber}, {word::kHeight, SettingValue::WholeNumber},
     {word::kSpacing, SettingValue::WholeNumber}, {word::kScrollBar}},
    0, 0, metric::widestChild,
    [](const KindDescription&, const WidgetNode& w) { return metric::childrenInLine(w, calculateWidgetHeight); },
    drawnColumnWidth, drawnColumnHeight, columnWidget, KindPlacement::MovesParentCursor,
};

}  // namespace widgets
