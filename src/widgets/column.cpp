// The column: children one under another. The frame code measures the
// children's drawn sizes, sizes the column, shares the remaining height among
// flexible children, aligns them, optionally scrolls as a viewport, and hands
// its bottom edge back to its parent.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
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
    return isRoot && !present ? "forcedW == 0.0f" : "forcedW <= 0.0f";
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
    const bool scrolls = scrollFlag != nullptr && scrollFlag->value == "மெய்";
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
        out << "        float contentH = stackedH;\n";
        out << "        if (contentH < colH) contentH = colH;\n";
        out << "        ulvex_scroll_view(" << scroll << ", 'y', colX, colY, colW, colH, contentH, true);\n";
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
    out << "        float startY = colY + (containerH - totalContentH) * (1.0f + alignY) / 2.0f;\n";
    out << "        float currentY = startY" << (scrolls ? " - " + scroll : std::string()) << ";\n";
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

    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        if (child->kind == word::kAnimation) return;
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
                sizeText(g, property(child, word::kHeight), "(forcedH > 0.0f ? forcedH : containerH)");
            if (!height.empty()) out << inner << "current_hH = " << height << ";\n";
            out << inner << "currentY += current_hH + spacing;\n";
            out << "        }\n";
            return;
        }
        out << inner << "float childX = ulvex_align_x(colX, containerW, childWidths[" << i << "], alignX);\n";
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
        } else {
            emitChildInView(g, child, room, scrolls ? "colY" : "", "colH", inner);
            out << inner << "if (" << room << " >= 0.0f) currentY += " << room << " + spacing;\n";
        }
        out << "        }\n";
    });

    if (scrolls) {
        emitClipRestore(g);
        out << "        ulvex_scroll_bar(" << scroll << ", 'y', colX, colY, colW, colH, contentH);\n";
    }
    if (!isRootY) out << "        " << y << " = colY + colH;\n";
    out << kCloseBlock;
}

}  // namespace widgets
