// The slider: a horizontal track with a thumb over a numeric range. The value
// lives in a static of the frame and follows the pointer for as long as the
// left button is held over the track, reporting every step of the drag to the
// change handler.
#include "parser/widget_words.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// A range end or the initial value as a float literal, read by value.
std::string rangeNumber(WidgetContext& g, const WidgetNode* node, const char* word) {
    auto* number = as<NumberLiteral>(property(node, word));
    return number ? integerDigits(g, number) + ".0f" : "";
}

void emitTrack(std::ostream& out) {
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, slX, trackY - 2, slW, 4, 2);\n";
    out << "        nvgFillColor(vg, nvgRGBA(224, 224, 224, 255));\n";
    out << "        nvgFill(vg);\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, slX, trackY - 2, thumbX - slX, 4, 2);\n";
    out << "        nvgFillColor(vg, nvgRGBA(33, 150, 243, 255));\n";
    out << "        nvgFill(vg);\n";
}

void emitThumb(std::ostream& out) {
    out << "        if (isDragging) {\n";
    out << "            nvgBeginPath(vg);\n";
    out << "            nvgCircle(vg, thumbX, trackY, 15);\n";
    out << "            nvgFillColor(vg, nvgRGBA(33, 150, 243, 50));\n";
    out << "            nvgFill(vg);\n";
    out << "        }\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgCircle(vg, thumbX, trackY + 1, 10);\n";
    out << "        nvgFillPaint(vg, nvgBoxGradient(vg, thumbX - 10, trackY - 10, 20, 20, 10, 4, nvgRGBA(0,0,0,100), "
           "nvgRGBA(0,0,0,0)));\n";
    out << "        nvgFill(vg);\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgCircle(vg, thumbX, trackY, 10);\n";
    out << "        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));\n";
    out << "        nvgFill(vg);\n";
    out << "        if (isDragging) {\n";
    out << "            std::string valueText = std::to_string((int)val);\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "            drawFixedText(thumbX, trackY - 25, valueText.c_str(), \"#000000\", 12.0, \"center\");\n";
    out << "#else\n";
    out << "            nvgFontSize(vg, 12);\n";
    out << "            nvgFillColor(vg, nvgRGBA(0, 0, 0, 255));\n";
    out << "            nvgTextAlign(vg, NVG_ALIGN_CENTER | NVG_ALIGN_BOTTOM);\n";
    out << "            nvgText(vg, thumbX, trackY - 15, valueText.c_str(), NULL);\n";
    out << "#endif\n";
    out << "        }\n";
}

}  // namespace

void sliderWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::string low = rangeNumber(g, node, word::kMinimum);
    const std::string high = rangeNumber(g, node, word::kMaximum);
    const std::string initial = rangeNumber(g, node, word::kValue);
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    const std::string value = "currentVal_" + std::to_string(identity(g, node));

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float minVal = " << (low.empty() ? "0.0f" : low) << ";\n";
    out << "        float maxVal = " << (high.empty() ? "100.0f" : high) << ";\n";
    out << "        float slX = std::floor(" << x << ");\n";
    out << "        float slY = std::floor(" << y << ");\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float slW = " << unitText(kSliderKind.boxWidth) << ";\n";
    if (!width.empty()) out << "        slW = " << width << ";\n";
    out << (width.empty() ? "        if (forcedW > 0.0f) slW = forcedW;\n" : "        slW = ulvex_within(slW, forcedW);\n");
    out << "        slW = responsiveW(slW, winWidth, 0.0f);\n";
    out << "        float slH = 20.0f;\n";
    out << "        float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "        float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    // The held button, unless it went down on an open drop-down menu above.
    out << "        bool isMouseDown = g_mouseDown && !g_menuHoldsPress;\n";
    out << "        static float " << value << " = -99999.0f;\n";
    out << "        if (" << value << " == -99999.0f) " << value << " = " << (initial.empty() ? "minVal" : initial) << ";\n";
    out << "        bool isHover = mx >= slX - 10 && mx <= slX + slW + 10 && my >= slY - 10 && my <= slY + slH + 10;\n";
    out << "        bool isDragging = isHover && isMouseDown;\n";
    if (!node->properties.count(word::kDisabled)) {
        out << "        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');\n";
        out << "        if (isDragging) {\n";
        // A track of no width has no place to point at: the lower end.
        out << "            float normalized = slW > 0.0f ? (mx - slX) / slW : 0.0f;\n";
        out << "            if (normalized < 0.0f) normalized = 0.0f;\n";
        out << "            if (normalized > 1.0f) normalized = 1.0f;\n";
        out << "            " << value << " = minVal + normalized * (maxVal - minVal);\n";
        if (const Expression* handler = property(node, word::kOnChange)) {
            emitHandler(g, node, handler, "அளவி மாற்றச் செயல் பிழை", "            ");
        }
        out << "        }\n";
    }
    // Held between the two ends whichever is written first; equal ends put
    // the thumb at the start instead of at a position divided by zero.
    out << "        float lowVal = minVal < maxVal ? minVal : maxVal;\n";
    out << "        float highVal = minVal < maxVal ? maxVal : minVal;\n";
    out << "        float val = " << value << " < lowVal ? lowVal : (" << value << " > highVal ? highVal : " << value
        << ");\n";
    out << "        float ratio = maxVal != minVal ? (val - minVal) / (maxVal - minVal) : 0.0f;\n";
    out << "        float thumbX = slX + ratio * slW;\n";
    out << "        float trackY = slY + slH / 2;\n";
    emitTrack(out);
    emitThumb(out);
    out << kCloseBlock;
}

const KindDescription kSliderKind = {
    word::kSlider, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kValue, SettingValue::WholeNumber},
     {word::kMinimum, SettingValue::WholeNumber}, {word::kMaximum, SettingValue::WholeNumber},
     {word::kDisabled}, {word::kOnChange}},
    200, 28, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, sliderWidget,
};

}  // namespace widgets
