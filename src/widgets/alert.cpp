// The alert: a modal box centred in the window with a soft shadow, drawn
// above everything else while the page behind it is dimmed and deaf. Its
// whole code is queued as an overlay: nothing of it runs in the main pass.
// Its children are laid into the box, each from the box's top left corner.
#include "parser/widget_words.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// EM_ASM is a macro: the scripts keep every comma inside parentheses.
//
// The text layer is dimmed all over and emptied where the box stands, so the
// box below it shows undimmed and no page text shows through it; the alert's
// own texts are drawn afterwards, above the dimming.
const char* const kDimTextLayer = R"JS(        EM_ASM({
            var layer = document.getElementById('textCanvas');
            if (!layer) return;
            var ctx = layer.getContext('2d');
            var x = $0;
            var y = $1;
            var w = $2;
            var h = $3;
            var r = $4;
            ctx.save();
            ctx.fillStyle = 'rgba(0,0,0,0.63)';
            ctx.fillRect(-100, -100, window.innerWidth + 200, window.innerHeight + 200);
            ctx.globalCompositeOperation = 'destination-out';
            ctx.fillStyle = 'rgba(0,0,0,1)';
            ctx.beginPath();
            ctx.moveTo(x + r, y);
            ctx.lineTo(x + w - r, y);
            ctx.quadraticCurveTo(x + w, y, x + w, y + r);
            ctx.lineTo(x + w, y + h - r);
            ctx.quadraticCurveTo(x + w, y + h, x + w - r, y + h);
            ctx.lineTo(x + r, y + h);
            ctx.quadraticCurveTo(x, y + h, x, y + h - r);
            ctx.lineTo(x, y + r);
            ctx.quadraticCurveTo(x, y, x + r, y);
            ctx.closePath();
            ctx.fill();
            ctx.restore();
        }, alertX, alertY, W, H, R);
)JS";

// The page's own HTML elements (inputs, animated pictures) were placed
// earlier in this frame: their mark says so. The browser, not the frame's hit
// tests, hands them clicks and keys, so the alert takes their focus, hides
// those that would stand above the dimming or show through the box, and
// lays a pane with a hole at the box over the rest. The pane is an element
// of the swept class, so the first frame without an alert hides it; the
// hidden elements come back when their widgets place them again.
const char* const kShadePageElements = R"JS(        EM_ASM({
            var canvas = document.getElementById('canvas');
            var origin = canvas ? canvas.getBoundingClientRect() : ({ left: 0, top: 0 });
            var left = origin.left + $0;
            var top = origin.top + $1;
            var right = left + $2;
            var bottom = top + $3;
            var layer = document.getElementById('textCanvas');
            var layerZ = layer ? (Number(layer.style.zIndex) || 1000) : 1000;
            var elements = document.getElementsByClassName('ulvex-input');
            for (var i = 0; i < elements.length; i++) {
                var element = elements[i];
                if (element.id === 'ulvexAlertPane' || element.dataset.touched !== '1') continue;
                if (document.activeElement === element) element.blur();
                var place = element.getBoundingClientRect();
                var overBox = place.right > left && place.left < right && place.bottom > top && place.top < bottom;
                if (overBox || (Number(element.style.zIndex) || 0) >= layerZ) element.style.display = 'none';
            }
            var pane = document.getElementById('ulvexAlertPane');
            if (!pane) {
                pane = document.createElement('div');
                pane.id = 'ulvexAlertPane';
                pane.className = 'ulvex-input';
                pane.style.position = 'fixed';
                pane.style.left = '0px';
                pane.style.top = '0px';
                pane.style.width = '100vw';
                pane.style.height = '100vh';
                pane.style.background = 'transparent';
                pane.style.zIndex = String(layerZ - 1);
                document.body.appendChild(pane);
            }
            pane.style.clipPath = 'polygon(evenodd, 0px 0px, 100vw 0px, 100vw 100vh, 0px 100vh, 0px 0px, ' +
                left + 'px ' + top + 'px, ' + left + 'px ' + bottom + 'px, ' + right + 'px ' + bottom + 'px, ' +
                right + 'px ' + top + 'px, ' + left + 'px ' + top + 'px)';
            pane.style.display = 'block';
            pane.dataset.touched = '1';
        }, alertX, alertY, W, H);
)JS";

}  // namespace

void alertWidget(WidgetContext& g, const WidgetNode* node, const std::string&, const std::string&) {
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), "winWidth");
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), "winHeight");
    auto* radius = as<NumberLiteral>(property(node, word::kStyleCornerRadius));
    auto* shadow = as<NumberLiteral>(property(node, word::kStyleShadow));
    std::string background = "#FFFFFF";
    bool isHex = true;
    colourText(firstPresent(node, word::kStyleBackground, word::kBackground), background, isHex);
    // The box is always opaque, whatever alpha its colour names.
    const UlvexColor fill = colourOf(g, background);

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        g_overlays.push_back([=]() mutable {\n";
    out << "        nvgResetScissor(vg);\n";
    out << "#ifndef __EMSCRIPTEN__\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, 0, 0, winWidth, winHeight);\n";
    out << "        nvgFillColor(vg, nvgRGBA(0, 0, 0, 160));\n";
    out << "        nvgFill(vg);\n";
    out << "#endif\n";
    out << "        float W = 400.0f;\n";
    out << "        float H = 280.0f;\n";
    if (!width.empty()) out << "        W = " << width << ";\n";
    if (!height.empty()) out << "        H = " << height << ";\n";
    out << "        float R = " << (radius ? integerDigits(g, radius) + ".0f" : std::string("16.0f")) << ";\n";
    out << "        float S = " << (shadow ? integerDigits(g, shadow) + ".0f" : std::string("8.0f")) << ";\n";
    out << "        W = responsiveW(W, winWidth, 40.0f);\n";
    out << "        float alertW = W;\n";
    out << "        float alertH = H;\n";
    out << "        float alertX = (winWidth - W) / 2;\n";
    out << "        float alertY = (winHeight - H) / 2;\n";
    out << "        (void)alertW; (void)alertH;\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << kDimTextLayer << kShadePageElements;
    out << "#endif\n";
    out << "        if (S > 0) {\n";
    out << "            NVGpaint shadowPaint = nvgBoxGradient(vg, alertX, alertY + 1.5f * S, W, H, R, 4 * S, "
           "nvgRGBA(0,0,0,80), nvgRGBA(0,0,0,0));\n";
    out << "            nvgBeginPath(vg);\n";
    out << "            nvgRect(vg, alertX - 5 * S - 10, alertY - 5 * S - 10, W + 10 * S + 20, H + 12 * S + 20);\n";
    out << "            nvgRoundedRect(vg, alertX, alertY, W, H, R);\n";
    out << "            nvgPathWinding(vg, NVG_HOLE);\n";
    out << "            nvgFillPaint(vg, shadowPaint);\n";
    out << "            nvgFill(vg);\n";
    out << "        }\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, alertX, alertY, W, H, R);\n";
    out << "        nvgFillColor(vg, nvgRGBA(" << channel(fill.r) << ", " << channel(fill.g) << ", " << channel(fill.b)
        << ", 255));\n";
    out << "        nvgFill(vg);\n";
    out << "        nvgSave(vg);\n";
    out << "        nvgScissor(vg, alertX, alertY, W, H);\n";
    out << "        float alertClipX = g_currentClipX, alertClipY = g_currentClipY, alertClipW = g_currentClipW, "
           "alertClipH = g_currentClipH;\n";
    out << "        g_currentClipX = alertX; g_currentClipY = alertY; g_currentClipW = W; g_currentClipH = H;\n";
    // A child that moves its parent's cursor (a column) moves alertY; every
    // child still starts at the box's corner.
    out << "        const float boxLeft = alertX, boxTop = alertY;\n";
    out << "        (void)boxLeft; (void)boxTop;\n";
    for (const StatementPtr& child : node->children) {
        auto* widget = as<WidgetNode>(child.get());
        if (widget == nullptr) continue;
        out << "        {\n";
        out << "            alertX = boxLeft; alertY = boxTop;\n";
        emitChildWithSize(g, widget, "alertX", "alertY", "W", "H", "            ");
        out << "        }\n";
    }
    out << "        g_currentClipX = alertClipX; g_currentClipY = alertClipY; g_currentClipW = alertClipW; "
           "g_currentClipH = alertClipH;\n";
    out << "        nvgRestore(vg);\n";
    out << "        });\n";
    out << kCloseBlock;
}

}  // namespace widgets
