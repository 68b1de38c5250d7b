// The text field: a rounded box on the canvas with a browser text element
// kept over it, an optional widget at its left end, and the message that the
// program sets under the field's key drawn under the box until typing clears
// it. The element's text is stored under the same key. Its look is settled
// while generating; the box, the message and the element are the prelude's.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "runtime/web/kind_fields.h"
#include "widgets/input_element.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"
#include "widgets/toggles.h"

namespace widgets {

namespace {

// A written size as a float field: its integer lexeme, read by value.
SettingsField sizeField(WidgetContext& g, const WidgetNode* node, const char* style, const char* plain,
                        const char* byDefault) {
    const std::string digits = numberDigits(g, node, style, plain);
    return {digits.empty() ? byDefault : digits + ".0f", byDefault};
}

// The fields of the prelude's UlvexTextFieldStyle in order.
std::vector<SettingsField> fieldLook(WidgetContext& g, const WidgetNode* node) {
    // Each field beside the runtime's default of it, in the struct's order.
    static const UlvexTextFieldStyle base;
    static const Channels baseFill = channelsOf(base.fill), baseBorder = channelsOf(base.border);
    static const std::string width = defaultFloat(base.w), height = defaultFloat(base.h),
                             radius = defaultFloat(base.radius), fill = channelsText(baseFill),
                             border = channelsText(baseBorder), borderWidth = defaultFloat(base.borderWidth),
                             textColour = quoted(base.textColour);
    const std::string writtenBorder = numberDigits(g, node, word::kStyleBorderSize, word::kBorderSize);
    auto* multiLine = as<BooleanLiteral>(property(node, word::kMultiline));
    const auto truth = [](bool value) { return value ? "true" : "false"; };
    return {sizeField(g, node, word::kStyleWidth, word::kWidth, width.c_str()),
            sizeField(g, node, word::kStyleHeight, word::kHeight, height.c_str()),
            sizeField(g, node, word::kStyleCornerRadius, word::kCornerRadius, radius.c_str()),
            {channelsText(colourChannels(g, node, word::kStyleFieldBackground, word::kBackground, baseFill)),
             fill.c_str()},
            {channelsText(colourChannels(g, node, word::kStyleBorderColour, word::kBorderColour, baseBorder)),
             border.c_str()},
            {writtenBorder.empty() ? borderWidth : writtenBorder + ".0f", borderWidth.c_str()},
            {quoted(colourWord(node, word::kStyleTextColour, word::kTextColour, base.textColour)), textColour.c_str()},
            {truth(multiLine != nullptr && multiLine->value == "மெய்"), truth(base.multiLine)}};
}

// A widget at the box's left end, centred vertically, sizing itself; the
// element moves right past it.
void emitLeading(WidgetContext& g, const WidgetNode* lead) {
    std::ostream& out = g.out;
    const float width = withSizeReport(g, [&] { return calculateWidgetWidth(lead); });
    const float height = withSizeReport(g, [&] { return calculateWidgetHeight(lead); });
    out << "        {\n";
    out << "            float leadX = field.x + 12, leadY = field.y + std::floor((field.h - " << to_fstr(height)
        << ") / 2);\n";
    out << "            field.lead = " << to_fstr(width) << " + 12;\n";
    emitChildWithSize(g, lead, "leadX", "leadY", "-1.0f", "-1.0f", "            ");
    out << "        }\n";
}

}  // namespace

void textFieldWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    // Without an id of its own the field keys its text and its message by
    // its element id, so fields without ids share neither.
    const std::string key = quoted(elementId(g, node, "text_"));

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexTextFieldStyle kField = " << settingsInitialiser(fieldLook(g, node), 0) << ";\n";
    out << "        UlvexTextField field = ulvex_text_field_place(kField, " << x << ", " << y << ", forcedW);\n";
    out << "        ulvex_text_field_draw(kField, field, " << key << ");\n";
    if (const WidgetNode* lead = widgetOf(property(node, word::kLeading))) emitLeading(g, lead);
    const std::string hint = shownLabel(g, property(node, word::kHint), "", "hintText", "        ");
    out << "        ulvex_text_field_input(kField, field, " << key << ", " << hint << ");\n";
    out << kCloseBlock;
}

const KindDescription kTextFieldKind = {
    word::kTextField, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kHint}, {word::kMultiline}, {word::kLeading}, {word::kBackground},
     {word::kTextColour}, {word::kBorderSize, SettingValue::WholeNumber}, {word::kBorderColour},
     {word::kCornerRadius, SettingValue::WholeNumber}},
    UlvexTextFieldStyle{}.w, 60, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, textFieldWidget,
};

}  // namespace widgets
