// The password field: a filled box on the canvas with a password element over
// it that carries its own border, corners and focus glow. It fades out and
// lets clicks through while it stands partly outside the window, and moves
// its parent's running position down by its own height, which the size
// metrics do not count.
#include "parser/widget_words.h"
#include "widgets/input_element.h"
#include "widgets/kind.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {

std::string sizeValue(WidgetContext& g, const WidgetNode* node, const char* style, const char* plain, float fallback) {
    auto* number = as<NumberLiteral>(firstPresent(node, style, plain));
    return defaultFloat(number ? numberValue(g, number) : fallback);
}

}  // namespace

void passwordFieldWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    // "நிறம்" is the background alone, and the text colour beside "பின்னணி".
    const bool hasBackground = node->properties.count(word::kBackground) != 0;
    const bool bothColours = hasBackground && node->properties.count(word::kColour) != 0;
    const std::string background = colourWord(node, word::kBackground, word::kColour, "#FFFFFF");
    const std::string text = bothColours ? colourWord(node, word::kColour, nullptr, "#000000")
                                         : colourWord(node, word::kTextColour, nullptr, "#000000");

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        std::string inputId = " << quoted(elementId(g, node, "input_")) << ";\n";
    out << "        float tx = std::floor(" << x << ");\n";
    out << "        float ty = std::floor(" << y << ");\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float tw = " << sizeValue(g, node, word::kStyleWidth, word::kWidth, 320) << ";\n";
    out << "        tw = responsiveW(tw, winWidth, 40.0f);\n";
    out << "        float th = " << sizeValue(g, node, word::kStyleHeight, word::kHeight, 60) << ";\n";
    out << "        int r, g, b, a;\n";
    out << "        " << channelAssignments(g, background) << "\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, tx, ty, tw, th, 12);\n";
    out << "        nvgFillColor(vg, nvgRGBA(r, g, b, a));\n";
    out << "        nvgFill(vg);\n";
    InputElement element{"ULVEX_INPUT_PASSWORD", "inputId.c_str()",
                         shownLabel(g, property(node, word::kHint), "", "hintText", "        ")};
    element.colour = quoted(text);
    element.background = quoted(background);
    element.x = "tx";
    element.y = "ty";
    element.width = "tw";
    element.height = "th";
    emitPlaceInput(out, element, "        ");
    emitAdvance(out, y, "th", "        ");
    out << kCloseBlock;
}

// It moves its parent's cursor itself: nothing measures it.
const KindDescription kPasswordFieldKind = {
    word::kPasswordField, nullptr,
    {{word::kWidth, SettingValue::WholeNumber}, {word::kHeight, SettingValue::WholeNumber}, {word::kHint},
     {word::kBackground}, {word::kColour},
     {word::kTextColour}},
    0, 0, nullptr, nullptr, nullptr, nullptr, passwordFieldWidget, KindPlacement::MovesParentCursor,
};

}  // namespace widgets
