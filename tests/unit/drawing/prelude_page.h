// The page that the prelude's widget drawing expects in a browser, played
// natively for its unit tests: the window, the pointer and its click, the
// clock, the text layer and the cursor are fields a test sets and reads, and
// the shapes go into the drawing layer's recording. Then the prelude's
// widget section itself, compiled natively.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "canvas_recorder.h"
#include "nanovg.h"

// What the prelude's earlier sections hold in a web program.
inline NVGcontext* vg = nullptr;
inline bool g_mouseClicked = false;
inline bool g_menuClicked = false;
inline bool g_menuHoldsPress = false;
inline float g_currentClipX = -1, g_currentClipY = -1, g_currentClipW = -1, g_currentClipH = -1;

namespace page {

struct Text {
    float x, y;
    std::string text, colour, align;
    float size;
};
struct Area {
    float x, y, w, h;
};

inline float windowW = 1280, windowH = 800;
inline float mouseX = -100, mouseY = -100;
inline double now = 0;  // milliseconds, as the browser's clock
inline int handCursors = 0;
inline std::vector<Text> texts;
inline std::vector<Area> menus, clearedText, dimmed, shadedElements;

}  // namespace page

inline float ulvex_window_width() { return page::windowW; }
inline float ulvex_window_height() { return page::windowH; }
inline float ulvex_pointer_x() { return page::mouseX; }
inline float ulvex_pointer_y() { return page::mouseY; }
inline bool ulvex_pointer_in(float x, float y, float w, float h) {
    return page::mouseX >= x && page::mouseX <= x + w && page::mouseY >= y && page::mouseY <= y + h;
}
inline double emscripten_get_now() { return page::now; }
inline void ulvex_hand_cursor() { ++page::handCursors; }
inline void drawFixedText(float x, float y, const char* text, const char* color, float fontSize, const char* align,
                          const char* = "400", bool = false, const char* = "", float = 1.0, float = 0.0, int = -1,
                          double = 0) {
    page::texts.push_back({x, y, text, color, align, fontSize});
}
// Half the size per byte: a stand-in rule, as long as the text.
inline float ulvex_text_width(const std::string& text, float size, const char*, const char*) {
    return 0.5f * size * (float)text.size();
}
inline void ulvex_record_menu(float x, float y, float w, float h) { page::menus.push_back({x, y, w, h}); }
inline void ulvex_text_layer_clear(float x, float y, float w, float h) { page::clearedText.push_back({x, y, w, h}); }
inline void ulvex_alert_dim_text_layer(float x, float y, float w, float h, float) {
    page::dimmed.push_back({x, y, w, h});
}
inline void ulvex_alert_shade_page_elements(float x, float y, float w, float h) {
    page::shadedElements.push_back({x, y, w, h});
}

// The stacking of children's sizes and the clip, as the widgets' section
// has them.
inline float ulvex_stacked(const float* sizes, std::size_t count, float gap) {
    float total = 0.0f;
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (sizes[i] < 0.0f) continue;
        total += sizes[i] + (any ? gap : 0.0f);
        any = true;
    }
    return total;
}
inline float ulvex_tallest(const float* sizes, std::size_t count) {
    float most = 0.0f;
    for (std::size_t i = 0; i < count; ++i) most = std::max(most, sizes[i]);
    return most;
}
inline void ulvex_clip_within(float x, float y, float w, float h) {
    g_currentClipX = x, g_currentClipY = y, g_currentClipW = w, g_currentClipH = h;
}
// The section under test: each test file draws its own, so that no two of
// them define the same functions.
#define KELA_PRELUDE_NATIVE_WIDGETS
#ifdef KELA_PAGE_SECTION
#include KELA_PAGE_SECTION
#else
// A text's line as the test files play it (as tall as its size) has its
// baseline at its foot.
inline float ulvex_text_baseline(float size, const char*, const char*) { return size; }
#include "25_web_widgets_kinds.cpp"
#include "25_web_widgets_kinds_overlays.cpp"
#endif

// A fresh page and recording for each test, the pointer nowhere.
class PreludePage : public ::testing::Test {
protected:
    PreludePage() {
        vg = nvgCreateCanvas2D(0);
        nvgBeginFrame(vg, page::windowW, page::windowH, 1);
        g_mouseClicked = g_menuClicked = g_menuHoldsPress = false;
        g_currentClipX = g_currentClipY = g_currentClipW = g_currentClipH = -1;
        page::windowW = 1280;
        page::windowH = 800;
        page::mouseX = page::mouseY = -100;
        page::now = 0;
        page::handCursors = 0;
        page::texts.clear();
        page::menus.clear();
        page::clearedText.clear();
        page::dimmed.clear();
        page::shadedElements.clear();
    }
    ~PreludePage() override {
        nvgDeleteCanvas2D(vg);
        vg = nullptr;
    }

    // A new recording, for the next case of a table.
    void newFrame() {
        nvgDeleteCanvas2D(vg);
        vg = nvgCreateCanvas2D(0);
        nvgBeginFrame(vg, page::windowW, page::windowH, 1);
        page::texts.clear();
    }

    const std::vector<nvg::RecordedPath>& paths() const { return nvg::recordingOf(vg)->paths; }

    // Every point of a recorded path, control points included.
    static std::vector<std::array<float, 2>> pointsOf(const nvg::RecordedPath& path) {
        std::vector<std::array<float, 2>> all;
        for (const auto& sub : nvg::subpathsOf(path.path)) all.insert(all.end(), sub.points.begin(), sub.points.end());
        return all;
    }

    // The smallest rectangle around a path's points: {left, top, right, bottom}.
    static std::array<float, 4> boundsOf(const nvg::RecordedPath& path) {
        std::array<float, 4> b = {1e30f, 1e30f, -1e30f, -1e30f};
        for (const auto& p : pointsOf(path)) {
            b[0] = std::min(b[0], p[0]), b[1] = std::min(b[1], p[1]);
            b[2] = std::max(b[2], p[0]), b[3] = std::max(b[3], p[1]);
        }
        return b;
    }

    void pointAt(float x, float y, bool click) {
        page::mouseX = x;
        page::mouseY = y;
        g_mouseClicked = click;
    }
};

// A recorded paint's colour as 0..255 channels.
inline std::array<int, 4> channelsOf(const NVGcolor& c) {
    return {(int)std::lround(c.r * 255), (int)std::lround(c.g * 255), (int)std::lround(c.b * 255),
            (int)std::lround(c.a * 255)};
}
