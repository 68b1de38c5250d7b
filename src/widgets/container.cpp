// The container: a box of its own size, filled with a colour or a picture,
// with rounded corners and a drop shadow, that may change colour under the
// pointer, run a handler on a click and animate; its children are placed
// inside it and clipped to it. It writes nothing back to its parent.
#include "widgets/container.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {

const char* const kWidthReference = "(forcedW > 0.0f ? forcedW : winWidth)";
const char* const kHeightReference = "(forcedH > 0.0f ? forcedH : winHeight)";

// One side of the box: 100 unless a size is given; a conditional size picks
// one of its two sizes every frame. A size that is no usable size is not
// assigned.
void emitSide(WidgetContext& g, const char* name, const Expression* value, const std::string& reference) {
    std::ostream& out = g.out;
    out << "        float " << name << " = 100.0f;\n";
    if (value == nullptr) return;
    if (auto* ternary = dynamic_cast<const TernaryExpression*>(value)) {
        const std::string whenTrue = sizeText(g, ternary->thenExpr.get(), reference);
        const std::string whenFalse = sizeText(g, ternary->elseExpr.get(), reference);
        if (whenTrue.empty() || whenFalse.empty()) return;
        out << "        " << name << " = (" << g.conditionText(ternary->condition.get()) << ") ? " << whenTrue
            << " : " << whenFalse << ";\n";
        return;
    }
    const std::string size = sizeText(g, value, reference);
    if (!size.empty()) out << "        " << name << " = " << size << ";\n";
}

// The box filled with its colour, or with its picture once that has loaded.
// Each path is loaded once for the whole run, a failure included.
void emitBody(WidgetContext& g, const Expression* picture) {
    std::ostream& out = g.out;
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, boxX, boxY, boxW, boxH, radius);\n";
    if (picture == nullptr) {
        out << "        nvgFillColor(vg, boxColor);\n";
    } else {
        out << "        {\n";
        out << "            std::string bgPath = fn_any_to_string(" << g.anyText(picture) << ");\n";
        out << "            static std::map<std::string, int> bgImgCache;\n";
        out << "            auto cached = bgImgCache.find(bgPath);\n";
        out << "            if (cached == bgImgCache.end()) {\n";
        out << "                cached = bgImgCache.emplace(bgPath, nvgCreateImage(vg, bgPath.c_str(), 0)).first;\n";
        out << "            }\n";
        out << "            int bgImgHandle = cached->second;\n";
        out << "            if (bgImgHandle > 0) {\n";
        out << "                NVGpaint imgPaint = nvgImagePattern(vg, boxX, boxY, boxW, boxH, 0.0f, bgImgHandle, 1.0f);\n";
        out << "                nvgFillPaint(vg, imgPaint);\n";
        out << "            } else {\n";
        out << "                nvgFillColor(vg, boxColor);\n";
        out << "            }\n";
        out << "        }\n";
    }
    out << "        nvgFill(vg);\n";
}

// The handler runs in the frame of the click only.
void emitClick(WidgetContext& g, const WidgetNode* node, const Expression* handler) {
    std::ostream& out = g.out;
    out << "        if (ulvex_pointer_in(boxX, boxY, boxW, boxH) && g_mouseClicked) {\n";
    emitHandler(g, node, handler, "பெட்டி செயல் பிழை", "            ");
    out << "        }\n";
}

}  // namespace

void containerWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const BoxStyle style = boxStyleOf(g, node);
    const Expression* handler = property(node, "அழுத்தினால்");
    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        (void)winWidth; (void)winHeight;\n";
    out << "        float boxX = std::floor(" << x << ");\n";
    out << "        float boxY = std::floor(" << y << ");\n";
    emitSide(g, "boxW", style.width, kWidthReference);
    emitSide(g, "boxH", style.height, kHeightReference);
    // An imposed size wins over the container's own.
    out << "        if (forcedW > 0.0f) boxW = forcedW;\n";
    out << "        if (forcedH > 0.0f) boxH = forcedH;\n";
    out << "        float radius = 0.0f;\n";
    out << "        float shadow = 0.0f;\n";
    for (const std::string& radius : style.radii) out << "        radius = " << radius << ";\n";
    for (const std::string& shadow : style.shadows) out << "        shadow = " << shadow << ";\n";
    out << "        bool isBoxHover = ulvex_pointer_within(boxX, boxY, boxW, boxH);\n";
    if (handler != nullptr) out << "        if (isBoxHover) EM_ASM(document.body.style.cursor = 'pointer');\n";
    out << "        NVGcolor boxColor = " << nvgRGBAfText(style.fill) << ";\n";
    if (node->animation) {
        emitBoxAnimation(g, node, style);
    } else if (style.hasHover) {
        out << "        if (isBoxHover) {\n";
        out << "            boxColor = " << nvgRGBAfText(style.hover) << ";\n";
        out << "            EM_ASM(document.body.style.cursor = 'pointer');\n";
        out << "        }\n";
    }
    out << "        ulvex_box_shadow(boxX, boxY, boxW, boxH, radius, shadow);\n";
    emitBody(g, style.picture);
    if (handler != nullptr) emitClick(g, node, handler);
    emitBoxChildren(g, node);
    out << kCloseBlock;
}

}  // namespace widgets
