// The text field: a rounded box on the canvas with a browser text element
// kept over it, an optional widget at its left end, and the message that the
// program sets under the field's key drawn under the box until typing clears
// it. The element's text is stored under the same key.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/input_element.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {

void emitBox(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::ostream& out = g.out;
    out << "        float tbX = std::floor(" << x << ");\n";
    out << "        float tbY = std::floor(" << y << ");\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float tbW = " << defaultFloat(kTextFieldKind.boxWidth) << ", tbH = 50, radius = 8, fSize = 16;\n";
    const struct {
        const char* local;
        const char* style;
        const char* plain;
    } sizes[] = {{"tbW", word::kStyleWidth, word::kWidth}, {"tbH", word::kStyleHeight, word::kHeight}, {"radius", word::kStyleCornerRadius, word::kCornerRadius}};
    for (const auto& size : sizes) {
        const std::string digits = numberDigits(g, node, size.style, size.plain);
        if (!digits.empty()) out << "        " << size.local << " = " << digits << ";\n";
    }
    out << "        tbW = responsiveW(tbW, winWidth, 40.0f);\n";
    out << "        if (forcedW > 0) tbW = forcedW;\n";

    const UlvexColor border = colourOf(g, colourWord(node, word::kStyleBorderColour, word::kBorderColour, "#E5E7EB"));
    const std::string borderWidth = numberDigits(g, node, word::kStyleBorderSize, word::kBorderSize);
    out << "        int r, g, b, a;\n";
    out << "        " << channelAssignments(g, colourWord(node, word::kStyleFieldBackground, word::kBackground, "#FFFFFF")) << "\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, tbX, tbY, tbW, tbH, radius);\n";
    out << "        nvgFillColor(vg, nvgRGBA(r, g, b, a));\n";
    out << "        nvgFill(vg);\n";
    out << "        nvgStrokeColor(vg, nvgRGBA(" << channel(border.r) << ", " << channel(border.g) << ", "
        << channel(border.b) << ", " << channel(border.a) << "));\n";
    out << "        nvgStrokeWidth(vg, " << (borderWidth.empty() ? "1.0f" : borderWidth) << ");\n";
    out << "        nvgStroke(vg);\n";
}

// The message stands 4 pixels under the box, in red, with a red border over
// the box's own.
void emitMessage(WidgetContext& g, const std::string& key) {
    std::ostream& out = g.out;
    out << "        auto message = g_inputErrors.find(" << key << ");\n";
    out << "        bool hasError = message != g_inputErrors.end() && !message->second.empty();\n";
    out << "        if (hasError) {\n";
    out << "            nvgBeginPath(vg);\n";
    out << "            nvgRoundedRect(vg, tbX, tbY, tbW, tbH, radius);\n";
    out << "            nvgStrokeColor(vg, nvgRGBA(244, 67, 54, 255));\n";
    out << "            nvgStrokeWidth(vg, 2);\n";
    out << "            nvgStroke(vg);\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "            drawFixedText(tbX, tbY + tbH + 4, message->second.c_str(), \"#F44336\", 12, \"left\");\n";
    out << "#else\n";
    out << "            nvgFontSize(vg, 12);\n";
    out << "            nvgFillColor(vg, nvgRGBA(244, 67, 54, 255));\n";
    out << "            nvgTextAlign(vg, NVG_ALIGN_LEFT | NVG_ALIGN_TOP);\n";
    out << "            nvgText(vg, tbX, tbY + tbH + 4, message->second.c_str(), NULL);\n";
    out << "#endif\n";
    out << "        }\n";
}

// A widget at the box's left end, centred vertically, sizing itself; the
// element moves right past it.
void emitLeading(WidgetContext& g, const WidgetNode* lead) {
    std::ostream& out = g.out;
    const float width = withSizeReport(g, [&] { return calculateWidgetWidth(lead); });
    const float height = withSizeReport(g, [&] { return calculateWidgetHeight(lead); });
    out << "        {\n";
    out << "            float leadW = " << to_fstr(width) << ";\n";
    out << "            float leadH = " << to_fstr(height) << ";\n";
    out << "            float leadY = tbY + std::floor((tbH - leadH) / 2);\n";
    out << "            float leadX = tbX + 12;\n";
    out << "            prefixOffset = leadW + 12;\n";
    out << "            (void)leadW; (void)leadH; (void)leadX; (void)leadY;\n";
    emitChildWithSize(g, lead, "leadX", "leadY", "-1.0f", "-1.0f", "            ");
    out << "        }\n";
}

}  // namespace

void textFieldWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    // Without an id of its own the field keys its text and its message by
    // its element id, so fields without ids share neither.
    const std::string key = quoted(elementId(g, node, "text_"));
    auto* multiLine = as<BooleanLiteral>(property(node, word::kMultiline));
    const bool isMultiLine = multiLine != nullptr && multiLine->value == "மெய்";

    std::ostream& out = g.out;
    out << kOpenBlock;
    emitBox(g, node, x, y);
    emitMessage(g, key);
    out << "        float prefixOffset = 0;\n";
    if (const WidgetNode* lead = widgetOf(property(node, word::kLeading))) emitLeading(g, lead);
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        std::string actual_id = " << key << ";\n";
    InputElement element{isMultiLine ? "ULVEX_INPUT_TEXTAREA" : "ULVEX_INPUT_TEXT", "actual_id.c_str()",
                         shownLabel(g, property(node, word::kHint), "", "hintText", "        ")};
    element.colour = quoted(colourWord(node, word::kStyleTextColour, word::kTextColour, "#333333"));
    element.x = "tbX + 15 + prefixOffset";
    element.y = "tbY";
    element.width = "tbW - 30 - prefixOffset";
    element.height = isMultiLine ? "tbH - 20" : "tbH";
    element.fontSize = "fSize";
    emitPlaceInput(out, element, "        ");
    out << "#endif\n";
    out << kCloseBlock;
}

const KindDescription kTextFieldKind = {
    word::kTextField, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kHint}, {word::kMultiline}, {word::kLeading}, {word::kBackground},
     {word::kTextColour}, {word::kBorderSize, SettingValue::WholeNumber}, {word::kBorderColour},
     {word::kCornerRadius, SettingValue::WholeNumber}},
    320, 60, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, textFieldWidget,
};

}  // namespace widgets
