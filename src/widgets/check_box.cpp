// The check box: a rounded box that flips on a click on itself or on its
// label, optionally bound both ways to a program variable whose validation
// message it shows below itself. The drawing is the prelude's.
#include "widgets/toggles.h"

namespace widgets {

namespace {

// `_txtW`: the width of a text label in the size, weight and font it is drawn
// with, so that the whole label takes the click.
void emitLabelWidth(WidgetContext& g, const WidgetNode* label) {
    std::ostream& out = g.out;
    out << "        float _txtW = 0.0f;\n";
    if (label == nullptr || label->kind != "உரை") return;
    const StyleTexts style = styleTexts(label->textStyle);
    const float size = label->textStyle.fontSize > 0 ? label->textStyle.fontSize : 16.0f;
    out << "        {\n";
    out << "            std::string _label = " << shownText(g, label) << ";\n";
    out << "            float _labelSize = responsiveTextSize(" << defaultFloat(size) << ", winWidth);\n";
    out << "            _txtW = "
        << measuredWidth("_label.c_str()", "_labelSize", style.weight.empty() ? "400" : style.weight, style.fontPath)
        << ";\n";
    out << "        }\n";
}

}  // namespace

void checkBoxWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::string name;  // the bound variable, as a C++ literal; "" when unbound
    if (auto* binding = dynamic_cast<const StringLiteral*>(property(node, "அடையாளம்"))) {
        name = textLiteral(binding->value);
    }
    const std::string state = "checked_" + std::to_string(identity(g, node));
    const WidgetNode* label = nullptr;
    if (!node->children.empty()) label = dynamic_cast<const WidgetNode*>(node->children.front().get());
    const Channels checkedColour = colourProperty(g, node, "தேர்வு_நிறம்", {33, 150, 243, 255});
    const Channels uncheckedColour = colourProperty(g, node, "தேர்வற்ற_நிறம்", {117, 117, 117, 255});

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        (void)winHeight;\n";
    out << "        static bool " << state << " = " << (isTrue(property(node, "தேர்வுபெட்டிநிலை")) ? "true" : "false")
        << ";\n";
    emitSizes(g, node, "cb_w", "cb_h", "24");
    emitLabelWidth(g, label);
    out << "        float cbX = " << x << ";\n";
    out << "        float cbY = " << y << ";\n";
    // The label takes the click too.
    out << "        bool isHover = ulvex_pointer_in(cbX, cbY, cb_w + 15 + _txtW, cb_h);\n";
    out << "        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');\n";
    out << "        if (g_mouseClicked && isHover) {\n";
    out << "            " << state << " = !" << state << ";\n";
    if (!name.empty()) {
        out << "            global_vars[" << name << "] = " << state << ";\n";
        out << "            g_inputErrors.erase(" << name << ");\n";
    }
    out << "        }\n";
    if (!name.empty()) {
        // The variable wins once it exists; a value that is no truth value
        // reads as unchecked rather than stopping the frame.
        out << "        auto _bound = global_vars.find(" << name << ");\n";
        out << "        if (_bound == global_vars.end()) global_vars[" << name << "] = " << state << ";\n";
        out << "        else " << state << " = _bound->second.type() == typeid(bool) && std::any_cast<bool>(_bound->second);\n";
    }
    out << "        ulvex_check_box_draw(cbX, cbY, cb_w, cb_h, " << state << ", " << opaqueRGBA(checkedColour) << ", "
        << opaqueRGBA(uncheckedColour) << ");\n";
    if (label != nullptr) {
        out << "        {\n";
        out << "            float cbChildX = cbX + cb_w + 12;\n";
        out << "            float cbTextY = cbY + (cb_h - 16) / 2 + 2.5f;\n";
        emitWidget(g, label, "cbChildX", "cbTextY");
        out << "        }\n";
    }
    if (!name.empty()) out << "        ulvex_check_box_message(" << name << ", cbX, cbY, cb_w, cb_h);\n";
    out << kCloseBlock;
}

}  // namespace widgets
