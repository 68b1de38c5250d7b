// Web-only: what the program's main does in the browser once its globals are
// set up: the window, the drawing context, the fonts, the page's styling, the
// text layer and the input listeners, then the frame loop, which never returns.
// kela-prelude: standalone begin
#include "23_web_frame.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
// Sets the page up and runs the frame loop; -1 when there is no window.
int ulvex_run_web(int width, int height, const char* title);
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)

// GLFW consumes some keys (Backspace among them) for the canvas; a key meant
// for an HTML input must reach that input instead.
void ulvex_guard_glfw_keys() {
    EM_ASM({
        if (typeof GLFW === 'undefined' || !GLFW.onKeydown) return;
        window.removeEventListener('keydown', GLFW.onKeydown, true);
        var original = GLFW.onKeydown;
        GLFW.onKeydown = function(event) {
            var active = document.activeElement;
            if (active && (active.tagName === 'INPUT' || active.tagName === 'TEXTAREA')) return;
            original(event);
        };
        window.addEventListener('keydown', GLFW.onKeydown, true);
    });
}

// The drawing layer's faces, from the files a program may bring under
// assets/font/; the text layer draws with the page's Tamil faces without
// them, so a missing file is no news, and only a file that is there but
// cannot be read is told.
void ulvex_link_font(const char* name, const char* path, const char* warning) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return;
    std::fclose(file);
    if (nvgCreateFont(vg, name, path) == -1) {
        std::printf("%s\n", warning);
        std::fflush(stdout);
    }
}

void ulvex_load_fonts() {
    ulvex_link_font("tamil_font", "assets/font/Coiny-Regular.ttf",
                    "எச்சரிக்கை: 'tamil_font' எழுத்துருவை இணைக்க முடியவில்லை.");
    ulvex_link_font("sans", "assets/font/Tamil-Regular.ttf", "எச்சரிக்கை: 'sans' எழுத்துருவை இணைக்க முடியவில்லை.");
    nvgFontFace(vg, "tamil_font");
    nvgFontSize(vg, 32);
    nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
}

void ulvex_style_page() {
    emscripten_run_script(R"JS(
        var style = document.createElement('style');
        style.textContent = " canvas { font-variant-ligatures: common-ligatures; font-feature-settings: 'liga' 1, 'clig' 1, 'kern' 1;" +
            " text-rendering: optimizeLegibility; -webkit-font-smoothing: antialiased; }";
        document.head.appendChild(style);
        // The web font is asked for only when the reader's computer has no
        // Tamil face of its own: a page read offline with one logs no failed
        // request. A local face is looked up without the network.
        var askWebFont = function() {
            var link = document.createElement('link');
            link.rel = 'stylesheet';
            link.href = 'https://fonts.googleapis.com/css2?family=Noto+Sans+Tamil:wght@400;700&display=swap';
            document.head.appendChild(link);
        };
        var faces = ['Noto Sans Tamil', 'Lohit Tamil', 'Latha', 'Nirmala UI', 'Tamil Sangam MN'];
        if (typeof FontFace === 'undefined' || typeof Promise.any !== 'function') {
            askWebFont();
        } else {
            Promise.any(faces.map(function(face) {
                return new FontFace('ulvex-local-probe', "local('" + face + "')").load();
            })).catch(askWebFont);
        }
        document.body.style.margin = '0';
        document.body.style.padding = '0';
        document.body.style.overflow = 'hidden';
        var first = document.querySelector('canvas');
        if (first) first.style.display = 'block';
        window.dispatchEvent(new Event('resize'));
    )JS");
}

void ulvex_create_text_layer() {
    EM_ASM({
        if (document.getElementById('textCanvas')) return;
        var layer = document.createElement('canvas');
        layer.id = 'textCanvas';
        layer.style.position = 'absolute';
        layer.style.left = '0';
        layer.style.top = '0';
        layer.style.width = '100%';
        layer.style.height = '100%';
        layer.style.pointerEvents = 'none';
        layer.style.zIndex = '1000';
        document.body.appendChild(layer);
        var fit = function() {
            layer.width = window.innerWidth;
            layer.height = window.innerHeight;
        };
        fit();
        window.addEventListener('resize', fit);
    });
}

void ulvex_listen_to_pointer() {
    EM_ASM({
        window.mouseX = 0;
        window.mouseY = 0;
        window.mouseClicked = 0;
        window.wheelDelta = 0;
        window.wheelDeltaX = 0;
        window.addEventListener('mousemove', function(event) {
            var canvas = document.getElementById('canvas');
            if (!canvas) return;
            var rect = canvas.getBoundingClientRect();
            window.mouseX = event.clientX - rect.left;
            window.mouseY = event.clientY - rect.top;
        });
        window.addEventListener('mousedown', function() {
            window.mouseClicked = 1;
            window.mouseDownState = 1;
        });
        window.addEventListener('mouseup', function() {
            window.mouseDownState = 0;
        });
        window.addEventListener('wheel', function(event) {
            window.wheelDelta += event.deltaY;
            window.wheelDeltaX += event.deltaX;
            event.preventDefault();
        }, { passive: false });
        // A finger dragged over the page turns the wheel the other way, for
        // the view it touched; a tap stays the browser's click.
        var touch = null;
        var at = function(event) {
            var point = event.touches[0];
            var rect = document.getElementById('canvas').getBoundingClientRect();
            window.mouseX = point.clientX - rect.left;
            window.mouseY = point.clientY - rect.top;
            return ({x: point.clientX, y: point.clientY});
        };
        window.addEventListener('touchstart', function(event) {
            touch = event.touches.length == 1 ? at(event) : null;
        }, { passive: true });
        window.addEventListener('touchmove', function(event) {
            if (!touch || event.touches.length != 1) return;
            var now = at(event);
            window.wheelDelta += touch.y - now.y;
            window.wheelDeltaX += touch.x - now.x;
            touch = now;
            event.preventDefault();
        }, { passive: false });
    });
}

int ulvex_run_web(int width, int height, const char* title) {
    if (!glfwInit()) return -1;
    window = glfwCreateWindow(width, height, title, NULL, NULL);
    if (!window) {
        glfwTerminate();
        return -1;
    }
    glfwMakeContextCurrent(window);
    glewInit();
    ulvex_guard_glfw_keys();
    vg = nvgCreateGLES2(NVG_ANTIALIAS | NVG_STENCIL_STROKES | NVG_DEBUG);
    ulvex_load_fonts();
    ulvex_style_page();
    ulvex_create_text_layer();
    ulvex_listen_to_pointer();
    setupClipboardListener();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, 0, 1, key_callback);
    emscripten_set_keypress_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, 0, 1, key_callback);
    emscripten_set_main_loop(ulvex_guarded_frame, 0, 1);
    return 0;
}
#endif

