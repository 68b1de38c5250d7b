// The indicators: the divider (a line across a strip), the spinner (a turning
// three-quarter arc) and the progress bar (a track with a filled part, or a
// sliding bar when the amount is not known). None keeps state: the spinner
// and the sliding bar follow the browser's clock, so all of them move in step.
// Their settings are settled while generating; the drawing is the prelude's.
#include "parser/widget_words.h"
#include "runtime/web/kind_indicators.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/strip.h"
#include "widgets/widgets.h"

namespace widgets {

std::string stripOf(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y,
                    const KindDescription& kind) {
    return "ulvex_strip(" + x + ", " + y + ", " + writtenBox(g, node, kind) + ", forcedW, forcedH)";
}

bool channelsOf(WidgetContext& g, const Expression* value, Channels& channels) {
    std::string text;
    bool isHex = false;
    if (!colourText(value, text, isHex)) return false;
    const UlvexColor colour = parseUlvexColor(text, isHex);
    channels = {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
    return true;
}

Channels channelsOf(const int (&colour)[4]) { return Channels{colour[0], colour[1], colour[2], colour[3]}; }
Channels channelsOf(const int (&colour)[3]) { return Channels{colour[0], colour[1], colour[2], 255}; }

std::string channelsText(const Channels& colour) {
    return "{" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + ", " +
           std::to_string(colour.a) + "}";
}

namespace {

// A runtime default that is a whole number, as the program would write it.
std::string wholeText(float value) { return std::to_string(static_cast<int>(value)); }

// A whole number written as itself, Tamil digits read by value; `fallback`
// for anything else.
std::string wholeOr(WidgetContext& g, const Expression* value, const std::string& fallback) {
    auto* number = as<NumberLiteral>(value);
    return number ? integerDigits(g, number) : fallback;
}

// The colour that `value` gives as the text of its channels, else `fallback`.
std::string colourField(WidgetContext& g, const Expression* value, Channels fallback) {
    channelsOf(g, value, fallback);
    return channelsText(fallback);
}

}  // namespace

void dividerWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    // Each field beside the runtime's default of it, in the struct's order.
    const UlvexDividerStyle base;
    const std::string thickness = wholeText(base.thickness), colour = channelsText(channelsOf(base.colour));
    emitOneCall(g, node,
                {"UlvexDividerStyle",
                 {
                     {wholeOr(g, firstPresent(node, word::kStyleWeight, word::kWeight), thickness), thickness.c_str()},
                     {colourField(g, firstPresent(node, word::kStyleColour, word::kColour), channelsOf(base.colour)),
                      colour.c_str()},
                 },
                 {},
                 "ulvex_divider_draw(kStyle, " + stripOf(g, node, x, y, kDividerKind) + ")"});
}

void spinnerWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const UlvexSpinnerStyle base;
    const std::string size = wholeText(base.size), thickness = wholeText(base.thickness),
                      colour = channelsText(channelsOf(base.colour));
    emitOneCall(g, node,
                {"UlvexSpinnerStyle",
                 {
                     {wholeOr(g, property(node, word::kStyleSize), size), size.c_str()},
                     {wholeOr(g, property(node, word::kStyleWeight), thickness), thickness.c_str()},
                     {colourField(g, property(node, word::kStyleColour), channelsOf(base.colour)), colour.c_str()},
                 },
                 {},
                 "ulvex_spinner_draw(kStyle, " + x + ", " + y + ")"});
}

void progressBarWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const UlvexProgressStyle base;
    const std::string colour = channelsText(channelsOf(base.colour)), amount = wholeText(base.amount);
    OneCall bar{"UlvexProgressStyle",
                {
                    {colourField(g, firstPresent(node, word::kStyleColour, word::kColour), channelsOf(base.colour)),
                     colour.c_str()},
                }};
    // Only a number literal is a known amount; anything else slides.
    if (auto* value = as<NumberLiteral>(firstPresent(node, word::kStyleValue, word::kValue))) {
        bar.fields.push_back({"true", base.known ? "true" : "false"});
        bar.fields.push_back({integerDigits(g, value) + " / 100.0f", amount.c_str()});
    }
    bar.call = "ulvex_progress_draw(kStyle, " + stripOf(g, node, x, y, kProgressBarKind) + ")";
    emitOneCall(g, node, bar);
}

const KindDescription kDividerKind = {
    word::kDivider, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kColour}, {word::kWeight, SettingValue::WholeNumber}},
    300, 20, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, dividerWidget,
};

// A square of its style's size; its settings are all style words.
const KindDescription kSpinnerKind = {
    word::kSpinner, nullptr, {}, UlvexSpinnerStyle{}.size, UlvexSpinnerStyle{}.size,
    [](const KindDescription& kind, const WidgetNode& w) {
        return metric::lookupInteger(w, {word::kStyleSize}).value_or(kind.boxWidth);
    },
    [](const KindDescription& kind, const WidgetNode& w) {
        return metric::lookupInteger(w, {word::kStyleSize}).value_or(kind.boxHeight);
    },
    nullptr, nullptr, spinnerWidget,
};

const KindDescription kProgressBarKind = {
    word::kProgressBar, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kValue, SettingValue::WholeNumber}, {word::kColour}},
    200, 6, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, progressBarWidget,
};

}  // namespace widgets
