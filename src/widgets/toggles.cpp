// The radio button and the switch, and what the two-state controls share.
// Each keeps its state in a static of the frame named after its node; a
// disabled one (its disabling word present, whatever its value) ignores the
// pointer. Their colours are settled while generating; the pointer and the
// drawing are the prelude's.
#include "parser/widget_words.h"
#include "runtime/web/kind_toggles.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/toggles.h"

namespace widgets {

Channels channelsOf(const UlvexColor& colour) {
    return Channels{channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

Channels colourProperty(WidgetContext& g, const WidgetNode* node, const char* word, Channels fallback) {
    std::string text;
    bool isHex = false;
    if (!colourText(property(node, word), text, isHex)) return fallback;
    return channelsOf(parseUlvexColor(text, isHex));
}

std::string rgbText(const Channels& colour) {
    return "{" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + "}";
}

bool isTrue(const Expression* value) {
    auto* flag = as<BooleanLiteral>(value);
    return flag != nullptr && flag->value == "மெய்";
}

namespace {

bool isDisabled(const WidgetNode* node) { return node->properties.count(word::kDisabled) != 0; }

const char* truthText(bool truth) { return truth ? "true" : "false"; }

// The switch's off colour is written as a colour table's member, such as
// நிறம்.சாம்பல்; any other form, or an unknown name, keeps the default.
Channels offColour(const WidgetNode* node, const Channels& colour) {
    auto* member = as<GetExpression>(property(node, word::kDisabledColour));
    if (member == nullptr || as<VariableAccess>(member->object.get()) == nullptr) return colour;
    auto found = ulvex_colors.find(member->member.value);
    return found == ulvex_colors.end() ? colour : channelsOf(found->second);
}

Channels onColour(const WidgetNode* node, const Channels& byDefault) {
    auto* literal = as<ColorExpression>(property(node, word::kActiveColour));
    if (literal == nullptr) return byDefault;
    return channelsOf(parseUlvexColor(literal->isHex ? literal->hexValue : literal->colorName, literal->isHex));
}

}  // namespace

void radioWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const Expression* value = property(node, word::kValue);
    const Expression* group = property(node, word::kGroupValue);
    // Each field beside the runtime's default of it, in the struct's order.
    const UlvexRadioStyle base;
    const Channels chosenRing = channelsOf(base.selected), otherRing = channelsOf(base.unselected);
    const std::string chosenText = rgbText(chosenRing), otherText = rgbText(otherRing);
    OneCall radio{"UlvexRadioStyle",
                  {
                      {rgbText(colourProperty(g, node, word::kSelectedColour, chosenRing)), chosenText.c_str()},
                      {rgbText(colourProperty(g, node, word::kUnselectedColour, otherRing)), otherText.c_str()},
                      {truthText(isDisabled(node)), truthText(base.disabled)},
                  }};
    const std::string label = shownLabel(g, property(node, word::kText), "", "rbText", radio.lines);
    std::string selected = "demoState_" + std::to_string(identity(g, node));
    if (value != nullptr && group != nullptr) {
        selected = "fn_compare_any(" + g.anyText(value) + ", " + g.anyText(group) + ", \"==\")";
    } else {
        radio.lines.insert(radio.lines.begin(), "static bool " + selected + " = false;");
    }
    const std::string place = "(kStyle, " + x + ", " + y + ", " + label + ", " + selected + ")";
    if (group == nullptr) {
        // Without a group it keeps its own state, which a click flips.
        radio.call = "ulvex_radio_own" + place;
    } else {
        // Choosing does not set the group's value: the handler does.
        radio.call = "ulvex_radio" + place;
        radio.handler = property(node, word::kOnChange);
        radio.what = "வட்டத்தேர்வு செயல் பிழை";
    }
    emitOneCall(g, node, radio);
}

void switchWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::string state = "isOn_" + std::to_string(identity(g, node));
    const char* initially = truthText(isTrue(property(node, word::kInitialState)));
    // Each field beside the runtime's default of it, in the struct's order.
    const UlvexSwitchStyle base;
    const Channels on = channelsOf(base.on), off = channelsOf(base.off);
    const std::string onText = channelsText(on), offText = channelsText(off);
    emitOneCall(g, node,
                {"UlvexSwitchStyle",
                 {
                     {channelsText(onColour(node, on)), onText.c_str()},
                     {channelsText(offColour(node, off)), offText.c_str()},
                     {truthText(isDisabled(node)), truthText(base.disabled)},
                 },
                 {"static bool " + state + " = " + initially + ";"},
                 "ulvex_switch(kStyle, " + state + ", " + x + ", " + y + ")",
                 property(node, word::kOnChange),
                 "மாற்றி செயல் பிழை"});
}

// A row of the estimated layout: the ring and its label.
const KindDescription kRadioKind = {
    word::kRadio, nullptr,
    {{word::kGroupValue}, {word::kValue}, {word::kOnChange}, {word::kDisabled}, {word::kSelectedColour},
     {word::kUnselectedColour}},
    250, 30, metric::fixedWidth, metric::fixedHeight, nullptr, nullptr, radioWidget,
};

// The prelude's fixed track.
const KindDescription kSwitchKind = {
    word::kSwitch, nullptr,
    {{word::kInitialState}, {word::kActiveColour}, {word::kDisabledColour}, {word::kDisabled}, {word::kOnChange}},
    kUlvexSwitchWidth, kUlvexSwitchHeight, metric::fixedWidth, metric::fixedHeight, nullptr, nullptr, switchWidget,
};

}  // namespace widgets
