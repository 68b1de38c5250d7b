// The column: children one under another. Everything that can be measured is
// measured while generating; the frame code sizes the column, shares the
// remaining height among flexible children, aligns them, optionally scrolls
// as a viewport, and hands its end position back to its parent.
#include <algorithm>
#include <cstdio>
#include <vector>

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
    if (explicitSize(g, node, "style_அகலம்", "அகலம்", width, present)) return "false";
    return isRoot && !present ? "forcedW == 0.0f" : "forcedW <= 0.0f";
}

}  // namespace

void columnWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const LineMeasure line = measureLine(g, node, true);
    const std::vector<const WidgetNode*>& children = line.children;
    const NumberLiteral* gapNumber = line.gapNumber;
    float measuredH = line.along;
    int totalFlex = line.totalFlex;
    const bool isRootX = isLiteralPosition(x);
    const bool isRootY = isLiteralPosition(y);
    auto* scrollFlag = dynamic_cast<const BooleanLiteral*>(property(node, "உருளும்பட்டை"));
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
    out << "        float containerH = forcedH > 0.0f ? forcedH : " << to_fstr(measuredH) << ";\n";
    emitLayoutSize(g, node, false, isRootX);
    out << "        float colW = containerW;\n";
    if (scrolls) {
        // The viewport ends at the window's edge, however tall the column.
        out << "        float colH = winHeight - colY;\n";
        out << "        if (colH < 0.0f) colH = 0.0f;\n";
        out << "        static float " << scroll << " = 0;\n";
        out << "        float contentH = " << defaultFloat(measuredH) << ";\n";
        out << "        if (contentH < colH) contentH = colH;\n";
        out << "        {\n";
        out << "            float wheelX = (float)EM_ASM_DOUBLE({ return window.mouseX || 0; });\n";
        out << "            float wheelY = (float)EM_ASM_DOUBLE({ return window.mouseY || 0; });\n";
        out << "            if (wheelX >= colX && wheelX <= colX + colW && wheelY >= colY && wheelY <= colY + colH && "
               "!g_isHoveringH) {\n";
        out << "                " << scroll
            << " += (float)EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });\n";
        out << "            }\n";
        out << "        }\n";
        out << "        float maxScroll = contentH - colH;\n";
        out << "        if (maxScroll < 0.0f) maxScroll = 0.0f;\n";
        out << "        if (" << scroll << " < 0.0f) " << scroll << " = 0.0f;\n";
        out << "        if (" << scroll << " > maxScroll) " << scroll << " = maxScroll;\n";
        emitClipTo(g, "colX", "colY", "colW", "colH");
        emitSteering(g, scroll, "y", "colY + 50.0f");
    } else {
        out << "        float colH = containerH;\n";
    }
    out << "        (void)colW;\n";
    out << "        (void)colH;\n";
    out << "        float alignX = " << unitText(align.first) << ";\n";
    out << "        float alignY = " << unitText(align.second) << ";\n";
    out << "        (void)alignX;\n";
    out << "        float totalContentH = " << to_fstr(measuredH) << ";\n";
    out << "        float startY = colY + (containerH - totalContentH) * (1.0f + alignY) / 2.0f;\n";
    out << "        float currentY = startY" << (scrolls ? " - " + scroll : std::string()) << ";\n";
    out << "        float totalFlex = " << totalFlex << ".0f;\n";
    out << "        float spacing = 0;\n";
    if (gapNumber != nullptr) out << "        spacing = " << integerDigits(g, gapNumber) << ";\n";
    // The heights measured while generating, added up there; the spacers'
    // heights the program writes, every frame.
    float measuredSum = 0;
    std::size_t measuredCount = 0;
    std::vector<const WidgetNode*> spacers;
    for (const WidgetNode* child : children) {
        if (child->kind == "இவெ") {
            spacers.push_back(child);
        } else if (child->kind != "விரிவாக்கம்" && child->kind != "வெற்றிடம்" && child->kind != "நெகிழ்வு") {
            measuredSum += withSizeReport(g, [&] { return calculateWidgetHeight(child); });
            ++measuredCount;
        }
    }
    out << "        float fixedHeightSum = " << to_fstr(measuredSum) << " + " << measuredCount << " * spacing;\n";
    emitChildrenGrouped(g, spacers, [&](const WidgetNode* spacer) {
        const std::string height = sizeText(g, property(spacer, "உயரம்"), "containerH");
        if (!height.empty()) out << "        fixedHeightSum += " << height << " + spacing;\n";
    });
    out << "        float remainingH = containerH - fixedHeightSum;\n";
    out << "        if (remainingH < 0.0f) remainingH = 0.0f;\n";
    out << "        float unitFlexH = totalFlex > 0.0f ? remainingH / totalFlex : 0.0f;\n";
    out << "        (void)unitFlexH;\n";

    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        if (child->kind == "அசைவூட்டம்") return;
        const std::string inner = "            ";
        if (child->kind == "வெற்றிடம்") {
            out << "        currentY += unitFlexH + spacing;\n";
            return;
        }
        out << "        {\n";
        if (child->kind == "இவெ") {
            out << inner << "float current_hH = 0;\n";
            const std::string height =
                sizeText(g, property(child, "உயரம்"), "(forcedH > 0.0f ? forcedH : containerH)");
            if (!height.empty()) out << inner << "current_hH = " << height << ";\n";
            out << inner << "currentY += current_hH + spacing;\n";
            out << "        }\n";
            return;
        }
        out << inner << "float childX = ulvex_align_x(colX, containerW, childWidths[" << i << "], alignX);\n";
        if (child->kind == "விரிவாக்கம்" || child->kind == "நெகிழ்வு") {
            const std::string share =
                child->kind == "நெகிழ்வு" ? "unitFlexH * " + std::to_string(flexOf(child)) : std::string("unitFlexH");
            emitChildWithSize(g, child, "childX", "currentY", "-1.0f", share, inner);
            out << inner << "currentY += " << share << " + spacing;\n";
        } else if (movesParentCursor(child->kind)) {
            // The child moves the cursor itself; adding its measured height
            // too would move it twice.
            out << inner << "float writtenBackY = currentY;\n";
            emitChildWithSize(g, child, "childX", "writtenBackY", "-1.0f", "-1.0f", inner);
            out << inner << "currentY = writtenBackY + spacing;\n";
        } else {
            const float h = withSizeReport(g, [&] { return calculateWidgetHeight(child); });
            emitChildInView(g, child, h, scrolls ? "colY" : "", "colH", inner);
            if (h > 0) out << inner << "currentY += " << to_fstr(h) << " + spacing;\n";
        }
        out << "        }\n";
    });

    if (scrolls) {
        emitClipRestore(g);
        out << "        if (maxScroll > 0.0f) {\n";
        out << "            float barH = (colH / contentH) * colH;\n";
        out << "            float barY = colY + (" << scroll << " / contentH) * colH;\n";
        out << "            nvgBeginPath(vg);\n";
        out << "            nvgRoundedRect(vg, colX + colW - 6, barY, 4, barH, 2);\n";
        out << "            nvgFillColor(vg, nvgRGBA(0,0,0,100));\n";
        out << "            nvgFill(vg);\n";
        out << "        }\n";
    }
    if (!isRootY) out << "        " << y << " = currentY;\n";
    out << kCloseBlock;
}

}  // namespace widgets
