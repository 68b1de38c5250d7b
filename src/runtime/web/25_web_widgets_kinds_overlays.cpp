// Web-only: the kinds drawn in the overlay pass, above every widget of the
// page: the drop-down's menu and the alert. Each kind places itself, reads
// the pointer and draws here; its code in a program holds its settings (a
// constant struct settled while generating), the program's sizes and its
// handler.
//
// The part without the browser's own calls also compiles natively, where
// KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit tests draw these widgets
// into the drawing layer's recording, with the window, the pointer and the
// text layer played by the test.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets_kinds.cpp"
#endif
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// The hand cursor over the page, for this frame.
void ulvex_hand_cursor();

// ---------------------------------------------------------------- the drop-down

// Its settings.
#include "kind_pickers.h"  // kela-prelude: inline

// Whether its menu is open and which item is chosen (-1 for none): kept
// from frame to frame by the widget.
struct UlvexDropdownState {
    bool open = false;
    int selected = -1;
};

// This frame's box, `w` by `h` (its kind's box or the program's size), and
// the pointer as the box read it: the menu, drawn later in the frame,
// answers that pointer.
struct UlvexDropdown {
    float x, y, w, h;
    float winW, winH;
    float mx, my;
    bool clicked;
    bool hover;
};
UlvexDropdown ulvex_dropdown_place(float x, float y, float w, float h);

// The size its parent imposes wins; the width stays within the window; then
// the pointer is read.
void ulvex_dropdown_settle(UlvexDropdown& d, float forcedW, float forcedH);

// A click on the box opens or closes the menu (not a disabled one's); the
// box is drawn with the chosen item, else "தேர்ந்தெடு...", and a chevron.
void ulvex_dropdown_box(const UlvexDropdownStyle& s, UlvexDropdownState& state, const UlvexDropdown& d);
// Placed, settled and its box drawn in one.
UlvexDropdown ulvex_dropdown(const UlvexDropdownStyle& s, UlvexDropdownState& state, float x, float y, float w,
                             float h, float forcedW, float forcedH);

// The open menu, in the overlay pass: it clears the texts of the widgets
// under it from the text layer and records where it stands, so that the
// next frame's click on it reaches it alone. An item under the pointer is
// shaded, and a click on it chooses it and closes the menu: then true. A
// click elsewhere than the box and the menu closes it.
bool ulvex_dropdown_menu(const UlvexDropdownStyle& s, UlvexDropdownState& state, const UlvexDropdown& d);

// Empties the text layer over the rectangle.
void ulvex_text_layer_clear(float x, float y, float w, float h);

// ---------------------------------------------------------------- the alert

// Its settings.
#include "kind_alert.h"  // kela-prelude: inline

// This frame's box, `w` by `h` (its kind's box or the program's size), and
// the clip it found, given back when it closes.
struct UlvexAlert {
    float x, y, w, h;
    float clipX, clipY, clipW, clipH;
};
UlvexAlert ulvex_alert_place(float w, float h);

// Drawn in the overlay pass, above the whole page: its width kept 40 pixels
// within the window, it is centred, the page and its texts are dimmed but
// where the box stands, the page's own elements are shaded, and the box is
// drawn with its shadow. Its children are then clipped to it.
void ulvex_alert_open(const UlvexAlertStyle& s, UlvexAlert& a, float winWidth, float winHeight);
// Placed and opened in one.
UlvexAlert ulvex_alert(const UlvexAlertStyle& s, float w, float h, float winWidth, float winHeight);
// The clip it found comes back.
void ulvex_alert_close(const UlvexAlert& a);

// The text layer is dimmed all over and emptied where the box stands, so the
// box below it shows undimmed and no page text shows through it; the alert's
// own texts are drawn afterwards, above the dimming.
void ulvex_alert_dim_text_layer(float x, float y, float w, float h, float radius);
// The page's own HTML elements (inputs, animated pictures) were placed
// earlier in this frame: their mark says so. The browser, not the frame's hit
// tests, hands them clicks and keys, so the alert takes their focus, hides
// those that would stand above the dimming or show through the box, and lays
// a pane with a hole at the box over the rest. The pane is an element of the
// swept class, so the first frame without an alert hides it; the hidden
// elements come back when their widgets place them again.
void ulvex_alert_shade_page_elements(float x, float y, float w, float h);
#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
UlvexDropdown ulvex_dropdown_place(float x, float y, float w, float h) {
    UlvexDropdown d{};
    d.x = std::floor(x);
    d.y = std::floor(y);
    d.winW = ulvex_window_width();
    d.winH = ulvex_window_height();
    d.w = w;
    d.h = h;
    return d;
}

void ulvex_dropdown_settle(UlvexDropdown& d, float forcedW, float forcedH) {
    if (forcedW > 0.0f) d.w = forcedW;
    if (forcedH > 0.0f) d.h = forcedH;
    if (d.w > d.winW) d.w = d.winW;
    d.mx = ulvex_pointer_x();
    d.my = ulvex_pointer_y();
    d.hover = d.mx >= d.x && d.mx <= d.x + d.w && d.my >= d.y && d.my <= d.y + d.h;
    d.clicked = g_mouseClicked;
}

namespace {

// A white panel with a rounded border: the box and the menu.
void ulvex_dropdown_panel(const UlvexDropdown& d, float y, float h, NVGcolor border, float borderWidth) {
    nvgBeginPath(vg);
    nvgRoundedRect(vg, d.x, y, d.w, h, 6);
    nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
    nvgFill(vg);
    nvgStrokeColor(vg, border);
    nvgStrokeWidth(vg, borderWidth);
    nvgStroke(vg);
}

}  // namespace

void ulvex_dropdown_box(const UlvexDropdownStyle& s, UlvexDropdownState& state, const UlvexDropdown& d) {
    if (d.hover && !s.disabled) {
        ulvex_hand_cursor();
        if (d.clicked) state.open = !state.open;
    }
    ulvex_dropdown_panel(d, d.y, d.h, state.open ? nvgRGBA(33, 150, 243, 255) : nvgRGBA(200, 200, 200, 255),
                         state.open ? 2.0f : 1.5f);
    const bool chosen = state.selected >= 0 && state.selected < (int)s.items.size();
    const char* shown = chosen ? s.items[state.selected].c_str() : "தேர்ந்தெடு...";
    drawFixedText(d.x + 15, d.y + d.h / 2 - 8, shown, "#333333", 16.0f, "left");
    const float arrowX = d.x + d.w - 20;
    const float arrowY = d.y + d.h / 2;
    nvgBeginPath(vg);
    nvgMoveTo(vg, arrowX - 5, arrowY - 3);
    nvgLineTo(vg, arrowX, arrowY + 3);
    nvgLineTo(vg, arrowX + 5, arrowY - 3);
    nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));
    nvgStrokeWidth(vg, 2);
    nvgLineCap(vg, NVG_ROUND);
    nvgStroke(vg);
}

UlvexDropdown ulvex_dropdown(const UlvexDropdownStyle& s, UlvexDropdownState& state, float x, float y, float w,
                             float h, float forcedW, float forcedH) {
    UlvexDropdown d = ulvex_dropdown_place(x, y, w, h);
    ulvex_dropdown_settle(d, forcedW, forcedH);
    ulvex_dropdown_box(s, state, d);
    return d;
}

bool ulvex_dropdown_menu(const UlvexDropdownStyle& s, UlvexDropdownState& state, const UlvexDropdown& d) {
    const float itemH = 40.0f;
    const float menuH = (float)s.items.size() * itemH;
    const float menuY = d.y + d.h + 4;
    ulvex_record_menu(d.x, menuY, d.w, menuH);
    ulvex_text_layer_clear(d.x, menuY, d.w, menuH);
    ulvex_dropdown_panel(d, menuY, menuH, nvgRGBA(220, 220, 220, 255), 1);
    bool chose = false;
    for (int i = 0; i < (int)s.items.size(); ++i) {
        const float itemY = menuY + i * itemH;
        if (d.mx >= d.x && d.mx <= d.x + d.w && d.my >= itemY && d.my <= itemY + itemH) {
            nvgBeginPath(vg);
            nvgRect(vg, d.x, itemY, d.w, itemH);
            nvgFillColor(vg, nvgRGBA(240, 240, 240, 255));
            nvgFill(vg);
            ulvex_hand_cursor();
            if (g_menuClicked) {
                state.selected = i;
                state.open = false;
                chose = true;
            }
        }
        const bool chosen = i == state.selected;
        drawFixedText(d.x + 15, itemY + itemH / 2 - 8, s.items[i].c_str(), chosen ? "#2196F3" : "#333333", 16.0f,
                      "left");
    }
    const bool inMenu = d.mx >= d.x && d.mx <= d.x + d.w && d.my >= menuY && d.my <= menuY + menuH;
    if (d.clicked && !d.hover && !inMenu) state.open = false;
    return chose;
}

UlvexAlert ulvex_alert_place(float w, float h) {
    UlvexAlert a{};
    a.w = w;
    a.h = h;
    return a;
}

UlvexAlert ulvex_alert(const UlvexAlertStyle& s, float w, float h, float winWidth, float winHeight) {
    UlvexAlert a = ulvex_alert_place(w, h);
    ulvex_alert_open(s, a, winWidth, winHeight);
    return a;
}

void ulvex_alert_open(const UlvexAlertStyle& s, UlvexAlert& a, float winWidth, float winHeight) {
    nvgResetScissor(vg);
    if (a.w > winWidth - 40.0f) a.w = winWidth - 40.0f;
    a.x = (winWidth - a.w) / 2;
    a.y = (winHeight - a.h) / 2;
    ulvex_alert_dim_text_layer(a.x, a.y, a.w, a.h, s.radius);
    ulvex_alert_shade_page_elements(a.x, a.y, a.w, a.h);
    const float S = s.shadow;
    if (S > 0) {
        NVGpaint shadow =
            nvgBoxGradient(vg, a.x, a.y + 1.5f * S, a.w, a.h, s.radius, 4 * S, nvgRGBA(0, 0, 0, 80), nvgRGBA(0, 0, 0, 0));
        nvgBeginPath(vg);
        nvgRect(vg, a.x - 5 * S - 10, a.y - 5 * S - 10, a.w + 10 * S + 20, a.h + 12 * S + 20);
        nvgRoundedRect(vg, a.x, a.y, a.w, a.h, s.radius);
        nvgPathWinding(vg, NVG_HOLE);
        nvgFillPaint(vg, shadow);
        nvgFill(vg);
    }
    nvgBeginPath(vg);
    nvgRoundedRect(vg, a.x, a.y, a.w, a.h, s.radius);
    nvgFillColor(vg, nvgRGBA(s.fill[0], s.fill[1], s.fill[2], 255));
    nvgFill(vg);
    nvgSave(vg);
    nvgScissor(vg, a.x, a.y, a.w, a.h);
    a.clipX = g_currentClipX;
    a.clipY = g_currentClipY;
    a.clipW = g_currentClipW;
    a.clipH = g_currentClipH;
    g_currentClipX = a.x;
    g_currentClipY = a.y;
    g_currentClipW = a.w;
    g_currentClipH = a.h;
}

void ulvex_alert_close(const UlvexAlert& a) {
    g_currentClipX = a.clipX;
    g_currentClipY = a.clipY;
    g_currentClipW = a.clipW;
    g_currentClipH = a.clipH;
    nvgRestore(vg);
}
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
void ulvex_text_layer_clear(float x, float y, float w, float h) {
    EM_ASM({
        var layer = document.getElementById('textCanvas');
        if (layer) layer.getContext('2d').clearRect($0 - 1, $1 - 1, $2 + 2, $3 + 2);
    }, x, y, w, h);
}

// EM_ASM is a macro: the scripts keep every comma inside parentheses.
void ulvex_alert_dim_text_layer(float x, float y, float w, float h, float radius) {
    EM_ASM({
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
    }, x, y, w, h, radius);
}

void ulvex_alert_shade_page_elements(float x, float y, float w, float h) {
    EM_ASM({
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
    }, x, y, w, h);
}
#endif
