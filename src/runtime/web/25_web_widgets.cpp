// Web-only: what every widget stands on (the window and the pointer as it
// reads them, the clip, stacking, scrolling views) and the box, in the
// prelude's object when that is prebuilt; 25_web_widgets_basic.cpp goes on
// with shown values, the text and the button. A widget's own code holds only
// what differs between widgets: its place, its settings (settled while
// generating, a constant struct), the program's expressions that size it
// and its handler.
// kela-prelude: standalone begin
#include "24_web_inputs.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
// A text's size in a window of this width: its base size at 1280 pixels,
// scaled with the width, but never below 0.65 or above 1.3 times the base.
float responsiveTextSize(float baseSize, float winWidth);

// A handler that threw: the frame goes on, and the program's author sees why
// nothing happened, in one line under `what` (a run-time error's with its
// code and line, counted when it comes again as a box is). Called in
// a handler's catch-all, where the exception is still the current one.
void ulvex_handler_failed(const char* what);

// A handler's value: called when it is a function. The call runs on a copy,
// which a function that assigns the variable holding it cannot free under
// itself.
void ulvex_call_if_function(const std::any& value);

// The window as a widget reads it, every frame.
inline float ulvex_window_width() { return (float)EM_ASM_DOUBLE({ return window.innerWidth; }); }
inline float ulvex_window_height() { return (float)EM_ASM_DOUBLE({ return window.innerHeight; }); }

// The pointer as the page last saw it.
inline float ulvex_pointer_x() { return (float)EM_ASM_DOUBLE({ return window.mouseX; }); }
inline float ulvex_pointer_y() { return (float)EM_ASM_DOUBLE({ return window.mouseY; }); }

// Whether the pointer is over the rectangle.
inline bool ulvex_pointer_in(float x, float y, float w, float h) {
    const float mx = ulvex_pointer_x();
    const float my = ulvex_pointer_y();
    return mx >= x && mx <= x + w && my >= y && my <= y + h;
}

// What the pointer is over, unless an alert holds the page behind it or the
// part under the pointer is cut off by the view it stands in.
inline bool ulvex_pointer_within(float x, float y, float w, float h) {
    if (!ulvex_pointer_in(x, y, w, h) || (g_block_background_clicks && !g_inside_overlay)) return false;
    return g_currentClipW < 0.0f || g_currentClipH < 0.0f ||
           ulvex_pointer_in(g_currentClipX, g_currentClipY, g_currentClipW, g_currentClipH);
}

// Whether a child at `y`, `h` high as measured while generating, may show in
// a scrolling view from `top`, `height` high. The margin keeps a child whose
// drawing outgrows its measured height (a shadow, a size the program sets).
inline bool ulvex_in_view(float y, float h, float top, float height) {
    const float margin = 100.0f;
    return y + h + margin >= top && y - margin <= top + height;
}

// Where a widget with an id is this frame, for the program to scroll to it.
void ulvex_record_place(const std::string& id, float x, float y);

// Whether a band from `y`, `h` high, lies wholly above or below the clip of
// the scrolling view or box being drawn (the window's, outside every view):
// nothing of it would show.
inline bool ulvex_outside_clip(float y, float h) {
    if (g_currentClipW < 0.0f || g_currentClipH < 0.0f) return false;
    return y > g_currentClipY + g_currentClipH || y + h < g_currentClipY;
}
// ... a box, wholly left, right, above or below it.
inline bool ulvex_outside_clip(float x, float y, float w, float h) {
    if (ulvex_outside_clip(y, h)) return true;
    if (g_currentClipW < 0.0f || g_currentClipH < 0.0f) return false;
    return x > g_currentClipX + g_currentClipW || x + w < g_currentClipX;
}

// The clip of a view or box from (x, y), w by h, within the clip it stands
// in: the text layer, which no scissor cuts, draws only what lies in it.
inline void ulvex_clip_within(float x, float y, float w, float h) {
    if (g_currentClipW >= 0.0f && g_currentClipH >= 0.0f) {
        const float right = std::min(x + w, g_currentClipX + g_currentClipW);
        const float bottom = std::min(y + h, g_currentClipY + g_currentClipH);
        x = std::max(x, g_currentClipX);
        y = std::max(y, g_currentClipY);
        w = std::max(0.0f, right - x);
        h = std::max(0.0f, bottom - y);
    }
    g_currentClipX = x;
    g_currentClipY = y;
    g_currentClipW = w;
    g_currentClipH = h;
}

// The size a parent imposes and the clip, kept while the children of a box
// are drawn and given back when they are done.
struct UlvexKeptLayout {
    float& forcedW;
    float& forcedH;
    float oldW, oldH;
    float clipX, clipY, clipW, clipH;
    UlvexKeptLayout(float& forcedW, float& forcedH)
        : forcedW(forcedW), forcedH(forcedH), oldW(forcedW), oldH(forcedH), clipX(g_currentClipX),
          clipY(g_currentClipY), clipW(g_currentClipW), clipH(g_currentClipH) {}
    ~UlvexKeptLayout() {
        forcedW = oldW;
        forcedH = oldH;
        g_currentClipX = clipX;
        g_currentClipY = clipY;
        g_currentClipW = clipW;
        g_currentClipH = clipH;
    }
    UlvexKeptLayout(const UlvexKeptLayout&) = delete;
    UlvexKeptLayout& operator=(const UlvexKeptLayout&) = delete;
};

// A child `childW` wide placed across a parent `parentW` wide at `x`, by the
// parent's alignment (-1 start, 0 centre, 1 end); a child wider than its
// parent starts where the parent does.
inline float ulvex_align_x(float x, float parentW, float childW, float align) {
    if (childW > parentW) return x;
    return x + (parentW - childW) * (1.0f + align) / 2.0f;
}

// A width the program writes, kept in the room a parent offers
// (`offered`, 0 or less for any room): never wider than that room.
inline float ulvex_within(float written, float offered) {
    return offered > 0.0f && written > offered ? offered : written;
}

// ---------------------------------------------------------------- stacking

// Children's sizes along their parent's axis, laid end to end with `gap`
// between each two: a size below 0 is a child that takes no room this frame
// (hidden, or an alert drawn over the page), and no gap either.
inline float ulvex_stacked(const float* heights, std::size_t count, float gap) {
    float total = 0.0f;
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (heights[i] < 0.0f) continue;
        total += heights[i] + (any ? gap : 0.0f);
        any = true;
    }
    return total;
}
inline float ulvex_stacked(std::initializer_list<float> heights, float gap) {
    return ulvex_stacked(heights.begin(), heights.size(), gap);
}

inline float ulvex_tallest(const float* heights, std::size_t count) {
    float most = 0.0f;
    for (std::size_t i = 0; i < count; ++i) most = std::max(most, heights[i]);
    return most;
}
inline float ulvex_tallest(std::initializer_list<float> heights) {
    return ulvex_tallest(heights.begin(), heights.size());
}

// ---------------------------------------------------------------- scrolling views

// A view from (x, y), w by h, that scrolls over `content` pixels along its
// axis ('y' down, 'x' across) by `offset`, the view's own static: the wheel
// (the keys and a touch drag turn it too) moves it while the pointer is over
// the view (a view across also takes a wheel turned down), it stays within
// [0, content - view], and it steers a tenth of the way per frame towards
// the widget the program scrolls to (g_scrollToId), to stand 50 pixels into
// the view. The largest offset.
float ulvex_scroll_view(float& offset, char axis, float x, float y, float w, float h, float content);

// The view's bar, along its far edge, while there is anything to scroll.
void ulvex_scroll_bar(float offset, char axis, float x, float y, float w, float h, float content);

// The page's own view, after its children (which `content` high they took)
// and the views among them, which take the wheel's turn first: its bar,
// and what turn is left moves the page from the next frame on, while the
// pointer is over it and as far as the page reaches.
void ulvex_page_scroll(float& offset, float x, float y, float w, float h, float content);

// ---------------------------------------------------------------- the box

// A box's shadow around it, never over it: the box's outline is a hole in
// the shadow's path, so a transparent fill shows what lies below.
void ulvex_box_shadow(float x, float y, float w, float h, float radius, float shadow);

// A box's settings. Its code writes the fields up to the last that differs
// from these.
struct UlvexBoxStyle {
    float radius = 0;
    float shadow = 0;
    float fill[4] = {1, 1, 1, 1};
    bool hoverShade = false;  // a colour of its own under the pointer
    float hover[4] = {1, 1, 1, 1};
    bool handler = false;  // the hand cursor under the pointer
};

// This frame's box, which the program's sizes and an animation may still
// change before it is drawn.
struct UlvexBox {
    float x, y, w, h;
    float radius;
    NVGcolor colour;
    bool hover;
};

// On whole pixels, 100 by 100 unless the program sizes it; its width is
// not a number until the program writes one.
UlvexBox ulvex_box_place(const UlvexBoxStyle& s, float x, float y);

// The height its parent imposes wins, and the width too unless the program
// wrote one, which is kept within the parent's; the pointer is tested on
// that box, before an animation moves it: the hand cursor over a box with a
// handler or a hover colour, and that colour.
void ulvex_box_settle(const UlvexBoxStyle& s, UlvexBox& b, float forcedW, float forcedH);

// Its shadow, then the box filled with its colour, or with the picture at
// `picture` once that has loaded. Each picture is loaded once for the whole
// run, a failure included.
void ulvex_box_draw(const UlvexBoxStyle& s, const UlvexBox& b, const std::string& picture = std::string());

// A box's children are clipped to it, and each sizes itself.
struct UlvexBoxClip : UlvexKeptLayout {
    UlvexBoxClip(float& forcedW, float& forcedH, float x, float y, float w, float h)
        : UlvexKeptLayout(forcedW, forcedH) {
        nvgSave(vg);
        nvgBeginPath(vg);
        nvgIntersectScissor(vg, x, y, w, h);
        ulvex_clip_within(x, y, w, h);
    }
    ~UlvexBoxClip() { nvgRestore(vg); }
};
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
float responsiveTextSize(float baseSize, float winWidth) {
    float scale = winWidth / 1280.0f;
    if (scale < 0.65f) scale = 0.65f;
    if (scale > 1.3f) scale = 1.3f;
    return baseSize * scale;
}

void ulvex_handler_failed(const char* what) {
    try {
        throw;
    } catch (const std::exception& error) {
        EM_ASM({ console.error(UTF8ToString($0) + ": " + UTF8ToString($1)); }, what, error.what());
    } catch (const _UlvexHalt&) {
        ulvex_report_web_error(what);
    } catch (...) {
        EM_ASM({ console.error(UTF8ToString($0)); }, what);
    }
}

void ulvex_call_if_function(const std::any& value) {
    if (value.type() != typeid(std::function<std::any()>)) return;
    const std::function<std::any()> function = std::any_cast<std::function<std::any()>>(value);
    function();
}

void ulvex_record_place(const std::string& id, float x, float y) {
    if (!id.empty()) g_widgetPositions[id] = WidgetPos{x, y};
}

float ulvex_scroll_view(float& offset, char axis, float x, float y, float w, float h, float content) {
    if (ulvex_pointer_in(x, y, w, h)) {
        if (axis == 'x') {
            offset += (float)EM_ASM_DOUBLE({
                var dx = window.wheelDeltaX || 0;
                var dy = window.wheelDelta || 0;
                window.wheelDeltaX = 0;
                window.wheelDelta = 0;
                return dx != 0 ? dx : dy;
            });
        } else {
            offset += (float)EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });
        }
    }
    const float view = axis == 'x' ? w : h;
    const float maxScroll = content > view ? content - view : 0.0f;
    if (offset < 0.0f) offset = 0.0f;
    if (offset > maxScroll) offset = maxScroll;
    auto target = g_scrollToId.empty() ? g_widgetPositions.end() : g_widgetPositions.find(g_scrollToId);
    if (target != g_widgetPositions.end()) {
        const float error = (axis == 'x' ? target->second.x - (x + 50.0f) : target->second.y - (y + 50.0f));
        offset += error * 0.1f;
        // At an end the target may be out of reach: stop steering there.
        bool atLimit = false;
        if (offset <= 0.5f) {
            offset = 0.0f;
            atLimit = error < 0.0f;
        }
        if (offset >= maxScroll - 0.5f) {
            offset = maxScroll;
            atLimit = error > 0.0f;
        }
        if (std::abs(error) < 2.0f || atLimit) g_scrollToId = "";
    }
    return maxScroll;
}

void ulvex_scroll_bar(float offset, char axis, float x, float y, float w, float h, float content) {
    const float view = axis == 'x' ? w : h;
    if (!(content > view)) return;
    nvgBeginPath(vg);
    if (axis == 'x') nvgRoundedRect(vg, x + (offset / content) * w, y + h - 6, (w / content) * w, 4, 2);
    else nvgRoundedRect(vg, x + w - 6, y + (offset / content) * h, 4, (h / content) * h, 2);
    nvgFillColor(vg, nvgRGBA(0, 0, 0, 100));
    nvgFill(vg);
}

void ulvex_page_scroll(float& offset, float x, float y, float w, float h, float content) {
    const float maxScroll = content > h ? content - h : 0.0f;
    if (offset > maxScroll) offset = maxScroll;
    ulvex_scroll_bar(offset, 'y', x, y, w, h, content);
    if (!(maxScroll > 0.0f) || !ulvex_pointer_in(x, y, w, h)) return;
    const float turn = (float)EM_ASM_DOUBLE({ return window.wheelDelta || 0; });
    if (turn == 0.0f || (turn > 0.0f && offset >= maxScroll) || (turn < 0.0f && offset <= 0.0f)) return;
    EM_ASM({ window.wheelDelta = 0; });
    offset = std::min(std::max(offset + turn, 0.0f), maxScroll);
}

void ulvex_box_shadow(float x, float y, float w, float h, float radius, float shadow) {
    if (!(shadow > 0.0f)) return;
    const float blur = shadow * 8.0f;
    const float offsetY = shadow * 1.5f;
    NVGpaint paint = nvgBoxGradient(vg, x, y + offsetY, w, h, radius, blur, nvgRGBA(0, 0, 0, 25), nvgRGBA(0, 0, 0, 0));
    nvgBeginPath(vg);
    nvgRect(vg, x - blur - 10, y - blur - 10, w + 2 * blur + 20, h + 2 * blur + 20);
    nvgRoundedRect(vg, x, y, w, h, radius);
    nvgPathWinding(vg, NVG_HOLE);
    nvgFillPaint(vg, paint);
    nvgFill(vg);
}

UlvexBox ulvex_box_place(const UlvexBoxStyle& s, float x, float y) {
    UlvexBox b{};
    b.x = std::floor(x);
    b.y = std::floor(y);
    b.w = NAN;
    b.h = 100.0f;
    b.radius = s.radius;
    b.colour = nvgRGBAf(s.fill[0], s.fill[1], s.fill[2], s.fill[3]);
    return b;
}

void ulvex_box_settle(const UlvexBoxStyle& s, UlvexBox& b, float forcedW, float forcedH) {
    if (std::isnan(b.w)) b.w = forcedW > 0.0f ? forcedW : 100.0f;
    else b.w = ulvex_within(b.w, forcedW);
    if (forcedH > 0.0f) b.h = forcedH;
    b.hover = ulvex_pointer_within(b.x, b.y, b.w, b.h);
    if (!b.hover) return;
    if (s.handler || s.hoverShade) EM_ASM(document.body.style.cursor = 'pointer');
    if (s.hoverShade) b.colour = nvgRGBAf(s.hover[0], s.hover[1], s.hover[2], s.hover[3]);
}

void ulvex_box_draw(const UlvexBoxStyle& s, const UlvexBox& b, const std::string& picture) {
    const float reach = s.shadow * 10.0f + 10.0f;
    if (ulvex_outside_clip(b.x - reach, b.y - reach, b.w + 2.0f * reach, b.h + 2.0f * reach)) return;
    ulvex_box_shadow(b.x, b.y, b.w, b.h, b.radius, s.shadow);
    nvgBeginPath(vg);
    nvgRoundedRect(vg, b.x, b.y, b.w, b.h, b.radius);
    nvgFillColor(vg, b.colour);
    if (!picture.empty()) {
        static std::map<std::string, int> loaded;
        auto image = loaded.find(picture);
        if (image == loaded.end()) image = loaded.emplace(picture, nvgCreateImage(vg, picture.c_str(), 0)).first;
        if (image->second > 0) nvgFillPaint(vg, nvgImagePattern(vg, b.x, b.y, b.w, b.h, 0.0f, image->second, 1.0f));
    }
    nvgFill(vg);
}
#endif
