// The drop-down: a box showing the chosen item that opens, on a click, a menu
// of fixed text items. The menu is drawn in the overlay pass, above every
// widget of the page; whether it is open and which item is chosen live in
// statics of the frame that the box and the menu share.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// A white panel with a rounded border: the box and the menu.
void emitPanel(std::ostream& out, const std::string& indent, const std::string& y, const std::string& h,
               const std::string& stroke, const std::string& strokeWidth) {
    out << indent << "nvgBeginPath(vg);\n";
    out << indent << "nvgRoundedRect(vg, ddX, " << y << ", ddW, " << h << ", 6);\n";
    out << indent << "nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));\n";
    out << indent << "nvgFill(vg);\n";
    out << indent << "nvgStrokeColor(vg, " << stroke << ");\n";
    out << indent << "nvgStrokeWidth(vg, " << strokeWidth << ");\n";
    out << indent << "nvgStroke(vg);\n";
}

// A line of text 15 from the left edge, centred on `middle` in a row.
void emitText(std::ostream& out, const std::string& indent, const std::string& middle, const std::string& text,
              const std::string& webColour, const std::string& colour) {
    out << "#ifdef __EMSCRIPTEN__\n";
    out << indent << "drawFixedText(ddX + 15, " << middle << " - 8, " << text << ", " << webColour
        << ", 16.0, \"left\");\n";
    out << "#else\n";
    out << indent << "nvgFontSize(vg, 16);\n";
    out << indent << "nvgFillColor(vg, " << colour << ");\n";
    out << indent << "nvgTextAlign(vg, NVG_ALIGN_LEFT | NVG_ALIGN_MIDDLE);\n";
    out << indent << "nvgText(vg, ddX + 15, " << middle << ", " << text << ", NULL);\n";
    out << "#endif\n";
}

// The box's border, its shown text and its chevron.
void emitBox(std::ostream& out, const std::string& open) {
    emitPanel(out, "        ", "ddY", "ddH", open + " ? nvgRGBA(33, 150, 243, 255) : nvgRGBA(200, 200, 200, 255)",
              open + " ? 2.0f : 1.5f");
    emitText(out, "        ", "ddY + ddH / 2", "displayFilter.c_str()", "\"#333333\"", "nvgRGBA(51, 51, 51, 255)");
    out << "        float arrowX = ddX + ddW - 20;\n";
    out << "        float arrowY = ddY + ddH / 2;\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgMoveTo(vg, arrowX - 5, arrowY - 3);\n";
    out << "        nvgLineTo(vg, arrowX, arrowY + 3);\n";
    out << "        nvgLineTo(vg, arrowX + 5, arrowY - 3);\n";
    out << "        nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));\n";
    out << "        nvgStrokeWidth(vg, 2);\n";
    out << "        nvgLineCap(vg, NVG_ROUND);\n";
    out << "        nvgStroke(vg);\n";
}

// The menu, run in the overlay pass. It clears the texts of the widgets under
// it from the text layer, records where it stands so that the next frame's
// click on it reaches it alone, and chooses an item on that click.
void emitMenu(WidgetContext& g, const WidgetNode* node, const std::string& open, const std::string& selected) {
    std::ostream& out = g.out;
    out << "        if (" << open << ") {\n";
    out << "            g_overlays.push_back([=]() mutable {\n";
    out << "                float itemH = 40.0f;\n";
    out << "                float menuH = (float)items.size() * itemH;\n";
    out << "                float menuY = ddY + ddH + 4;\n";
    out << "                ulvex_record_menu(ddX, menuY, ddW, menuH);\n";
    out << "                EM_ASM({\n";
    out << "                    var layer = document.getElementById('textCanvas');\n";
    out << "                    if (layer) layer.getContext('2d').clearRect($0 - 1, $1 - 1, $2 + 2, $3 + 2);\n";
    out << "                }, ddX, menuY, ddW, menuH);\n";
    emitPanel(out, "                ", "menuY", "menuH", "nvgRGBA(220, 220, 220, 255)", "1");
    out << "                for (int i = 0; i < (int)items.size(); ++i) {\n";
    out << "                    float curY = menuY + i * itemH;\n";
    out << "                    if (mx >= ddX && mx <= ddX + ddW && my >= curY && my <= curY + itemH) {\n";
    out << "                        nvgBeginPath(vg);\n";
    out << "                        nvgRect(vg, ddX, curY, ddW, itemH);\n";
    out << "                        nvgFillColor(vg, nvgRGBA(240, 240, 240, 255));\n";
    out << "                        nvgFill(vg);\n";
    out << "                        EM_ASM(document.body.style.cursor = 'pointer');\n";
    out << "                        if (g_menuClicked) {\n";
    out << "                            " << selected << " = i;\n";
    out << "                            " << open << " = false;\n";
    if (const Expression* handler = property(node, word::kOnChange)) {
        emitHandler(g, node, handler, "கீழ்வரி மாற்றச் செயல் பிழை", "                            ");
    }
    out << "                        }\n";
    out << "                    }\n";
    out << "                    bool chosen = i == " << selected << ";\n";
    emitText(out, "                    ", "curY + itemH / 2", "items[i].c_str()", "chosen ? \"#2196F3\" : \"#333333\"",
             "chosen ? nvgRGBA(33, 150, 243, 255) : nvgRGBA(51, 51, 51, 255)");
    out << "                }\n";
    out << "                bool inMenu = mx >= ddX && mx <= ddX + ddW && my >= menuY && my <= menuY + menuH;\n";
    out << "                if (isClicked && !isHoverBox && !inMenu) " << open << " = false;\n";
    out << "            });\n";
    out << "        }\n";
}

}  // namespace

void dropdownWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::string id = std::to_string(identity(g, node));
    const std::string open = "isOpen_" + id;
    const std::string selected = "selectedIndex_" + id;
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    const std::string height =
        sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float ddX = std::floor(" << x << ");\n";
    out << "        float ddY = std::floor(" << y << ");\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        (void)winHeight;\n";
    out << "        float ddW = 200.0f;\n";
    out << "        float ddH = 40.0f;\n";
    if (!width.empty()) out << "        ddW = " << width << ";\n";
    if (!height.empty()) out << "        ddH = " << height << ";\n";
    out << "        if (forcedW > 0.0f) ddW = forcedW;\n";
    out << "        if (forcedH > 0.0f) ddH = forcedH;\n";
    out << "        ddW = responsiveW(ddW, winWidth, 0.0f);\n";
    out << "        float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "        float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    out << "        bool isClicked = g_mouseClicked;\n";
    out << "        std::vector<std::string> items;\n";
    if (auto* list = as<ListLiteral>(property(node, word::kItems))) {
        for (const ExpressionPtr& element : list->elements) {
            if (auto* text = as<StringLiteral>(element.get())) {
                out << "        items.push_back(" << textLiteral(text->value) << ");\n";
            }
        }
    }
    out << "        static bool " << open << " = false;\n";
    out << "        static int " << selected << " = -1;\n";
    out << "        std::string displayFilter = \"தேர்ந்தெடு...\";\n";
    out << "        if (" << selected << " >= 0 && " << selected << " < (int)items.size()) displayFilter = items["
        << selected << "];\n";
    out << "        bool isHoverBox = mx >= ddX && mx <= ddX + ddW && my >= ddY && my <= ddY + ddH;\n";
    if (!node->properties.count(word::kDisabled)) {
        out << "        if (isHoverBox) {\n";
        out << "            EM_ASM(document.body.style.cursor = 'pointer');\n";
        out << "            if (isClicked) " << open << " = !" << open << ";\n";
        out << "        }\n";
    }
    emitBox(out, open);
    emitMenu(g, node, open, selected);
    out << kCloseBlock;
}

}  // namespace widgets
