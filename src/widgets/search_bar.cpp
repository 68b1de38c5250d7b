// The search bar: a bar with rounded ends, a search icon at its left end, a
// transparent element over the rest, and while it holds text a clear button
// at its right end that empties both the stored text and the element.
#include <cctype>

#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/input_element.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"

namespace widgets {

namespace {

bool isSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ending = path.substr(path.size() - 4);
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".svg";
}

// A picture from a file, 20 pixels square at half strength, centred on
// (cx, cy); the handle is made once, the first frame it is reached. The
// browser does not decode an SVG file for nanovg: it is rasterised here.
void emitIcon(std::ostream& out, const std::string& handle, const StringLiteral* file, const char* cx,
              const char* cy, const std::string& indent) {
    const std::string path = decodeTextLiteral(file->value);
    out << indent << "static int " << handle << " = "
        << (isSvg(path) ? "loadSVGImage(vg, " + quoted(path) + ", 20, 20)" : "nvgCreateImage(vg, " + quoted(path) + ", 0)")
        << ";\n";
    out << indent << "if (" << handle << " > 0) {\n";
    out << indent << "    NVGpaint iconPaint = nvgImagePattern(vg, " << cx << " - 10, " << cy << " - 10, 20, 20, 0, "
        << handle << ", 0.5f);\n";
    out << indent << "    nvgBeginPath(vg);\n";
    out << indent << "    nvgRect(vg, " << cx << " - 10, " << cy << " - 10, 20, 20);\n";
    out << indent << "    nvgFillPaint(vg, iconPaint);\n";
    out << indent << "    nvgFill(vg);\n";
    out << indent << "}\n";
}

void emitGreyStroke(std::ostream& out, const std::string& indent) {
    out << indent << "nvgStrokeWidth(vg, 2);\n";
    out << indent << "nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));\n";
    out << indent << "nvgStroke(vg);\n";
}

void emitSizes(WidgetContext& g, const WidgetNode* node) {
    std::ostream& out = g.out;
    out << "        float sbW = " << defaultFloat(kSearchBarKind.boxWidth) << ", sbH = "
        << defaultFloat(kSearchBarKind.boxHeight) << ", radius = 25, fSize = 16;\n";
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    const std::string radius = numberDigits(g, node, word::kStyleCornerRadius, nullptr);
    const std::string font = numberDigits(g, node, word::kStyleFontSize, nullptr);
    if (!width.empty()) out << "        sbW = " << width << ";\n";
    if (!height.empty()) out << "        sbH = " << height << ";\n";
    if (!radius.empty()) out << "        radius = " << radius << ".0f;\n";
    if (!font.empty()) out << "        fSize = " << font << ".0f;\n";
    out << "        if (forcedW > 0) sbW = forcedW;\n";
    out << "        if (forcedH > 0) sbH = forcedH;\n";
    out << "        sbW = responsiveW(sbW, winWidth, 0.0f);\n";
}

void emitSearchIcon(WidgetContext& g, const WidgetNode* node, unsigned long long id) {
    std::ostream& out = g.out;
    out << "        float iconX = sbX + 20;\n";
    out << "        float iconY = sbY + sbH / 2;\n";
    if (auto* path = as<StringLiteral>(firstPresent(node, word::kSearchImage, word::kStyleSearchImage))) {
        emitIcon(out, "sIcon_" + std::to_string(id), path, "iconX", "iconY", "        ");
        return;
    }
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgCircle(vg, iconX - 2, iconY - 2, 6);\n";
    out << "        nvgMoveTo(vg, iconX + 2.5f, iconY + 2.5f);\n";
    out << "        nvgLineTo(vg, iconX + 8, iconY + 8);\n";
    emitGreyStroke(out, "        ");
}

void emitClearButton(WidgetContext& g, const WidgetNode* node, unsigned long long id) {
    std::ostream& out = g.out;
    out << "        auto stored = g_inputValues.find(sbId);\n";
    out << "        if (stored != g_inputValues.end() && !stored->second.empty()) {\n";
    out << "            float clearX = sbX + sbW - 25;\n";
    out << "            float clearY = sbY + sbH / 2;\n";
    if (auto* path = as<StringLiteral>(firstPresent(node, word::kClearImage, word::kStyleClearImage))) {
        emitIcon(out, "cIcon_" + std::to_string(id), path, "clearX", "clearY", "            ");
    } else {
        out << "            nvgBeginPath(vg);\n";
        out << "            nvgMoveTo(vg, clearX - 5, clearY - 5);\n";
        out << "            nvgLineTo(vg, clearX + 5, clearY + 5);\n";
        out << "            nvgMoveTo(vg, clearX + 5, clearY - 5);\n";
        out << "            nvgLineTo(vg, clearX - 5, clearY + 5);\n";
        emitGreyStroke(out, "            ");
    }
    out << "            float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "            float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    out << "            if (g_mouseClicked && mx >= clearX - 15 && mx <= clearX + 15 && my >= clearY - 15 && "
           "my <= clearY + 15) {\n";
    out << "                stored->second.clear();\n";
    out << "                ulvex_clear_input(sbId.c_str());\n";
    out << "            }\n";
    out << "        }\n";
}

}  // namespace

void searchBarWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const unsigned long long id = identity(g, node);
    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float sbX = std::floor(" << x << ");\n";
    out << "        float sbY = std::floor(" << y << ");\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        (void)winHeight;\n";
    emitSizes(g, node);
    out << "        int r, g, b, a;\n";
    out << "        " << channelAssignments(g, colourWord(node, word::kStyleFieldBackground, nullptr, "#F0F4FA")) << "\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, sbX, sbY, sbW, sbH, radius);\n";
    out << "        nvgFillColor(vg, nvgRGBA(r, g, b, a));\n";
    out << "        nvgFill(vg);\n";
    emitSearchIcon(g, node, id);
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        std::string sbId = " << quoted(elementId(g, node, "search_")) << ";\n";
    const Expression* hint = firstPresent(node, word::kSearchHint, word::kHint);
    InputElement element{"ULVEX_INPUT_SEARCH", "sbId.c_str()", shownLabel(g, hint, "Search...", "hintText", "        ")};
    element.x = "sbX + 45";
    element.y = "sbY";
    element.width = "sbW - 80";
    element.height = "sbH";
    element.fontSize = "fSize";
    emitPlaceInput(out, element, "        ");
    emitClearButton(g, node, id);
    out << "#endif\n";
    out << kCloseBlock;
}

const KindDescription kSearchBarKind = {
    word::kSearchBar, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kHint}, {word::kSearchHint}, {word::kSearchImage}, {word::kClearImage}},
    350, 50, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, searchBarWidget,
};

// The same bar under another word, whose estimate takes a plain width alone.
const KindDescription kSearchFieldKind = {
    word::kSearchField, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kHint}, {word::kSearchHint}, {word::kSearchImage}, {word::kClearImage}},
    350, 50,
    [](const KindDescription& kind, const WidgetNode& w) {
        return metric::lookupSize(w, {word::kWidth}).value_or(kind.boxWidth);
    },
    metric::writtenHeight, nullptr, nullptr, searchBarWidget,
};

}  // namespace widgets
