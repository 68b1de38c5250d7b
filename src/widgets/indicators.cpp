// The indicators: the divider (a line across a strip), the spinner (a turning
// three-quarter arc) and the progress bar (a track with a filled part, or a
// sliding bar when the amount is not known). None keeps state: the spinner
// and the sliding bar follow the browser's clock, so all of them move in step.
#include "parser/widget_words.h"
#include "widgets/sizes.h"
#include "widgets/strip.h"
#include "widgets/widgets.h"

namespace widgets {

void emitStrip(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y, float width,
               float height) {
    std::ostream& out = g.out;
    out << "        float stripX = std::floor(" << x << ");\n";
    out << "        float stripY = std::floor(" << y << ");\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        (void)winHeight;\n";
    out << "        float stripW = " << to_fstr(width) << ";\n";
    const std::string w = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    if (!w.empty()) out << "        stripW = " << w << ";\n";
    out << "        float stripH = " << to_fstr(height) << ";\n";
    const std::string h = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    if (!h.empty()) out << "        stripH = " << h << ";\n";
    out << "        if (forcedW > 0.0f) stripW = forcedW;\n";
    out << "        if (forcedH > 0.0f) stripH = forcedH;\n";
    out << "        stripW = responsiveW(stripW, winWidth, 0.0f);\n";
}

bool channelsOf(WidgetContext& g, const Expression* value, Channels& channels) {
    std::string text;
    bool isHex = false;
    if (!colourText(value, text, isHex)) return false;
    const UlvexColor colour = parseUlvexColor(text, isHex);
    channels = {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
    return true;
}

void emitChannels(WidgetContext& g, const Expression* value, Channels fallback) {
    std::ostream& out = g.out;
    out << "        int r = " << fallback.r << ", g = " << fallback.g << ", b = " << fallback.b << ", a = " << fallback.a
        << ";\n";
    Channels given{};
    if (channelsOf(g, value, given)) {
        out << "        r = " << given.r << "; g = " << given.g << "; b = " << given.b << "; a = " << given.a << ";\n";
    }
}

namespace {

// A whole number written as itself, Tamil digits read by value; `fallback`
// for anything else.
std::string wholeOr(WidgetContext& g, const Expression* value, const char* fallback) {
    auto* number = as<NumberLiteral>(value);
    return number ? integerDigits(g, number) : std::string(fallback);
}

}  // namespace

void dividerWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::ostream& out = g.out;
    out << kOpenBlock;
    emitStrip(g, node, x, y, 300, 20);
    out << "        float thickness = " << wholeOr(g, firstPresent(node, word::kStyleWeight, word::kWeight), "1") << ".0f;\n";
    emitChannels(g, firstPresent(node, word::kStyleColour, word::kColour), {158, 158, 158, 255});
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgMoveTo(vg, stripX, stripY + stripH / 2);\n";
    out << "        nvgLineTo(vg, stripX + stripW, stripY + stripH / 2);\n";
    out << "        nvgStrokeColor(vg, nvgRGBA(r, g, b, a));\n";
    out << "        nvgStrokeWidth(vg, thickness);\n";
    out << "        nvgStroke(vg);\n";
    out << kCloseBlock;
}

void spinnerWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    Channels stroke{33, 150, 243, 255};
    channelsOf(g, property(node, word::kStyleColour), stroke);

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float spinX = std::floor(" << x << ");\n";
    out << "        float spinY = std::floor(" << y << ");\n";
    out << "        float size = " << wholeOr(g, property(node, word::kStyleSize), "40") << ";\n";
    out << "        float thickness = " << wholeOr(g, property(node, word::kStyleWeight), "4") << ";\n";
    out << "        double t = emscripten_get_now() / 1000.0;\n";
    out << "        nvgSave(vg);\n";
    out << "        nvgTranslate(vg, spinX + size / 2, spinY + size / 2);\n";
    out << "        nvgRotate(vg, (float)(t * 6.0));\n";
    out << "        nvgBeginPath(vg);\n";
    // Four pixels of the box are kept for the stroke.
    out << "        nvgArc(vg, 0, 0, size / 2 - 4, 0, NVG_PI * 1.5f, NVG_CW);\n";
    out << "        nvgStrokeColor(vg, nvgRGBA(" << stroke.r << ", " << stroke.g << ", " << stroke.b << ", " << stroke.a
        << "));\n";
    out << "        nvgStrokeWidth(vg, thickness);\n";
    out << "        nvgLineCap(vg, NVG_ROUND);\n";
    out << "        nvgStroke(vg);\n";
    out << "        nvgRestore(vg);\n";
    out << kCloseBlock;
}

void progressBarWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::ostream& out = g.out;
    out << kOpenBlock;
    emitStrip(g, node, x, y, 200, 6);
    emitChannels(g, firstPresent(node, word::kStyleColour, word::kColour), {33, 150, 243, 255});
    out << "        bool isIndeterminate = true;\n";
    out << "        float progress = 0.0f;\n";
    if (auto* value = as<NumberLiteral>(firstPresent(node, word::kStyleValue, word::kValue))) {
        out << "        progress = " << integerDigits(g, value) << " / 100.0f;\n";
        out << "        if (progress > 1.0f) progress = 1.0f;\n";
        out << "        if (progress < 0.0f) progress = 0.0f;\n";
        out << "        isIndeterminate = false;\n";
    }
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, stripX, stripY, stripW, stripH, stripH / 2);\n";
    out << "        nvgFillColor(vg, nvgRGBA(224, 224, 224, 255));\n";
    out << "        nvgFill(vg);\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        if (isIndeterminate) {\n";
    // Swings from the left end to the right end and back every 2π/3 seconds.
    out << "            double t = emscripten_get_now() / 1000.0;\n";
    out << "            float swing = (float)((std::sin(3.0 * t) + 1.0) / 2.0);\n";
    out << "            float slideW = stripW * 0.3f;\n";
    out << "            nvgRoundedRect(vg, stripX + swing * (stripW - slideW), stripY, slideW, stripH, stripH / 2);\n";
    out << "        } else if (progress > 0.01f) {\n";
    out << "            nvgRoundedRect(vg, stripX, stripY, stripW * progress, stripH, stripH / 2);\n";
    out << "        }\n";
    out << "        nvgFillColor(vg, nvgRGBA(r, g, b, a));\n";
    out << "        nvgFill(vg);\n";
    out << kCloseBlock;
}

}  // namespace widgets
