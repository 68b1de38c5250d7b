// The button: a filled, rounded, shadowed rectangle with a centred label that
// darkens under the pointer and runs its handler on a click. Label, font and
// colours are settled while generating, the drawing is the prelude's; the
// button's code holds its settings, the program's sizes and its handler.
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "runtime/web/kind_buttons.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/strip.h"
#include "widgets/toggles.h"

namespace widgets {

namespace {

bool isBold(const std::string& weight) {
    if (weight == "700" || weight == "800" || weight == "900" || weight == "தடிமனான" || weight == "bold") return true;
    if (weight.empty() || !std::isdigit(static_cast<unsigned char>(weight[0]))) return false;
    long value = 0;
    for (std::size_t i = 0; i < weight.size() && std::isdigit(static_cast<unsigned char>(weight[i])) && value < 1000; ++i) {
        value = value * 10 + (weight[i] - '0');
    }
    return value > 29;
}

bool colourProperty(WidgetContext& g, const WidgetNode* node, const char* word, UlvexColor& colour) {
    std::string text;
    bool isHex = false;
    if (!colourText(property(node, word), text, isHex)) return false;
    colour = parseUlvexColor(text, isHex);
    return true;
}

// The first `count` channels of a colour as a brace of 0..255 integers.
std::string channels(const UlvexColor& colour, int count) {
    const float parts[] = {colour.r, colour.g, colour.b, colour.a};
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += (i > 0 ? ", " : "") + std::to_string(channel(parts[i]));
    return text + "}";
}

// The runtime's defaults of UlvexButtonStyle's fields, as its code writes
// them.
struct ButtonDefaults {
    UlvexButtonStyle base{};
    std::string textSize = defaultFloat(base.textSize), weight = quoted(base.weight),
                fontPath = quoted(base.fontPath), face = quoted(base.face), radius = to_fstr(base.radius),
                shadow = defaultFloat(base.shadow), fill = channelsText(channelsOf(base.fill)),
                text = rgbText(channelsOf(base.text)), hover = rgbText(channelsOf(base.hover)),
                borderWidth = defaultFloat(base.borderWidth);
};

const ButtonDefaults& buttonDefaults() {
    static const ButtonDefaults defaults;
    return defaults;
}

// The settings every frame of this button draws with but its border and
// whether its width is written, in the order of UlvexButtonStyle.
std::vector<SettingsField> buttonLook(WidgetContext& g, const WidgetNode* node, const ButtonLabel& label) {
    const ButtonDefaults& base = buttonDefaults();
    std::string face = isBold(label.weight) ? base.base.face : "sans";
    if (!label.fontPath.empty()) face = label.fontPath;

    float radius = settingDefault(kButtonKind, word::kCornerRadius);
    if (auto* n = as<NumberLiteral>(property(node, word::kCornerRadius))) radius = numberValue(g, n);
    if (auto* n = as<NumberLiteral>(property(node, word::kStyleCornerRadius))) radius = numberValue(g, n);

    UlvexColor fill;
    const bool hasFill = colourProperty(g, node, word::kButtonBackground, fill);
    std::string fillText = base.fill;
    if (colourProperty(g, node, word::kStyleBackground, fill) || hasFill) fillText = channels(fill, 4);
    UlvexColor hover;
    const bool hasHover = colourProperty(g, node, word::kStyleHoverColour, hover);
    std::string textColour = base.text;
    UlvexColor colour;
    if (!label.colour.empty()) {
        textColour = channels(colourOf(g, label.colour), 3);
    } else if (colourProperty(g, node, word::kStyleTextColour, colour)) {
        textColour = channels(colour, 3);
    }
    auto* shadow = as<NumberLiteral>(property(node, word::kStyleShadow));
    const std::string shadowText = shadow ? integerDigits(g, shadow) + ".0f" : base.shadow;
    const char* shade = node->animation ? "ULVEX_HOVER_NONE" : hasHover ? "ULVEX_HOVER_COLOUR" : "ULVEX_HOVER_DARKEN";
    return {{quoted(label.text), ""},
            {defaultFloat(label.size), base.textSize.c_str()},
            {quoted(label.weight), base.weight.c_str()},
            {quoted(label.fontPath), base.fontPath.c_str()},
            {widgets::quoted(face), base.face.c_str()},
            {to_fstr(radius), base.radius.c_str()},
            {shadowText, base.shadow.c_str()},
            {fillText, base.fill.c_str()},
            {textColour, base.text.c_str()},
            {shade, "ULVEX_HOVER_DARKEN"},
            {hasHover ? channels(hover, 3) : base.hover, base.hover.c_str()}};
}

// The border's width and colour; a width of -1 draws none. A width out of
// range is reported after the button's code, in the order its parts are
// written.
struct ButtonBorder {
    std::string width = "-1";
    std::string colour = "{0, 0, 0, 0}";
    const NumberLiteral* outOfRange = nullptr;
};

ButtonBorder buttonBorder(WidgetContext& g, const WidgetNode* node) {
    ButtonBorder result;
    UlvexColor border;
    const bool hasColour = colourProperty(g, node, word::kStyleBorderColour, border);
    auto* width = as<NumberLiteral>(property(node, word::kStyleBorderSize));
    if (!hasColour || width == nullptr) return result;
    std::string digits;
    if (!integerLiteralDigits(width->value, digits)) {
        result.outOfRange = width;
        return result;
    }
    result.width = digits + ".0f";
    result.colour = "{" + to_fstr(border.r) + ", " + to_fstr(border.g) + ", " + to_fstr(border.b) + ", " +
                    to_fstr(border.a) + "}";
    return result;
}

// The prelude's steps of the box an animation moves, by the word of each
// target; a word not here moves nothing.
const std::map<std::string, const char*> kMotionSteps = {
    {word::kWidth, "ULVEX_MOTION_WIDTH"},    {word::kHeight, "ULVEX_MOTION_HEIGHT"},
    {word::kCornerRadius, "ULVEX_MOTION_RADIUS"}, {"விரிவு", "ULVEX_MOTION_SCALE"},
    {"கி_நகர்வு", "ULVEX_MOTION_SHIFT_X"},      {"நெ_நகர்வு", "ULVEX_MOTION_SHIFT_Y"},
};

// An animation's settings, the prelude's UlvexButtonMotion: its clock, the
// steps in key order, and the fills, each mixed in turn (the last in key
// order has the last word).
std::string buttonMotion(WidgetContext& g, const AnimationNode& animation) {
    std::string steps;
    for (const auto& target : animation.numericTargets) {
        auto step = kMotionSteps.find(target.first);
        if (step == kMotionSteps.end()) continue;
        steps += (steps.empty() ? "{" : ", {") + std::string(step->second) + ", " + to_fstr(target.second) + "}";
    }
    std::string fills;
    for (const auto& target : animation.colorTargets) {
        if (target.first != word::kButtonBackground && target.first != word::kBackground &&
            target.first != word::kBoxBackground) {
            continue;
        }
        fills += (fills.empty() ? "" : ", ") + nvgRGBAfText(colourOf(g, decodeTextLiteral(target.second)));
    }
    return "{{" + quoted(animation.curve) + ", " + quoted(animation.trigger) + ", " + defaultFloat(animation.duration) +
           "}, {" + steps + "}, {" + fills + "}}";
}

}  // namespace

void emitWindowNames(WidgetContext& g, const std::string& sizes, const std::string& place) {
    if (sizes.find("winWidth") != std::string::npos) g.out << "        float winWidth = " << place << ".winW;\n";
    if (sizes.find("winHeight") != std::string::npos) g.out << "        float winHeight = " << place << ".winH;\n";
}

void buttonWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const ButtonLabel label = buttonLabel(g, node);
    std::vector<SettingsField> fields = buttonLook(g, node, label);
    const std::string width = writtenButtonWidth(g, node, kWidthReference);
    const std::string height =
        sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    const ButtonBorder border = buttonBorder(g, node);
    fields.push_back({border.width, buttonDefaults().borderWidth.c_str()});
    fields.push_back({border.colour, "{0, 0, 0, 0}"});
    fields.push_back({width.empty() ? "false" : "true", "false"});
    // A button the program does not size is placed and settled by the
    // prelude's shorter form.
    std::string place = "ulvex_button_place(kButton, " + x + ", " + y + ", forcedW, forcedH";
    if (label.value != nullptr) place += ", label.c_str()";
    if (!width.empty() || !height.empty()) {
        place += std::string(label.value != nullptr ? "" : ", nullptr") + ", " + (width.empty() ? "NAN" : width) +
                 ", " + (height.empty() ? "NAN" : height);
    }

    std::ostream& out = g.out;
    // A block of its parent's function, not a function of its own.
    out << "    {\n";
    out << "        static const UlvexButtonStyle kButton = " << settingsInitialiser(fields, 1) << ";\n";
    if (label.value != nullptr) out << "        const std::string label = " << shownValue(g, label.value) << ";\n";
    out << "        UlvexButton b = " << place << ");\n";
    if (const AnimationNode* animation = node->animation.get()) {
        out << "        static const UlvexButtonMotion kMotion = " << buttonMotion(g, *animation) << ";\n";
        out << "        ulvex_button_animate(kMotion, b, " << identity(g, node) << "ULL);\n";
    }
    // Its handler runs once it is drawn: the drawing reads nothing the
    // handler changes.
    const Expression* handler = property(node, word::kOnPress);
    if (handler != nullptr) {
        // An expression: one call, the failure's report the prelude's.
        out << "        if (ulvex_button(kButton, b)) ulvex_button_run([&] { ulvex_call_if_function("
            << g.anyText(handler) << "); });\n";
    } else if (hasHandler(node, handler)) {
        out << "        if (ulvex_button(kButton, b)) {\n";
        emitHandler(g, node, handler, "பொத்தான் செயல் பிழை", "            ");
        out << "        }\n";
    } else {
        out << "        ulvex_button(kButton, b);\n";
    }
    out << "    }\n";
    if (border.outOfRange != nullptr) integerDigits(g, border.outOfRange);
}

// As wide as its label unless sized.
const KindDescription kButtonKind = {
    word::kButton, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kOnPress}, {word::kButtonBackground},
     {word::kCornerRadius, SettingValue::WholeNumber, UlvexButtonStyle{}.radius}},
    0, 40,
    [](const KindDescription&, const WidgetNode& w) {
        return metric::styledWidth(w).value_or(metric::labelledButtonWidth(w, UlvexButtonStyle{}.textSize));
    },
    metric::writtenHeight, drawnButtonWidth, nullptr, buttonWidget,
};

}  // namespace widgets
