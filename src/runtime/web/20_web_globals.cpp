// Web-only: the drawing context and window, clipping, hover and click state,
// and the helpers of animated widgets.
// kela-prelude: standalone begin
#include "../common/19_scroll_and_pages.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
extern NVGcontext* vg;
extern GLFWwindow* window;

extern float g_currentClipX;
extern float g_currentClipY;
extern float g_currentClipW;
extern float g_currentClipH;

extern bool g_isHoveringH;
extern bool g_nextHoveringH;

struct TextParts {
    std::string prefix;
    std::string suffix;
};

// The words around the number inside a text, so a widget can count the number
// up and keep the words.
TextParts splitText(std::string s);
NVGcolor lerpColor(NVGcolor a, NVGcolor b, float t);
// Frame-driven: one step per frame at an assumed 60 frames a second. An
// automatic animation starts once its widget is in view (a widget at the very
// top of the page counts) and then runs to the end.
float updateProgress(unsigned long long id, std::string condition, bool active, float y, float winH,
                     float durationMs);
float getCurveValue(std::string name, float t);
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
#define NANOVG_GLES2_IMPLEMENTATION
#include "nanovg_gl.h"

NVGcontext* vg = NULL;
GLFWwindow* window = NULL;

float g_currentClipX = -1;
float g_currentClipY = -1;
float g_currentClipW = -1;
float g_currentClipH = -1;

bool g_isHoveringH = false;
bool g_nextHoveringH = false;
bool g_mouseClicked = false;

TextParts splitText(std::string s) {
    const std::size_t first = s.find_first_of("0123456789");
    if (first == std::string::npos) return {s, ""};
    const std::size_t last = s.find_last_of("0123456789");
    return {s.substr(0, first), s.substr(last + 1)};
}

NVGcolor lerpColor(NVGcolor a, NVGcolor b, float t) {
    return nvgRGBAf(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                    a.a + (b.a - a.a) * t);
}

float updateProgress(unsigned long long id, std::string condition, bool active, float y, float winH,
                     float durationMs) {
    const float step = durationMs > 0 ? (1.0f / 60.0f) / (durationMs / 1000.0f) : 1.0f;
    AnimationState& state = g_animationStates[id];
    bool running = active;
    if (condition == "தானாக" || condition == "auto") {
        running = (0 <= y && y < winH - 50) || state.hasTriggered;
        if (running) state.hasTriggered = true;
    }
    if (running) {
        state.currentProgress = std::min(1.0f, state.currentProgress + step);
    } else {
        state.currentProgress = std::max(0.0f, state.currentProgress - step);
    }
    return state.currentProgress;
}

float getCurveValue(std::string name, float t) {
    return getEasingFunction(name)(t);
}
#endif
