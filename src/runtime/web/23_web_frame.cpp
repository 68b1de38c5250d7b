// Web-only: the start and the end of every frame, around the program's
// pages.
//
// The start reads the window's size, holds background input back while an
// alert is open (alerts register their visibility names while they are
// drawn; the start tests the names of the previous frame and then starts the
// set afresh, so an alert that is no longer drawn stops holding input back),
// reads the pointer and the click, clears the text layer, sets the
// screen-size words and the viewport and starts the drawing.
//
// At the end the overlays queued by the page (menus, alerts) are drawn above
// it, then the notification bar, then the drawing is finished and the HTML
// inputs that no widget drew this frame are hidden.
// kela-prelude: standalone begin
#include "22_web_errors.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
// What the frame's pages read of the window and the pointer.
struct UlvexFrameStart {
    float winWidth, winHeight;
    float mx, my;
    bool mouseDown;
};

UlvexFrameStart ulvex_begin_frame();
// The page's title, which the page's header sets in every frame.
void ulvex_set_title(const std::string& title);
// The overlays, the notification bar and the end of the drawing, at the end
// of the program's frame.
void ulvex_finish_frame(float winWidth);

// The notification bar (a snack bar shown): its state lives here, out of
// the program's reach, whatever names the program uses.
struct UlvexSnackBar {
    bool active = false;
    double startTime = 0;   // when it was shown, by the page's clock
    float y = -100.0f;      // its top edge, sliding in from above the window
    std::string message;
    unsigned char r = 51, g = 51, b = 51;
};
UlvexSnackBar& ulvex_snack_bar();
// Shows the bar with this message and colour, from the start of its slide.
void ulvex_show_snack_bar(const std::string& message, unsigned char r, unsigned char g, unsigned char b);
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
UlvexFrameStart ulvex_begin_frame() {
    UlvexFrameStart frame;
    frame.winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });
    frame.winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });
    g_block_background_clicks = false;
    // Outside every view the window clips: what lies wholly beyond it is not
    // drawn. (A frame that a failure ended may have left a view's clip.)
    g_currentClipX = g_currentClipY = 0;
    g_currentClipW = frame.winWidth;
    g_currentClipH = frame.winHeight;
    for (const std::string& alertName : g_alert_names) {
        auto shown = global_vars.find(alertName);
        if (shown != global_vars.end() && shown->second.type() == typeid(bool) &&
            std::any_cast<bool>(shown->second)) {
            g_block_background_clicks = true;
            break;
        }
    }
    g_alert_names.clear();
    EM_ASM({
        window.modalActive = $0 ? true : false;
        if (window.modalActive) {
            window.savedMouseX = window.mouseX;
            window.savedMouseY = window.mouseY;
            window.savedMouseClicked = window.mouseClicked;
            window.mouseX = -9999;
            window.mouseY = -9999;
            window.mouseClicked = 0;
        }
    }, g_block_background_clicks);
    g_mouseClicked = EM_ASM_INT({
        var clicked = window.mouseClicked ? 1 : 0;
        window.mouseClicked = 0;
        return clicked;
    });
    frame.mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });
    frame.my = (float)EM_ASM_DOUBLE({ return window.mouseY; });
    frame.mouseDown = EM_ASM_INT({ return window.mouseDownState || 0; }) != 0;
    ulvex_begin_menu_frame(frame.mx, frame.my, frame.mouseDown);
    g_isHoveringH = g_nextHoveringH;
    g_nextHoveringH = false;
    EM_ASM({ document.body.style.cursor = 'default'; });
    setupAndClearTextLayer();
    global_vars["திரை_அகலம்"] = (long double)frame.winWidth;
    global_vars["திரை_உயரம்"] = (long double)frame.winHeight;
    glfwSetWindowSize(window, (int)frame.winWidth, (int)frame.winHeight);
    int fbWidth = 0;
    int fbHeight = 0;
    glfwGetFramebufferSize(window, &fbWidth, &fbHeight);
    glViewport(0, 0, fbWidth, fbHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    nvgBeginFrame(vg, frame.winWidth, frame.winHeight, (float)fbWidth / frame.winWidth);
    nvgSave(vg);
    return frame;
}

void ulvex_set_title(const std::string& title) { emscripten::val::global("document").set("title", title); }

// An overlay may queue another (a drop-down or an alert inside an open
// alert); those run after the ones queued before them, so they lie above.
// Each round takes the queued ones out of the list before running them: the
// list an overlay pushes to is never the one being walked. The bound stops
// an overlay that queues itself forever.
const std::size_t kMaxOverlaysPerFrame = 10000;

void ulvex_run_overlays() {
    g_inside_overlay = true;
    // Kept between frames, so that both lists keep their storage.
    static std::vector<std::function<void()>> round;
    std::size_t run = 0;
    while (!g_overlays.empty() && run < kMaxOverlaysPerFrame) {
        round.clear();
        round.swap(g_overlays);
        for (std::function<void()>& overlay : round) {
            if (run++ >= kMaxOverlaysPerFrame) break;
            if (overlay) overlay();
        }
    }
    round.clear();
    g_overlays.clear();
    g_inside_overlay = false;
}

UlvexSnackBar& ulvex_snack_bar() {
    static UlvexSnackBar bar;
    return bar;
}

void ulvex_show_snack_bar(const std::string& message, unsigned char r, unsigned char g, unsigned char b) {
    UlvexSnackBar& bar = ulvex_snack_bar();
    bar.active = true;
    bar.startTime = emscripten_get_now();
    bar.y = -100.0f;
    bar.message = message;
    bar.r = r;
    bar.g = g;
    bar.b = b;
}

void ulvex_draw_snackbar(float winWidth) {
    UlvexSnackBar& bar = ulvex_snack_bar();
    if (!bar.active) return;

    const double elapsed = emscripten_get_now() - bar.startTime;
    const float target = elapsed > 2500 ? -100.0f : 40.0f;
    bar.y += (target - bar.y) * 0.25f;
    if (elapsed > 2500 && bar.y < -90) {
        bar.active = false;
        return;
    }
    const float currentY = bar.y;
    nvgSave(vg);
    nvgResetScissor(vg);
    const float textWidth = (float)EM_ASM_DOUBLE({
        var layer = document.getElementById('textCanvas');
        if (!layer) return 400;
        return layer.getContext('2d').measureText(UTF8ToString($0)).width;
    }, bar.message.c_str());
    float width = std::max(textWidth + 80.0f, 300.0f);
    width = std::min(width, winWidth - 40.0f);
    const float height = 55.0f;
    const float x = (winWidth - width) / 2.0f;

    NVGpaint shadow = nvgBoxGradient(vg, x, currentY + 5, width, height, 12, 15, nvgRGBA(0, 0, 0, 100),
                                     nvgRGBA(0, 0, 0, 0));
    nvgBeginPath(vg);
    nvgRect(vg, x - 20, currentY - 20, width + 40, height + 40);
    nvgFillPaint(vg, shadow);
    nvgFill(vg);

    nvgBeginPath(vg);
    nvgRoundedRect(vg, x, currentY, width, height, 12);
    nvgFillColor(vg, nvgRGBA(bar.r, bar.g, bar.b, 255));
    nvgFill(vg);

    EM_ASM({
        var layer = document.getElementById('textCanvas');
        if (layer) layer.getContext('2d').clearRect($0 - 10, $1 - 10, $2 + 20, $3 + 20);
    }, x, currentY, width, height);
    drawFixedText(x + width / 2, currentY + 18, bar.message.c_str(), "#FFFFFF", 16, "center");
    nvgRestore(vg);
}

void ulvex_finish_frame(float winWidth) {
    EM_ASM({
        if (window.modalActive) {
            window.mouseX = window.savedMouseX;
            window.mouseY = window.savedMouseY;
            window.mouseClicked = window.savedMouseClicked;
            window.savedMouseClicked = 0;
        }
    });
    if (g_block_background_clicks) {
        g_mouseClicked = EM_ASM_INT({
            var clicked = window.mouseClicked ? 1 : 0;
            window.mouseClicked = 0;
            return clicked;
        });
        // An open menu inside the alert takes its own clicks.
        ulvex_claim_menu_click((float)EM_ASM_DOUBLE({ return window.mouseX; }),
                               (float)EM_ASM_DOUBLE({ return window.mouseY; }),
                               EM_ASM_INT({ return window.mouseDownState || 0; }) != 0);
    }
    ulvex_run_overlays();
    ulvex_draw_snackbar(winWidth);
    nvgRestore(vg);
    nvgEndFrame(vg);
    // A turn of the wheel that no view took (each takes what it can use and
    // stops at its ends) is dropped: kept, a turn past an end would have to
    // be undone before the next one moved anything.
    EM_ASM({
        window.wheelDelta = 0;
        window.wheelDeltaX = 0;
    });
    EM_ASM({
        var inputs = document.getElementsByClassName('ulvex-input');
        for (var i = 0; i < inputs.length; i++) {
            if (inputs[i].dataset.touched === '0') inputs[i].style.display = 'none';
            else inputs[i].dataset.touched = '0';
        }
    });
    g_mouseClicked = false;
}
#endif
