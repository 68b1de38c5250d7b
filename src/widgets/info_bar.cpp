// The info bar: a fixed message in a pill-shaped bar with a soft shadow, the
// text white and centred. Unlike the snack bar it stands in the layout and
// never goes away.
#include "parser/widget_words.h"
#include "widgets/sizes.h"
#include "widgets/strip.h"
#include "widgets/widgets.h"

namespace widgets {

void infoBarWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::ostream& out = g.out;
    out << kOpenBlock;
    emitStrip(g, node, x, y, 300, 40);
    const std::string message = shownLabel(g, property(node, word::kMessage), "தகவல்", "messageText", "        ");
    out << "        std::string message = " << message << ";\n";
    out << "        float r = 50.0f/255.0f, g = 50.0f/255.0f, b = 50.0f/255.0f, a = 230.0f/255.0f;\n";
    std::string text;
    bool isHex = false;
    // The colour's own alpha applies.
    if (colourText(firstPresent(node, word::kStyleBackground, word::kBackground), text, isHex)) {
        const UlvexColor colour = parseUlvexColor(text, isHex);
        out << "        r = " << to_fstr(colour.r) << "; g = " << to_fstr(colour.g) << "; b = " << to_fstr(colour.b)
            << "; a = " << to_fstr(colour.a) << ";\n";
    }
    out << "        NVGpaint shadowPaint = nvgBoxGradient(vg, stripX, stripY + 2, stripW, stripH, stripH / 2, 4, "
           "nvgRGBA(0, 0, 0, 60), nvgRGBA(0, 0, 0, 0));\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, stripX - 5, stripY - 5, stripW + 10, stripH + 10);\n";
    out << "        nvgRoundedRect(vg, stripX, stripY, stripW, stripH, stripH / 2);\n";
    out << "        nvgPathWinding(vg, NVG_HOLE);\n";
    out << "        nvgFillPaint(vg, shadowPaint);\n";
    out << "        nvgFill(vg);\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, stripX, stripY, stripW, stripH, stripH / 2);\n";
    out << "        nvgFillColor(vg, nvgRGBAf(r, g, b, a));\n";
    out << "        nvgFill(vg);\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    // The text layer places the top of the text at y: a 16-pixel line is
    // centred 8 pixels above the middle.
    out << "        drawFixedText(stripX + stripW / 2, stripY + stripH / 2 - 8, message.c_str(), \"#FFFFFF\", 16.0f, "
           "\"center\");\n";
    out << "#else\n";
    out << "        nvgFontFace(vg, \"sans\");\n";
    out << "        nvgFontSize(vg, 16.0f);\n";
    out << "        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));\n";
    out << "        nvgTextAlign(vg, NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE);\n";
    out << "        nvgText(vg, stripX + stripW / 2, stripY + stripH / 2, message.c_str(), NULL);\n";
    out << "#endif\n";
    out << kCloseBlock;
}

}  // namespace widgets
