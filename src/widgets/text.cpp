// The text widget: one line of text, re-evaluated every frame, shrunk to fit
// the width it is given, optionally fading in or counting up.
#include "pages/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

void textWidget(Generator& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const StyleTexts style = styleTexts(node->textStyle);
    const UlvexColor colour = colourOf(g, style.colour.empty() ? "#000000" : style.colour);
    const float fontSize = node->textStyle.fontSize > 0 ? node->textStyle.fontSize : 16.0f;
    const std::string weight = style.weight.empty() ? "400" : style.weight;
    const std::string align = style.align.empty() ? "இடது" : style.align;
    const std::string measured = measuredWidth("textContent.c_str()", "responsiveSize", weight, style.fontPath);

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        std::string textContent = fn_any_to_string(" << shownText(g, node) << ");\n";
    out << "        float animAlpha = 1.0f;\n";
    out << "        float animOffsetY = 0.0f;\n";
    if (const AnimationNode* animation = node->animation.get()) {
        out << "#ifdef __EMSCRIPTEN__\n";
        out << "        float p = updateProgress(" << identity(g, node) << "ULL, " << quoted(animation->trigger)
            << ", false, " << y << ", winHeight, " << defaultFloat(animation->duration) << ");\n";
        out << "        float t = getCurveValue(" << quoted(animation->curve) << ", p);\n";
        out << "        (void)t;\n";
        if (animation->numericTargets.count("மங்குநழுவு")) {
            // The raw progress: the slide keeps pace with the fade.
            out << "        animAlpha = p;\n";
            out << "        animOffsetY = 30.0f * (1.0f - p);\n";
        }
        auto count = animation->numericTargets.find("மதிப்பு");
        if (count != animation->numericTargets.end()) {
            out << "        int currentNum = (int)(0.0f + (" << to_fstr(count->second) << " * t));\n";
            out << "        TextParts parts = splitText(textContent);\n";
            out << "        textContent = parts.prefix + std::to_string(currentNum) + parts.suffix;\n";
        }
        out << "#endif\n";
    }
    out << "        float textX = " << x << ";\n";
    out << "        float textY = " << y << ";\n";
    out << "        float drawX = textX;\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float responsiveSize = responsiveTextSize(" << defaultFloat(fontSize) << ", winWidth);\n";
    out << "        std::string webAlign = \"left\";\n";
    out << "        int nativeAlign = NVG_ALIGN_LEFT;\n";
    out << "        std::string alignProp = " << quoted(align) << ";\n";
    out << "        (void)nativeAlign;\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        float _actualW = " << measured << ";\n";
    out << "        float _maxW = forcedW > 0.0f ? forcedW : winWidth;\n";
    out << "        if (_actualW > _maxW - 20.0f) {\n";
    out << "            float _shrink = (_maxW - 20.0f) / _actualW;\n";
    out << "            responsiveSize *= _shrink;\n";
    out << "        }\n";
    out << "#endif\n";
    out << "        if (alignProp == \"மையம்\" || alignProp == \"center\") {\n";
    out << "            webAlign = \"center\";\n";
    out << "            nativeAlign = NVG_ALIGN_CENTER;\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "            drawX += " << measured << " / 2.0f;\n";
    out << "#else\n";
    out << "            float _bounds[4];\n";
    out << "            nvgFontFace(vg, \"sans\");\n";
    out << "            nvgFontSize(vg, responsiveSize);\n";
    out << "            drawX += nvgTextBounds(vg, 0, 0, textContent.c_str(), NULL, _bounds) / 2.0f;\n";
    out << "#endif\n";
    out << "        }\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        drawFixedText(drawX, textY, textContent.c_str(), " << quoted(cssColour(colour))
        << ", responsiveSize, webAlign.c_str(), " << quoted(weight) << ", " << (node->textStyle.underline ? "true" : "false")
        << ", " << quoted(style.fontPath) << ", animAlpha, animOffsetY);\n";
    out << "#else\n";
    int weightNumber = 0;
    try {
        weightNumber = std::stoi(weight);
    } catch (const std::exception&) {
        weightNumber = 0;  // a weight word: the regular face
    }
    out << "        nvgSave(vg);\n";
    out << "        nvgGlobalAlpha(vg, animAlpha);\n";
    out << "        nvgTranslate(vg, 0, animOffsetY);\n";
    out << "        nvgFontSize(vg, responsiveSize);\n";
    out << "        nvgFontFace(vg, " << (weightNumber > 500 ? "\"tamil_font\"" : "\"sans\"") << ");\n";
    if (!style.fontPath.empty()) {
        out << "        if (nvgFindFont(vg, " << quoted(style.fontPath) << ") == -1) nvgCreateFont(vg, "
            << quoted(style.fontPath) << ", " << quoted(style.fontPath) << ");\n";
    }
    out << "        nvgFillColor(vg, nvgRGBA(" << channel(colour.r) << ", " << channel(colour.g) << ", "
        << channel(colour.b) << ", " << channel(colour.a) << "));\n";
    out << "        nvgTextAlign(vg, nativeAlign | NVG_ALIGN_TOP);\n";
    out << "        nvgText(vg, drawX, textY, textContent.c_str(), NULL);\n";
    out << "        nvgRestore(vg);\n";
    out << "#endif\n";
    out << kCloseBlock;
}

}  // namespace widgets
