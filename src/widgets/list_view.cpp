// The list view: children one under another, each centred in a band of the
// window's width, in a viewport that always scrolls and ends at the window's
// bottom edge. Heights are measured while generating; the frame code takes
// the wheel while hovered, steers towards a requested id and draws a
// scrollbar at the window's right edge.
#include <string>
#include <vector>

#include "widgets/metrics.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// A float known while generating as a C++ float literal: "31.2f", "120.0f".
std::string floatLiteral(float value) {
    const std::string text = defaultFloat(value);
    const bool whole = text.find_first_of(".e") == std::string::npos;
    return text + (whole ? ".0f" : "f");
}

void emitChild(WidgetContext& g, const WidgetNode* child) {
    std::ostream& out = g.out;
    const float w = withSizeReport(g, [&] { return calculateWidgetWidth(child); });
    const float h = withSizeReport(g, [&] { return calculateWidgetHeight(child); });
    const std::string inner = "            ";
    out << "        {\n";
    out << inner << "float childX = listStartX + (winWidth - " << floatLiteral(w) << ") / 2.0f;\n";
    if (movesParentCursor(child->kind)) {
        // The child moves the cursor itself; adding its measured height
        // too would move it twice.
        out << inner << "float writtenBackY = currentY;\n";
        emitChildWithSize(g, child, "childX", "writtenBackY", "-1.0f", "-1.0f", inner);
        out << inner << "currentY = writtenBackY;\n";
    } else {
        emitChildInView(g, child, h, "listStartY", "viewH", inner);
        out << inner << "currentY += " << defaultFloat(h) << ";\n";
    }
    out << "        }\n";
}

}  // namespace

void listViewWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::vector<const WidgetNode*> children;
    float totalHeight = 0;
    for (const StatementPtr& child : node->children) {
        auto* widget = dynamic_cast<const WidgetNode*>(child.get());
        if (widget == nullptr) continue;
        children.push_back(widget);
        totalHeight += withSizeReport(g, [&] { return calculateWidgetHeight(widget); });
    }
    const std::string offset = "scrollOffset_" + std::to_string(identity(g, node));

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float listStartX = " << x << ";\n";
    out << "        float listStartY = " << y << ";\n";
    out << "        float totalContentHeight = " << defaultFloat(totalHeight) << ";\n";
    // The viewport ends at the window's bottom edge, so that the largest
    // offset brings the last child into view wherever the list starts.
    out << "        float viewH = winHeight - listStartY;\n";
    out << "        if (viewH < 0.0f) viewH = 0.0f;\n";
    out << "        static float " << offset << " = 0;\n";
    emitClipTo(g, "listStartX", "listStartY", "winWidth", "viewH");
    out << "        {\n";
    out << "            float wheelX = (float)EM_ASM_DOUBLE({ return window.mouseX || 0; });\n";
    out << "            float wheelY = (float)EM_ASM_DOUBLE({ return window.mouseY || 0; });\n";
    out << "            if (wheelX >= listStartX && wheelX <= listStartX + winWidth && wheelY >= listStartY && "
           "wheelY <= listStartY + viewH) {\n";
    out << "                " << offset
        << " += (float)EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });\n";
    out << "            }\n";
    out << "        }\n";
    out << "        float maxScroll = totalContentHeight - viewH;\n";
    out << "        if (maxScroll < 0.0f) maxScroll = 0.0f;\n";
    out << "        if (" << offset << " < 0.0f) " << offset << " = 0.0f;\n";
    out << "        if (" << offset << " > maxScroll) " << offset << " = maxScroll;\n";
    emitSteering(g, offset, "y", "listStartY + 50.0f");
    out << "        float currentY = listStartY - " << offset << ";\n";
    emitChildrenGrouped(g, children, [&](const WidgetNode* child) { emitChild(g, child); });
    emitClipRestore(g);
    out << "        if (maxScroll > 0.0f) {\n";
    out << "            float barH = (viewH / totalContentHeight) * viewH;\n";
    out << "            float barY = listStartY + (" << offset << " / totalContentHeight) * viewH;\n";
    out << "            nvgBeginPath(vg);\n";
    out << "            nvgRoundedRect(vg, winWidth - 6, barY, 4, barH, 2);\n";
    out << "            nvgFillColor(vg, nvgRGBA(0,0,0,100));\n";
    out << "            nvgFill(vg);\n";
    out << "        }\n";
    out << kCloseBlock;
}

}  // namespace widgets
