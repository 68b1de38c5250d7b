// Web-only: the HTML input elements that text fields, password fields and
// search bars keep over the canvas. One element per id, made the first frame
// its widget is drawn and never removed; every frame that draws the widget
// places it again in page coordinates and marks it touched, and the frame's
// end hides the ones nobody touched. Typed text flows back through
// set_input_value. Every text reaches the script as an argument.
// kela-prelude: standalone begin
#include "22_web_errors.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
enum UlvexInputKind { ULVEX_INPUT_TEXT = 0, ULVEX_INPUT_TEXTAREA = 1, ULVEX_INPUT_PASSWORD = 2, ULVEX_INPUT_SEARCH = 3 };

// The element's box in canvas coordinates.
struct UlvexInputBox {
    float x, y, width, height, fontSize;
};

// While an alert is open the page's own inputs take no clicks or keys and do
// not show above the dimming; inputs drawn inside the alert do.
inline bool ulvex_input_blocked() { return g_block_background_clicks && !g_inside_overlay; }

void ulvex_place_input(int kind, const char* id, const char* hint, const char* colour, const char* background,
                       UlvexInputBox box);
// Empties an element's text without raising its input event.
void ulvex_clear_input(const char* id);
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
// The element of `id`, made the first time: a text area, or an input of
// its kind, styled once (a password field draws its own border and keeps it
// in front); its text flows back through set_input_value. Looked up in a map
// of our own: an id such as "canvas" must not reach the page's other
// elements.
EM_JS(void, ulvex_input_element, (int kind, const char* idText, const char* colour, const char* background,
                                  const char* fonts), {
    var inputs = window.ulvexInputElements || (window.ulvexInputElements = {});
    var id = UTF8ToString(idText);
    if (inputs[id]) return;
    var el = document.createElement(kind === 1 ? 'textarea' : 'input');
    if (kind !== 1) el.type = kind === 2 ? 'password' : 'text';
    el.id = id;
    el.className = 'ulvex-input';
    var s = el.style;
    s.position = 'absolute';
    s.outline = 'none';
    if (kind === 2) {
        s.zIndex = '2000';
        s.pointerEvents = 'auto';
        s.border = '2px solid #E0E0E0';
        s.borderRadius = '12px';
        s.padding = '0 15px';
        s.fontSize = '17px';
        s.fontFamily = UTF8ToString(fonts) + ', sans-serif';
        s.boxSizing = 'border-box';
        s.transition = 'opacity 0.2s ease, border-color 0.2s ease';
        s.backgroundColor = UTF8ToString(background);
        s.color = UTF8ToString(colour);
        el.addEventListener('focus', function() {
            el.style.borderColor = '#2196F3';
            el.style.boxShadow = '0 0 8px rgba(33,150,243,0.2)';
        });
        el.addEventListener('blur', function() {
            el.style.borderColor = '#E0E0E0';
            el.style.boxShadow = 'none';
        });
    } else {
        s.background = 'transparent';
        s.border = 'none';
        s.zIndex = '100';
        if (kind === 3) {
            s.color = '#333';
        } else {
            s.fontFamily = UTF8ToString(fonts) + ', Arial, sans-serif';
        }
        if (kind === 1) {
            s.resize = 'none';
            s.paddingTop = '10px';
        }
    }
    el.addEventListener('input', function() {
        Module.ccall('set_input_value', null, ['string', 'string'], [el.id, el.value]);
        if (kind <= 1) Module.ccall('clear_input_error', null, ['string'], [el.id]);
    });
    inputs[id] = el;
    document.body.appendChild(el);
});

void ulvex_place_input(int kind, const char* id, const char* hint, const char* colour, const char* background,
                       UlvexInputBox box) {
    // A field narrower than its margins leaves its element no room: a
    // negative size would be ignored, and the element would spill its text
    // over the page at the width it had before.
    box.width = std::max(0.0f, box.width);
    box.height = std::max(0.0f, box.height);
    ulvex_input_element(kind, id, colour, background, kTamilFontFamilies);
    EM_ASM({
        // No comma may stand outside parentheses in this script: the macro
        // would split it there.
        var kind = $0;
        var el = window.ulvexInputElements[UTF8ToString($1)];
        // The canvas's place on the page is read once a frame: reading it
        // after another element moved would lay the page out again. The
        // frame is one task, so a microtask forgets it when the frame ends.
        var origin = window.ulvexCanvasOrigin;
        if (!origin) {
            var canvas = document.getElementById('canvas');
            var rect = canvas ? canvas.getBoundingClientRect() : null;
            origin = window.ulvexCanvasOrigin = {};
            origin.x = (rect ? rect.left : 0) + window.scrollX;
            origin.y = (rect ? rect.top : 0) + window.scrollY;
            Promise.resolve().then(function() { window.ulvexCanvasOrigin = null; });
        }
        var x = origin.x + $5;
        var y = origin.y + $6;
        var w = $7;
        var h = $8;
        // A hint may show a value of the program, which changes.
        var hint = UTF8ToString($2);
        if (el.placeholder !== hint) el.placeholder = hint;
        var style = el.style;
        if (kind <= 1) style.color = UTF8ToString($3);
        style.display = $10 ? 'none' : 'block';
        if ($10 && document.activeElement === el) el.blur();
        style.left = x + 'px';
        style.top = y + 'px';
        style.width = w + 'px';
        style.height = h + 'px';
        if (kind === 2) {
            var outside = $6 < 0 || $6 + h > window.innerHeight;
            style.opacity = outside ? '0' : '1';
            style.pointerEvents = outside ? 'none' : 'auto';
        } else {
            style.fontSize = $9 + 'px';
        }
        el.dataset.touched = '1';
    }, kind, id, hint, colour, background, box.x, box.y, box.width, box.height, box.fontSize,
       ulvex_input_blocked() ? 1 : 0);
}

void ulvex_clear_input(const char* id) {
    EM_ASM({
        var el = (window.ulvexInputElements || {})[UTF8ToString($0)];
        if (el) el.value = "";
    }, id);
}
#endif
