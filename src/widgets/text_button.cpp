// The text button: a label with no background that changes colour under the
// pointer and runs its handler on a click. It is 40 pixels high and as wide
// as its label, measured in the font it is drawn in, plus 16.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

UlvexColor colourOr(WidgetContext& g, const WidgetNode* node, const char* word, const char* fallback) {
    std::string text;
    bool isHex = false;
    if (!colourText(property(node, word), text, isHex)) return colourOf(g, fallback);
    return parseUlvexColor(text, isHex);
}

}  // namespace

void textButtonWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const UlvexColor colour = colourOr(g, node, word::kStyleColour, "#ffffff");
    const UlvexColor hover = colourOr(g, node, word::kStyleHoverColour, "#3AAD68");
    float size = 16;
    if (auto* n = as<NumberLiteral>(property(node, word::kStyleSize))) size = numberValue(g, n);
    const Expression* handler = property(node, word::kOnPress);
    const bool clickable = handler != nullptr || !node->onPressStatements.empty();

    std::ostream& out = g.out;
    out << kOpenBlock;
    const std::string label = shownLabel(g, property(node, word::kText), "Home", "txtText", "        ");
    out << "        const char* txt = " << label << ";\n";
    out << "        float fs = " << to_fstr(size) << ";\n";
    out << "        float bX = " << x << ";\n";
    out << "        float bY = " << y << ";\n";
    // Drawn on the text layer in its regular weight: measured there too.
    out << "        float bW = ulvex_text_button_width(txt, fs);\n";
    out << "        float bH = " << unitText(kTextButtonKind.boxHeight) << ";\n";
    out << "        float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "        float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    out << "        bool isHov = mx >= bX && mx <= bX + bW && my >= bY && my <= bY + bH;\n";
    if (clickable) {
        out << "        if (isHov && g_mouseClicked) {\n";
        emitHandler(g, node, handler, "உரைபொத்தான் செயல் பிழை", "            ");
        out << "        }\n";
    }
    out << "        if (isHov) EM_ASM(document.body.style.cursor = 'pointer');\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        std::string activeColor = isHov ? " << quoted(cssColour(hover)) << " : " << quoted(cssColour(colour))
        << ";\n";
    out << "        drawFixedText(bX + bW / 2, bY + bH / 2 - fs / 2 + 2, txt, activeColor.c_str(), fs, \"center\", "
           "\"400\", false, \"\");\n";
    out << "#else\n";
    out << "        nvgFontSize(vg, fs);\n";
    out << "        nvgFontFace(vg, \"sans\");\n";
    out << "        nvgFillColor(vg, isHov ? " << nvgRGBAfText(hover) << " : " << nvgRGBAfText(colour) << ");\n";
    out << "        nvgTextAlign(vg, NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE);\n";
    out << "        nvgText(vg, bX + bW / 2, bY + bH / 2, txt, NULL);\n";
    out << "#endif\n";
    out << kCloseBlock;
}

// As wide as its label at its style's size; never sized by the program.
const KindDescription kTextButtonKind = {
    word::kTextButton, nullptr, {{word::kOnPress}}, 0, 40,
    [](const KindDescription&, const WidgetNode& w) {
        return metric::labelledButtonWidth(w, metric::lookupInteger(w, {word::kStyleSize}).value_or(16.0f));
    },
    metric::fixedHeight, drawnTextButtonWidth, nullptr, textButtonWidget,
};

}  // namespace widgets
