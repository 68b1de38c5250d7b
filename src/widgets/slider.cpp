// The slider: a horizontal track with a thumb over a numeric range. The value
// lives in a static of the frame and follows the pointer for as long as the
// left button is held over the track, reporting every step of the drag to the
// change handler. The range is settled while generating; the pointer and the
// drawing are the prelude's.
#include "parser/widget_words.h"
#include "widgets/kind.h"
#include "widgets/sizes.h"
#include "widgets/metric_lookup.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// A range end or the initial value as a float literal, read by value.
std::string rangeNumber(WidgetContext& g, const WidgetNode* node, const char* word) {
    auto* number = as<NumberLiteral>(property(node, word));
    return number ? integerDigits(g, number) + ".0f" : "";
}

}  // namespace

void sliderWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::string low = rangeNumber(g, node, word::kMinimum);
    const std::string high = rangeNumber(g, node, word::kMaximum);
    const std::string initial = rangeNumber(g, node, word::kValue);
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    const std::string value = "currentVal_" + std::to_string(identity(g, node));
    const std::string lowText = low.empty() ? "0" : low;
    const std::vector<SettingsField> fields = {
        {lowText, "0"},
        {high.empty() ? "100" : high, "100"},
        {initial.empty() ? lowText : initial, "0"},
        {node->properties.count(word::kDisabled) ? "true" : "false", "false"},
        {width.empty() ? "false" : "true", "false"},
    };

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexSliderStyle kSlider = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        static float " << value << " = kUlvexSliderUnset;\n";
    out << "        UlvexSlider sl = ulvex_slider_place(" << x << ", " << y << ", " << to_fstr(kSliderKind.boxWidth) << ", "
        << to_fstr(kSliderKind.boxHeight) << ");\n";
    if (!width.empty()) {
        emitWindowNames(g, width, "sl");
        out << "        sl.w = " << width << ";\n";
    }
    out << "        ulvex_slider_settle(kSlider, sl, forcedW);\n";
    const Expression* handler = property(node, word::kOnChange);
    if (handler != nullptr && !node->properties.count(word::kDisabled)) {
        out << "        if (ulvex_slider_pointer(kSlider, sl, " << value << ", g_mouseDown)) {\n";
        emitHandler(g, node, handler, "அளவி மாற்றச் செயல் பிழை", "            ");
        out << "        }\n";
    } else {
        out << "        ulvex_slider_pointer(kSlider, sl, " << value << ", g_mouseDown);\n";
    }
    out << "        ulvex_slider_draw(kSlider, sl, " << value << ");\n";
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
