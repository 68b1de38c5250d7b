// The slider: a horizontal track with a thumb over a numeric range. The value
// lives in a static of the frame and follows the pointer for as long as the
// left button is held over the track, reporting every step of the drag to the
// change handler. The range is settled while generating; the pointer and the
// drawing are the prelude's.
#include "parser/widget_words.h"
#include "runtime/web/kind_pickers.h"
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
    // Each field beside the runtime's default of it, in the struct's order.
    static const UlvexSliderStyle base;
    static const std::string baseLow = defaultFloat(base.low), baseHigh = defaultFloat(base.high),
                             baseStart = defaultFloat(base.start);
    const auto truth = [](bool value) { return value ? "true" : "false"; };
    const std::string lowText = low.empty() ? baseLow : low;
    const std::vector<SettingsField> fields = {
        {lowText, baseLow.c_str()},
        {high.empty() ? baseHigh : high, baseHigh.c_str()},
        {initial.empty() ? lowText : initial, baseStart.c_str()},
        {truth(node->properties.count(word::kDisabled) != 0), truth(base.disabled)},
        {truth(!width.empty()), truth(base.widthWritten)},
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
