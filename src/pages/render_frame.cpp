// render_frame, and first its head: the window size of this frame, background
// input held back while an alert is open, the pointer and click of this
// frame, the text layer, the screen-size words, the viewport and the start of
// the drawing. Every page block and widget after it reads the locals it
// declares, so this text is their contract.
//
// Alerts register their visibility names while they are drawn; the head tests
// the names of the previous frame and then starts the set afresh, so an alert
// that is no longer drawn (its page left) stops holding input back.
#include "pages/pages.h"

namespace {

const char* const kLayoutFunctions = R"CPP(float responsiveW(float w, float winW, float margin = 40.0f) {
    if (w > winW - margin) return winW - margin;
    return w;
}

float responsiveTextSize(float baseSize, float winWidth) {
    float scale = winWidth / 1280.0f;
    if (scale < 0.65f) scale = 0.65f;
    if (scale > 1.3f) scale = 1.3f;
    return baseSize * scale;
}

)CPP";

const char* const kFrameHead = R"CPP(#ifdef __EMSCRIPTEN__
void render_frame() {
    float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });
    float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });
    int fbWidth = 0;
    int fbHeight = 0;
    float pxRatio = 1.0f;
    g_block_background_clicks = false;
    // A frame that a failure ended may have left a view's clip behind.
    g_currentClipX = g_currentClipY = g_currentClipW = g_currentClipH = -1;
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
    float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });
    float my_raw = (float)EM_ASM_DOUBLE({ return window.mouseY; });
    bool g_mouseDown = EM_ASM_INT({ return window.mouseDownState || 0; }) != 0;
    ulvex_begin_menu_frame(mx, my_raw, g_mouseDown);
    g_isHoveringH = g_nextHoveringH;
    g_nextHoveringH = false;
    EM_ASM({ document.body.style.cursor = 'default'; });
    setupAndClearTextLayer();
    global_vars["திரை_அகலம்"] = (long double)winWidth;
    global_vars["திரை_உயரம்"] = (long double)winHeight;
    glfwSetWindowSize(window, (int)winWidth, (int)winHeight);
    glfwGetFramebufferSize(window, &fbWidth, &fbHeight);
    pxRatio = (float)fbWidth / (float)winWidth;
    glViewport(0, 0, fbWidth, fbHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    float my = my_raw;
    nvgBeginFrame(vg, winWidth, winHeight, pxRatio);
    nvgSave(vg);
)CPP";

}  // namespace

namespace pages {

void writeFrame(WidgetContext& context, const std::vector<const WebAppNode*>& apps) {
    std::ostream& out = context.out;
    out << kLayoutFunctions << kFrameHead;
    out << "    float forcedW = -1.0f;\n";
    out << "    float forcedH = -1.0f;\n";
    out << "    float maxW = -1.0f;\n";
    out << "    float maxH = -1.0f;\n";
    for (const WebAppNode* app : apps) writePage(context, app);
    out << "    (void)forcedW;\n";
    out << "    (void)forcedH;\n";
    out << "    (void)maxW;\n";
    out << "    (void)maxH;\n";
    out << "    (void)mx;\n";
    out << "    (void)my;\n";
    out << "    (void)g_mouseDown;\n";
    out << "    ulvex_finish_frame(winWidth);\n";
    out << "}\n";
    out << "#endif\n\n";
}

}  // namespace pages
