// The radio button and the switch, and what the two-state controls share.
// Each keeps its state in a static of the frame named after its node; a
// disabled one (its disabling word present, whatever its value) ignores the
// pointer.
#include "parser/widget_words.h"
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

std::string opaqueRGBA(const Channels& colour) {
    return "nvgRGBA(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) +
           ", 255)";
}

bool isTrue(const Expression* value) {
    auto* flag = as<BooleanLiteral>(value);
    return flag != nullptr && flag->value == "மெய்";
}

void emitSizes(WidgetContext& g, const WidgetNode* node, const std::string& widthName, const std::string& heightName,
               const std::string& fallback) {
    std::ostream& out = g.out;
    out << "        float " << widthName << " = " << fallback << ";\n";
    out << "        float " << heightName << " = " << fallback << ";\n";
    const std::string width =
        sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    if (!width.empty()) out << "        " << widthName << " = " << width << ";\n";
    const std::string height =
        sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    if (!height.empty()) out << "        " << heightName << " = " << height << ";\n";
    out << "        if (forcedW > 0.0f) " << widthName << " = forcedW;\n";
    out << "        if (forcedH > 0.0f) " << heightName << " = forcedH;\n";
}

void emitPointer(WidgetContext& g) {
    std::ostream& out = g.out;
    out << "        float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "        float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    out << "        bool isClicked = g_mouseClicked;\n";
}

namespace {

bool isDisabled(const WidgetNode* node) { return node->properties.count(word::kDisabled) != 0; }

// The switch's off colour is written as a colour table's member, such as
// நிறம்.சாம்பல்; any other form, or an unknown name, keeps the default.
Channels offColour(const WidgetNode* node) {
    Channels colour{224, 224, 224, 255};
    auto* member = as<GetExpression>(property(node, word::kDisabledColour));
    if (member == nullptr || as<VariableAccess>(member->object.get()) == nullptr) return colour;
    auto found = ulvex_colors.find(member->member.value);
    return found == ulvex_colors.end() ? colour : channelsOf(found->second);
}

Channels onColour(WidgetContext& g, const WidgetNode* node) {
    auto* literal = as<ColorExpression>(property(node, word::kActiveColour));
    if (literal == nullptr) return Channels{33, 150, 243, 255};
    return channelsOf(parseUlvexColor(literal->isHex ? literal->hexValue : literal->colorName, literal->isHex));
}

void emitChannels(WidgetContext& g, const std::string& prefix, const Channels& colour) {
    g.out << "        int " << prefix << "R = " << colour.r << ", " << prefix << "G = " << colour.g << ", " << prefix
          << "B = " << colour.b << ", " << prefix << "A = " << colour.a << ";\n";
}

// A circle of the radio button, stroked or filled in the ring's colour.
void emitCircle(WidgetContext& g, const std::string& indent, const std::string& radius, const std::string& paint) {
    std::ostream& out = g.out;
    out << indent << "nvgBeginPath(vg);\n";
    out << indent << "nvgCircle(vg, rbX + rbSize / 2, rbY + rbSize / 2, " << radius << ");\n";
    out << indent << (paint == "stroke" ? "nvgStrokeColor" : "nvgFillColor") << "(vg, ringColour);\n";
    if (paint == "stroke") out << indent << "nvgStrokeWidth(vg, 2);\n";
    out << indent << (paint == "stroke" ? "nvgStroke(vg);\n" : "nvgFill(vg);\n");
}

}  // namespace

void radioWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const Expression* value = property(node, word::kValue);
    const Expression* group = property(node, word::kGroupValue);
    const std::string state = "demoState_" + std::to_string(identity(g, node));
    const Channels selected = colourProperty(g, node, word::kSelectedColour, {33, 150, 243, 255});
    const Channels unselected = colourProperty(g, node, word::kUnselectedColour, {120, 120, 120, 255});

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float rbX = std::floor((float)(" << x << "));\n";
    out << "        float rbY = std::floor((float)(" << y << "));\n";
    out << "        float rbSize = 20;\n";
    emitPointer(g);
    if (value != nullptr && group != nullptr) {
        out << "        bool isSelected = fn_compare_any(" << g.anyText(value) << ", " << g.anyText(group) << ", \"==\");\n";
    } else {
        out << "        static bool " << state << " = false;\n";
        out << "        bool isSelected = " << state << ";\n";
    }
    const std::string label = shownLabel(g, property(node, word::kText), "", "rbText", "        ");
    out << "        const char* rbLabel = " << label << ";\n";
    // Measured as it is drawn below, so that the whole label takes the click.
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        float txtW = " << measuredWidth("rbLabel", "18.0f", "400", "") << ";\n";
    out << "#else\n";
    out << "        float _bounds[4];\n";
    out << "        nvgFontFace(vg, \"sans\");\n";
    out << "        nvgFontSize(vg, 18);\n";
    out << "        float txtW = nvgTextBounds(vg, 0, 0, rbLabel, NULL, _bounds);\n";
    out << "#endif\n";
    out << "        float hitW = rbSize + 15 + txtW;\n";
    out << "        bool isHover = mx >= rbX && mx <= rbX + hitW && my >= rbY && my <= rbY + rbSize;\n";
    out << "        (void)isHover; (void)isClicked;\n";
    if (!isDisabled(node)) {
        out << "        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');\n";
        out << "        if (isClicked && isHover) {\n";
        if (group == nullptr) {
            out << "            " << state << " = !" << state << ";\n";
        } else if (const Expression* handler = property(node, word::kOnChange)) {
            // Choosing does not set the group's value: the handler does.
            emitHandler(g, node, handler, "வட்டத்தேர்வு செயல் பிழை", "            ");
        }
        out << "        }\n";
    }
    out << "        NVGcolor ringColour = isSelected ? " << opaqueRGBA(selected) << " : " << opaqueRGBA(unselected)
        << ";\n";
    emitCircle(g, "        ", "rbSize / 2", "stroke");
    out << "        if (isSelected) {\n";
    emitCircle(g, "            ", "rbSize / 2 - 5", "fill");
    out << "        }\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        drawFixedText(std::floor(rbX + rbSize + 10), std::floor(rbY + rbSize / 2), rbLabel, \"#000000\", "
           "18.0f, \"left\");\n";
    out << "#else\n";
    out << "        nvgFontSize(vg, 18);\n";
    out << "        nvgFillColor(vg, nvgRGBA(0, 0, 0, 255));\n";
    out << "        nvgTextAlign(vg, NVG_ALIGN_LEFT | NVG_ALIGN_MIDDLE);\n";
    out << "        nvgText(vg, std::floor(rbX + rbSize + 10), std::floor(rbY + rbSize / 2), rbLabel, NULL);\n";
    out << "#endif\n";
    out << kCloseBlock;
}

void switchWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::string state = "isOn_" + std::to_string(identity(g, node));
    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float swX = std::floor((float)(" << x << "));\n";
    out << "        float swY = std::floor((float)(" << y << "));\n";
    out << "        float swW = 48, swH = 28, thumbSize = 24;\n";
    out << "        float inset = (swH - thumbSize) / 2;\n";
    emitPointer(g);
    out << "        static bool " << state << " = " << (isTrue(property(node, word::kInitialState)) ? "true" : "false") << ";\n";
    emitChannels(g, "on", onColour(g, node));
    emitChannels(g, "off", offColour(node));
    out << "        bool isHover = mx >= swX - 5 && mx <= swX + swW + 5 && my >= swY - 5 && my <= swY + swH + 5;\n";
    out << "        (void)isHover; (void)isClicked;\n";
    if (!isDisabled(node)) {
        out << "        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');\n";
        out << "        if (isClicked && isHover) {\n";
        out << "            " << state << " = !" << state << ";\n";
        if (const Expression* handler = property(node, word::kOnChange)) {
            emitHandler(g, node, handler, "மாற்றி செயல் பிழை", "            ");
        }
        out << "        }\n";
    }
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, swX, swY, swW, swH, swH / 2);\n";
    out << "        if (" << state << ") {\n";
    out << "            nvgFillColor(vg, nvgRGBA(onR, onG, onB, onA));\n";
    out << "        } else {\n";
    out << "            nvgStrokeColor(vg, nvgRGBA(180, 180, 180, 255));\n";
    out << "            nvgStrokeWidth(vg, 1);\n";
    out << "            nvgStroke(vg);\n";
    out << "            nvgFillColor(vg, nvgRGBA(offR, offG, offB, offA));\n";
    out << "        }\n";
    out << "        nvgFill(vg);\n";
    out << "        float thumbX = " << state << " ? swX + swW - thumbSize - inset : swX + inset;\n";
    out << "        float thumbY = swY + inset;\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, thumbX - 5, thumbY - 5, thumbSize + 10, thumbSize + 10);\n";
    out << "        nvgFillPaint(vg, nvgBoxGradient(vg, thumbX, thumbY + 2, thumbSize, thumbSize, thumbSize / 2, 4, "
           "nvgRGBA(0, 0, 0, 60), nvgRGBA(0, 0, 0, 0)));\n";
    out << "        nvgFill(vg);\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgCircle(vg, thumbX + thumbSize / 2, thumbY + thumbSize / 2, thumbSize / 2);\n";
    out << "        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));\n";
    out << "        nvgFill(vg);\n";
    out << kCloseBlock;
}

}  // namespace widgets
