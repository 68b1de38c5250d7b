// The password field: a filled box on the canvas with a password element over
// it that carries its own border, corners and focus glow. It fades out and
// lets clicks through while it stands partly outside the window, and moves
// its parent's running position down by its own height, which the size
// metrics do not count. Its settings are settled while generating; the box
// and the element are the prelude's.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "runtime/web/kind_fields.h"
#include "widgets/input_element.h"
#include "widgets/kind.h"
#include "widgets/sizes.h"
#include "widgets/toggles.h"

namespace widgets {

namespace {

SettingsField sizeField(WidgetContext& g, const WidgetNode* node, const char* style, const char* plain,
                        const char* byDefault) {
    auto* number = as<NumberLiteral>(firstPresent(node, style, plain));
    return {number ? defaultFloat(numberValue(g, number)) : byDefault, byDefault};
}

}  // namespace

void passwordFieldWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    // Each field beside the runtime's default of it, in the struct's order.
    static const UlvexPasswordStyle base;
    static const std::string baseWidth = defaultFloat(base.w), baseHeight = defaultFloat(base.h),
                             baseFill = channelsText(channelsOf(base.fill)), baseBackground = quoted(base.background),
                             baseText = quoted(base.textColour);
    // "நிறம்" is the background alone, and the text colour beside "பின்னணி".
    const bool hasBackground = node->properties.count(word::kBackground) != 0;
    const bool bothColours = hasBackground && node->properties.count(word::kColour) != 0;
    // The box is filled in the element's background colour.
    const std::string background = colourWord(node, word::kBackground, word::kColour, base.background);
    const std::string text = bothColours ? colourWord(node, word::kColour, nullptr, base.textColour)
                                         : colourWord(node, word::kTextColour, nullptr, base.textColour);
    const std::vector<SettingsField> fields = {
        sizeField(g, node, word::kStyleWidth, word::kWidth, baseWidth.c_str()),
        sizeField(g, node, word::kStyleHeight, word::kHeight, baseHeight.c_str()),
        {channelsText(channelsOf(colourOf(g, background))), baseFill.c_str()},
        {quoted(background), baseBackground.c_str()},
        {quoted(text), baseText.c_str()},
    };

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexPasswordStyle kPassword = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        const UlvexInputBox box = ulvex_password_place(kPassword, " << x << ", " << y << ");\n";
    const std::string hint = shownLabel(g, property(node, word::kHint), "", "hintText", "        ");
    out << "        ulvex_password_draw(kPassword, box, " << quoted(elementId(g, node, "input_")) << ", " << hint
        << ");\n";
    emitAdvance(out, y, "box.height", "        ");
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
