// The button: a filled, rounded, shadowed rectangle with a centred label that
// darkens under the pointer and runs its handler on a click. Label, font and
// colours are settled while generating; place and size every frame.
#include <cctype>

#include "generator/translation_text.h"
#include "pages/sizes.h"
#include "widgets/drawn_width.h"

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

bool colourProperty(Generator& g, const WidgetNode* node, const char* word, UlvexColor& colour) {
    std::string text;
    bool isHex = false;
    if (!colourText(property(node, word), text, isHex)) return false;
    colour = g.parseUlvexColor(text, isHex);
    return true;
}


}  // namespace

void buttonWidget(Generator& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const ButtonLabel label = buttonLabel(g, node);
    std::string face = isBold(label.weight) ? "tamil_font" : "sans";
    if (!label.fontPath.empty()) face = label.fontPath;

    float radius = 8;
    if (auto* n = dynamic_cast<const NumberLiteral*>(property(node, "வளைவு"))) radius = numberValue(g, n);
    if (auto* n = dynamic_cast<const NumberLiteral*>(property(node, "style_வளைவு"))) radius = numberValue(g, n);

    UlvexColor fill;
    bool hasFill = colourProperty(g, node, "பொபின்னணி", fill);
    hasFill = colourProperty(g, node, "style_பின்னணி", fill) || hasFill;
    UlvexColor hover;
    const bool hasHover = colourProperty(g, node, "style_மேம்படுத்தப்பட்ட_நிறம்", hover);
    UlvexColor textColour;
    bool hasTextColour = false;
    if (!label.colour.empty()) {
        textColour = colourOf(g, label.colour);
        hasTextColour = true;
    } else {
        hasTextColour = colourProperty(g, node, "style_எழுத்து_நிறம்", textColour);
    }
    UlvexColor border;
    const bool hasBorderColour = colourProperty(g, node, "style_கரை_நிறம்", border);
    auto* borderWidth = dynamic_cast<const NumberLiteral*>(property(node, "style_கரை_அளவு"));
    auto* shadow = dynamic_cast<const NumberLiteral*>(property(node, "style_நிழல்"));

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float btnX = " << x << ";\n";
    out << "        float btnY = " << y << ";\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        (void)winHeight;\n";
    out << "        float radius = " << to_fstr(radius) << ";\n";
    out << "        float shadowBlur = " << (shadow ? integerDigits(g, shadow) + ".0f" : std::string("0")) << ";\n";
    out << "        int r = 33, g = 150, b = 243, a = 255;\n";
    if (hasFill) out << "        r = " << channel(fill.r) << "; g = " << channel(fill.g) << "; b = " << channel(fill.b)
                     << "; a = " << channel(fill.a) << ";\n";
    out << "        int tr = 255, tg = 255, tb = 255, ta = 255;\n";
    if (hasTextColour) {
        out << "        tr = " << channel(textColour.r) << "; tg = " << channel(textColour.g) << "; tb = "
            << channel(textColour.b) << "; ta = " << channel(textColour.a) << ";\n";
    }
    out << "        (void)ta;\n";
    if (hasHover) {
        out << "        int hr = " << channel(hover.r) << ", hg = " << channel(hover.g) << ", hb = " << channel(hover.b)
            << ";\n";
    }
    out << "        std::string btnTextStr = " << quoted(label.text) << ";\n";
    out << "        float responsiveSize = responsiveTextSize(" << defaultFloat(label.size) << ", winWidth);\n";
    if (!label.fontPath.empty()) {
        out << "        if (nvgFindFont(vg, " << quoted(label.fontPath) << ") == -1) nvgCreateFont(vg, "
            << quoted(label.fontPath) << ", " << quoted(label.fontPath) << ");\n";
    }
    out << "        nvgFontSize(vg, responsiveSize);\n";
    out << "        nvgFontFace(vg, " << quoted(face) << ");\n";
    out << "        float bounds[4];\n";
    out << "        nvgTextBounds(vg, 0, 0, btnTextStr.c_str(), NULL, bounds);\n";
    out << "        float txtH = bounds[3] - bounds[1];\n";
    // The label is drawn on the text layer: measured there, it always fits.
    out << "        float btnW = "
        << buttonWidth(g, node, label, "btnTextStr", "responsiveSize", "(forcedW > 0.0f ? forcedW : winWidth)") << ";\n";
    out << "        float btnH = txtH + 18.0f;\n";
    out << "        if (btnH < 36.0f) btnH = 36.0f;\n";
    const std::string height =
        sizeText(g, firstPresent(node, "style_உயரம்", "உயரம்"), "(forcedH > 0.0f ? forcedH : winHeight)");
    if (!height.empty()) out << "        btnH = " << height << ";\n";
    out << "        if (forcedW > 0.0f) btnW = forcedW;\n";
    out << "        if (forcedH > 0.0f) btnH = forcedH;\n";
    out << "        float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "        float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    out << "        bool isHover = mx >= btnX && mx <= btnX + btnW && my >= btnY && my <= btnY + btnH && "
           "(!g_block_background_clicks || g_inside_overlay);\n";

    if (const AnimationNode* animation = node->animation.get()) {
        out << "        std::string aCond = " << quoted(animation->trigger) << ";\n";
        out << "        bool animActive = false;\n";
        out << "        if (aCond == \"மவுஸ்_மேலே\" || aCond == \"hover\" || aCond == \"சுட்டி_மேல்\") animActive = isHover;\n";
        out << "        else if (aCond == \"தானாக\") animActive = true;\n";
        out << "#ifdef __EMSCRIPTEN__\n";
        out << "        float progress = updateProgress(" << identity(g, node) << "ULL, aCond, animActive, btnY, winHeight, "
            << defaultFloat(animation->duration) << ");\n";
        out << "        float t = getCurveValue(" << quoted(animation->curve) << ", progress);\n";
        out << "#else\n";
        out << "        float t = animActive ? 1.0f : 0.0f;\n";
        out << "#endif\n";
        out << "        (void)t;\n";
        for (const auto& target : animation->numericTargets) {
            const std::string v = to_fstr(target.second);
            if (target.first == "அகலம்") {
                out << "        btnW = lerp(btnW, " << v << ", t);\n";
            } else if (target.first == "உயரம்") {
                out << "        btnH = lerp(btnH, " << v << ", t);\n";
            } else if (target.first == "வளைவு") {
                out << "        radius = lerp(radius, " << v << ", t);\n";
            } else if (target.first == "விரிவு") {
                out << "        {\n";
                out << "            float scale = lerp(1.0f, " << v << ", t);\n";
                out << "            btnX -= (btnW * scale - btnW) / 2.0f;\n";
                out << "            btnY -= (btnH * scale - btnH) / 2.0f;\n";
                out << "            btnW *= scale;\n";
                out << "            btnH *= scale;\n";
                out << "        }\n";
            } else if (target.first == "கி_நகர்வு") {
                out << "        btnX = lerp(btnX, btnX + " << v << ", t);\n";
            } else if (target.first == "நெ_நகர்வு") {
                out << "        btnY = lerp(btnY, btnY + " << v << ", t);\n";
            }
        }
        // Several fill targets: the last in key order wins, one block each.
        for (const auto& target : animation->colorTargets) {
            if (target.first != "பொபின்னணி" && target.first != "பின்னணி" && target.first != "பெட்டிபின்னணி") continue;
            const std::string text = decodeTextLiteral(target.second);
            out << "        {\n";
            out << "            NVGcolor targetColor = " << nvgRGBAfText(colourOf(g, text)) << ";\n";
            out << "#ifdef __EMSCRIPTEN__\n";
            out << "            NVGcolor mixed = lerpColor(nvgRGBA(r, g, b, a), targetColor, t);\n";
            out << "            r = (int)(mixed.r * 255); g = (int)(mixed.g * 255); b = (int)(mixed.b * 255); a = (int)(mixed.a * 255);\n";
            out << "#else\n";
            out << "            if (animActive) { r = (int)(targetColor.r * 255); g = (int)(targetColor.g * 255); "
                   "b = (int)(targetColor.b * 255); a = (int)(targetColor.a * 255); }\n";
            out << "#endif\n";
            out << "        }\n";
        }
    }

    out << "        if (isHover) {\n";
    out << "            EM_ASM(document.body.style.cursor = 'pointer');\n";
    if (!node->animation) {
        if (hasHover) {
            out << "            r = hr; g = hg; b = hb;\n";
        } else {
            out << "            r = r - 20 < 0 ? 0 : r - 20;\n";
            out << "            g = g - 20 < 0 ? 0 : g - 20;\n";
            out << "            b = b - 20 < 0 ? 0 : b - 20;\n";
        }
    }
    out << "            if (g_mouseClicked) {\n";
    emitHandler(g, node, property(node, "அழுத்தினால்"), "பொத்தான் செயல் பிழை", "                ");
    out << "            }\n";
    out << "        }\n";

    out << "        if (shadowBlur > 0) {\n";
    out << "            NVGpaint shadowPaint = nvgBoxGradient(vg, btnX, btnY + 2, btnW, btnH, radius, shadowBlur, "
           "nvgRGBA(0,0,0,100), nvgRGBA(0,0,0,0));\n";
    out << "            nvgBeginPath(vg);\n";
    out << "            nvgRect(vg, btnX - 2, btnY - 2, btnW + 4, btnH + 4);\n";
    out << "            nvgFillPaint(vg, shadowPaint);\n";
    out << "            nvgFill(vg);\n";
    out << "        }\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, btnX + 1, btnY + 2, btnW, btnH, radius);\n";
    out << "        nvgFillColor(vg, nvgRGBA(0, 0, 0, 64));\n";
    out << "        nvgFill(vg);\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, btnX, btnY, btnW, btnH, radius);\n";
    out << "        nvgFillColor(vg, nvgRGBA(r, g, b, a));\n";
    out << "        nvgFill(vg);\n";
    if (hasBorderColour && borderWidth != nullptr) {
        out << "        nvgBeginPath(vg);\n";
        out << "        nvgRoundedRect(vg, btnX, btnY, btnW, btnH, radius);\n";
        out << "        nvgStrokeColor(vg, " << nvgRGBAfText(border) << ");\n";
        out << "        nvgStrokeWidth(vg, " << integerDigits(g, borderWidth) << ");\n";
        out << "        nvgStroke(vg);\n";
    }
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        std::string tColor = \"rgb(\" + std::to_string(tr) + \",\" + std::to_string(tg) + \",\" + "
           "std::to_string(tb) + \")\";\n";
    out << "        float centerX = btnX + btnW / 2;\n";
    out << "        float centerY = btnY + btnH / 2 - responsiveSize / 2 + 2;\n";
    out << "        drawFixedText(centerX, centerY, btnTextStr.c_str(), tColor.c_str(), responsiveSize, \"center\", "
        << quoted(label.weight) << ", false, " << quoted(label.fontPath) << ");\n";
    out << "#else\n";
    out << "        nvgFontFace(vg, " << quoted(face) << ");\n";
    out << "        nvgFontSize(vg, responsiveSize);\n";
    out << "        nvgTextAlign(vg, NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE);\n";
    out << "        nvgFillColor(vg, nvgRGBA(tr, tg, tb, ta));\n";
    out << "        nvgText(vg, btnX + btnW / 2, btnY + btnH / 2, btnTextStr.c_str(), NULL);\n";
    out << "#endif\n";
    out << kCloseBlock;
}

}  // namespace widgets
