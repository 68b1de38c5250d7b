// Web-only: the values widgets show, the text and the button, as every
// widget of their kind does them; their place, settings and handler are the
// widget's own code, as 25_web_widgets.cpp says.
// kela-prelude: standalone begin
#include "25_web_widgets.cpp"
// The label's width rule is 03_web_text_width.cpp's, a section off this chain.
float ulvex_button_width(const char* label, float size, const char* weight, const char* fontPath, float winWidth);
float ulvex_text_width(const std::string& text, float size, const char* weight, const char* fontPath);
unsigned& ulvex_text_widths_age();
struct UlvexTextReach {
    float above = 0;
    float below = 0;
};
UlvexTextReach ulvex_text_reach(float size, const char* weight, const char* fontPath);
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
// ---------------------------------------------------------------- shown values

// A value a widget shows as text (a text, a label, a message given as an
// expression), kept from frame to frame by the place in the program that
// shows it: a value alike to the one last shown is not written out or
// measured again. A list of ten thousand numbers takes a frame to write out
// and to measure, but only a walk over its elements to compare.
struct UlvexShown {
    std::string text;  // the value written out
    unsigned place = 0;  // the place that shows it
    std::any value;    // a copy of it, to compare the next frame's with
    bool kept = false;  // whether `value` is that copy
    unsigned long long changes = 0;  // bumped whenever `text` is written anew
    // The last widths measured of `text`: at these sizes, weights and fonts,
    // while the browser's widths are of this age.
    struct Width {
        float size = -1.0f;
        std::string weight, fontPath;
        unsigned age = 0;
        float width = 0.0f;
    } widths[2];
    int nextWidth = 0;
};

// The shown value of place `id` (numbered while generating) as `value` is
// now. Values are alike when they hold the same kinds all through (an integer
// and a decimal of the same size are not alike: they are written apart),
// with the same numbers, texts, keys and lengths; a value holding an object,
// a time or a function, or nested too deep to copy cheaply, is written out
// afresh in every frame, as it may change without being assigned.
UlvexShown& ulvex_shown(unsigned id, const std::any& value);

// An expression of the program that a widget shows, handed over unevaluated
// so that the call evaluates it where it can catch what it throws.
template <typename T>
class UlvexLazy {
public:
    template <typename F>
    UlvexLazy(const F& f) : object_(&f), call_([](const void* o) -> T { return (*static_cast<const F*>(o))(); }) {}
    T operator()() const { return call_(object_); }

private:
    const void* object_;
    T (*call_)(const void*);
};

// The same for a value the program computes at source line `line`. A
// run-time error in it is the page's (its box shown once, at that line), and
// it shows an empty text: a failing value spoils its own widget, not the
// rest of the page.
UlvexShown& ulvex_shown(unsigned id, int line, UlvexLazy<std::any> value);
// A value known to be a text, computed at `line`: "" when it fails, as above.
std::string ulvex_shown_text(int line, UlvexLazy<std::string> value);

// The width of the shown text at `size`, weight and font, as
// ulvex_text_width measures it.
float ulvex_shown_width(UlvexShown& shown, float size, const char* weight, const char* fontPath);

// ulvex_text_widget_width of a shown value.
float ulvex_text_widget_width(UlvexShown& shown, float size, const char* weight, const char* fontPath,
                              float winWidth);

// ---------------------------------------------------------------- the text

// Its settings.
#include "kind_text.h"  // kela-prelude: inline

// How far an animation has brought a text in: its opacity and how far below
// its place it still is.
struct UlvexTextMotion {
    float alpha = 1.0f;
    float offsetY = 0.0f;
};

// An animation at progress `p`, `t` along its curve: the fade keeps pace with
// the raw progress, the count with the curve.
UlvexTextMotion ulvex_text_animate(const UlvexTextStyle& s, std::string& text, float p, float t);

// Drawn at the window's text size, shrunk to leave 20 pixels of the width it
// is given (its parent's, else the window's) down to half its size, and cut
// at that edge where even half would not fit; on the text layer, its line's
// ascent from `y` down; not at all while it lies wholly outside the clip of
// its view.
void ulvex_text_draw(const UlvexTextStyle& s, const std::string& text, float x, float y, float forcedW,
                     UlvexTextMotion motion = {});

// A text the program writes as a literal, and one with every setting left as
// it is: its code has nothing to build or to free.
inline const UlvexTextStyle kUlvexText = {};
void ulvex_text_draw(const UlvexTextStyle& s, const char* text, float x, float y, float forcedW);
// A text of a value the program shows.
void ulvex_text_draw(const UlvexTextStyle& s, UlvexShown& shown, float x, float y, float forcedW);

// ---------------------------------------------------------------- the button

// Its settings (UlvexButtonStyle), and the text button's.
#include "kind_buttons.h"  // kela-prelude: inline

// This frame's button: its box, corner and colour, which the program's sizes
// and an animation may still change before it is drawn.
struct UlvexButton {
    const char* label;  // this frame's: the style's, or the program's value
    float x, y, w, h;
    float radius;
    float textSize;
    float winW, winH;
    int r, g, b, a;
    bool hover;
    bool widthWritten;  // the program's width, kept within its parent's
};

// Sized by its label: 18 pixels taller than the label's glyphs, at least 36,
// and as wide as the label's rule makes it. A label given here (a value of
// the program, kept alive by the caller until the button is drawn) replaces
// the style's.
UlvexButton ulvex_button_place(const UlvexButtonStyle& s, float x, float y, const char* label = nullptr);

// The height its parent imposes wins, and the width too unless the program
// wrote one, which is kept within the parent's; the pointer is tested on
// that box, before an animation moves it.
void ulvex_button_settle(UlvexButton& b, float forcedW, float forcedH);

// Under the pointer: the hand cursor and the hover shade. True when this
// frame's click is on the button.
bool ulvex_button_pointer(const UlvexButtonStyle& s, UlvexButton& b);

// An animation's fill, `t` of the way from the button's own.
void ulvex_button_mix(UlvexButton& b, NVGcolor target, float t);

// The shadow, a shade offset under it, the fill, the border, and the label
// on the text layer.
void ulvex_button_draw(const UlvexButtonStyle& s, const UlvexButton& b);
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
UlvexTextMotion ulvex_text_animate(const UlvexTextStyle& s, std::string& text, float p, float t) {
    UlvexTextMotion motion;
    if (s.fades) {
        motion.alpha = p;
        motion.offsetY = 30.0f * (1.0f - p);
    }
    if (s.counts) {
        const int shown = (int)(0.0f + (s.countTo * t));
        const TextParts parts = splitText(text);
        text = parts.prefix + std::to_string(shown) + parts.suffix;
    }
    return motion;
}

namespace {

// A text too wide for its room is shrunk to fit, but not below this share
// of its size: a longer one (a list of thousands shown whole) is cut instead.
const float kUlvexLeastTextScale = 0.5f;

// How many of a text's first bytes surely reach `room` pixels at `size`
// (no letter is narrower than a twentieth of the size a byte), ending on a
// whole letter: the browser need not shape what could never show.
std::size_t ulvex_text_reach_bytes(const std::string& text, float room, float size) {
    const double most = std::max(0.0, (double)room) / (0.05 * std::max(1.0f, size)) + 16.0;
    if ((double)text.size() <= most) return text.size();
    std::size_t end = (std::size_t)most;
    while (end > 0 && ((unsigned char)text[end] & 0xC0) == 0x80) --end;
    return end;
}

// A text drawn as ulvex_text_draw says, its widths measured by `width`.
template <typename Width>
void ulvex_text_draw_measured(const UlvexTextStyle& s, const std::string& text, float x, float y, float forcedW,
                              UlvexTextMotion motion, Width width, const UlvexShown* shown = nullptr) {
    const float winWidth = ulvex_window_width();
    float size = responsiveTextSize(s.size, winWidth);
    if (ulvex_outside_clip(y + motion.offsetY, size * 2.0f)) return;
    const float actualW = width(size);
    if (ulvex_outside_clip(x, y + motion.offsetY, actualW, size * 2.0f)) return;
    const float room = (forcedW > 0.0f ? forcedW : winWidth) - 20.0f;
    if (actualW > room && actualW * kUlvexLeastTextScale <= room) size *= room / actualW;
    if (actualW * kUlvexLeastTextScale > room) {
        // Shrunk further it could not be read: drawn at its size, cut at
        // the room's edge, and only as much of it as could reach there.
        const std::size_t reach = ulvex_text_reach_bytes(text, room, size);
        y += ulvex_text_reach(size, s.weight, s.fontPath).above;
        drawFixedText(x, y, text.substr(0, reach).c_str(), s.colour, size, "left", s.weight, s.underline, s.fontPath,
                      motion.alpha, motion.offsetY, -1, 0.0, std::max(0.0f, room));
        return;
    }
    if (s.centred) x += width(size) / 2.0f;
    y += ulvex_text_reach(size, s.weight, s.fontPath).above;
    drawFixedText(x, y, text.c_str(), s.colour, size, s.centred ? "center" : "left", s.weight, s.underline, s.fontPath,
                  motion.alpha, motion.offsetY, shown ? (int)shown->place : -1,
                  shown ? (double)shown->changes : 0.0);
}

// Whether two values are alike as ulvex_shown compares them: -1 when `a` is
// not of kind T, else whether `b` is of kind T too and equal.
template <typename T>
int ulvex_alike_as(const std::any* a, const std::any* b) {
    const T* p = ulvex_as<T>(a);
    if (p == nullptr) return -1;
    const T* q = ulvex_as<T>(b);
    return q != nullptr && *p == *q;
}

// Compared by a work list of their own, not the call stack.
bool ulvex_alike(const std::any& a, const std::any& b) {
    static std::vector<std::pair<const std::any*, const std::any*>> pending;
    pending.clear();
    pending.emplace_back(&a, &b);
    while (!pending.empty()) {
        const std::any* x = pending.back().first;
        const std::any* y = pending.back().second;
        pending.pop_back();
        int alike = ulvex_alike_as<long long>(x, y);
        if (alike < 0) alike = ulvex_alike_as<std::string>(x, y);
        if (alike < 0) alike = ulvex_alike_as<int>(x, y);
        if (alike < 0) alike = ulvex_alike_as<bool>(x, y);
        if (alike < 0) alike = ulvex_alike_as<char>(x, y);
        if (alike < 0) {
            // -0.0 is written with its sign; NaN is alike to nothing.
            const long double* p = ulvex_as<long double>(x);
            const long double* q = ulvex_as<long double>(y);
            if (p != nullptr) alike = q != nullptr && *p == *q && std::signbit(*p) == std::signbit(*q);
        }
        if (alike < 0) {
            const _UlvexChar* p = ulvex_as<_UlvexChar>(x);
            const _UlvexChar* q = ulvex_as<_UlvexChar>(y);
            if (p != nullptr) alike = q != nullptr && p->val == q->val;
        }
        if (alike < 0) {
            const auto* p = ulvex_as<std::vector<std::any>>(x);
            const auto* q = ulvex_as<std::vector<std::any>>(y);
            if (p != nullptr) {
                if (q == nullptr || p->size() != q->size()) return false;
                for (std::size_t i = 0; i < p->size(); ++i) pending.emplace_back(&(*p)[i], &(*q)[i]);
                continue;
            }
        }
        if (alike < 0) {
            const auto* p = ulvex_as<_UlvexMap>(x);
            const auto* q = ulvex_as<_UlvexMap>(y);
            if (p != nullptr) {
                if (q == nullptr || p->size() != q->size()) return false;
                for (auto i = p->begin(), j = q->begin(); i != p->end(); ++i, ++j) {
                    if (i->first != j->first) return false;
                    pending.emplace_back(&i->second, &j->second);
                }
                continue;
            }
        }
        if (alike != 1) return false;
    }
    return true;
}

// Whether a value is made only of kinds ulvex_alike compares, nested at most
// 64 deep: a copy of it is then cheap to make and to free.
bool ulvex_keepable(const std::any& value) {
    std::vector<std::pair<const std::any*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        const std::any* v = pending.back().first;
        const int depth = pending.back().second;
        pending.pop_back();
        if (const auto* list = ulvex_as<std::vector<std::any>>(v)) {
            if (depth >= 64) return false;
            for (const std::any& element : *list) pending.emplace_back(&element, depth + 1);
        } else if (const auto* map = ulvex_as<_UlvexMap>(v)) {
            if (depth >= 64) return false;
            for (const auto& entry : *map) pending.emplace_back(&entry.second, depth + 1);
        } else if (!ulvex_as<long long>(v) && !ulvex_as<std::string>(v) && !ulvex_as<int>(v) && !ulvex_as<bool>(v) &&
                   !ulvex_as<char>(v) && !ulvex_as<long double>(v) && !ulvex_as<_UlvexChar>(v)) {
            return false;
        }
    }
    return true;
}

}  // namespace

UlvexShown& ulvex_shown(unsigned id, const std::any& value) {
    static std::vector<std::unique_ptr<UlvexShown>> places;
    if (id >= places.size()) places.resize(id + 1);
    if (!places[id]) {
        places[id] = std::make_unique<UlvexShown>();
        places[id]->place = id;
    }
    UlvexShown& shown = *places[id];
    if (shown.kept && ulvex_alike(value, shown.value)) return shown;
    shown.kept = false;
    shown.value.reset();
    shown.text = fn_any_to_string(value);
    ++shown.changes;
    for (UlvexShown::Width& width : shown.widths) width.size = -1.0f;
    if (ulvex_keepable(value)) {
        shown.value = value;
        shown.kept = true;
    }
    return shown;
}

namespace {

template <typename T>
T ulvex_evaluate_shown(int line, const UlvexLazy<T>& value, bool& failed) {
    const int saved = g_current_stmt_line;
    g_current_stmt_line = line;
    T result{};
    try {
        result = value();
    } catch (...) {
        ulvex_report_web_error();
        failed = true;
    }
    g_current_stmt_line = saved;
    return result;
}

}  // namespace

UlvexShown& ulvex_shown(unsigned id, int line, UlvexLazy<std::any> value) {
    bool failed = false;
    std::any result = ulvex_evaluate_shown(line, value, failed);
    return ulvex_shown(id, failed ? std::any(std::string()) : result);
}

std::string ulvex_shown_text(int line, UlvexLazy<std::string> value) {
    bool failed = false;
    return ulvex_evaluate_shown(line, value, failed);
}

float ulvex_shown_width(UlvexShown& shown, float size, const char* weight, const char* fontPath) {
    const unsigned age = ulvex_text_widths_age();
    for (const UlvexShown::Width& width : shown.widths) {
        if (width.size == size && width.age == age && width.weight == weight && width.fontPath == fontPath) {
            return width.width;
        }
    }
    UlvexShown::Width& width = shown.widths[shown.nextWidth];
    shown.nextWidth = (shown.nextWidth + 1) % 2;
    width.width = ulvex_text_width(shown.text, size, weight, fontPath);
    width.size = size;
    width.weight = weight;
    width.fontPath = fontPath;
    width.age = age;
    return width.width;
}

float ulvex_text_widget_width(UlvexShown& shown, float size, const char* weight, const char* fontPath,
                              float winWidth) {
    const float width = ulvex_shown_width(shown, size, weight, fontPath);
    return width > winWidth - 20.0f ? winWidth - 20.0f : width;
}

void ulvex_text_draw(const UlvexTextStyle& s, const std::string& text, float x, float y, float forcedW,
                     UlvexTextMotion motion) {
    ulvex_text_draw_measured(s, text, x, y, forcedW, motion,
                             [&](float size) { return ulvex_text_width(text, size, s.weight, s.fontPath); });
}

void ulvex_text_draw(const UlvexTextStyle& s, UlvexShown& shown, float x, float y, float forcedW) {
    ulvex_text_draw_measured(s, shown.text, x, y, forcedW, UlvexTextMotion{},
                             [&](float size) { return ulvex_shown_width(shown, size, s.weight, s.fontPath); },
                             &shown);
}

void ulvex_text_draw(const UlvexTextStyle& s, const char* text, float x, float y, float forcedW) {
    ulvex_text_draw(s, std::string(text), x, y, forcedW);
}

UlvexButton ulvex_button_place(const UlvexButtonStyle& s, float x, float y, const char* label) {
    UlvexButton b{};
    b.label = label != nullptr ? label : s.label;
    b.widthWritten = s.widthWritten;
    b.x = x;
    b.y = y;
    b.winW = ulvex_window_width();
    b.winH = ulvex_window_height();
    b.radius = s.radius;
    b.r = s.fill[0];
    b.g = s.fill[1];
    b.b = s.fill[2];
    b.a = s.fill[3];
    b.textSize = responsiveTextSize(s.textSize, b.winW);
    if (s.fontPath[0] != '\0' && nvgFindFont(vg, s.fontPath) == -1) nvgCreateFont(vg, s.fontPath, s.fontPath);
    nvgFontSize(vg, b.textSize);
    nvgFontFace(vg, s.face);
    float bounds[4];
    nvgTextBounds(vg, 0, 0, b.label, NULL, bounds);
    if (!s.widthWritten) b.w = ulvex_button_width(b.label, b.textSize, s.weight, s.fontPath, b.winW);
    b.h = bounds[3] - bounds[1] + 18.0f;
    if (b.h < 36.0f) b.h = 36.0f;
    return b;
}

void ulvex_button_settle(UlvexButton& b, float forcedW, float forcedH) {
    b.w = b.widthWritten ? ulvex_within(b.w, forcedW) : forcedW > 0.0f ? forcedW : b.w;
    if (forcedH > 0.0f) b.h = forcedH;
    b.hover = ulvex_pointer_within(b.x, b.y, b.w, b.h);
}

bool ulvex_button_pointer(const UlvexButtonStyle& s, UlvexButton& b) {
    if (!b.hover) return false;
    EM_ASM(document.body.style.cursor = 'pointer');
    if (s.hoverShade == ULVEX_HOVER_COLOUR) {
        b.r = s.hover[0];
        b.g = s.hover[1];
        b.b = s.hover[2];
    } else if (s.hoverShade == ULVEX_HOVER_DARKEN) {
        b.r = b.r - 20 < 0 ? 0 : b.r - 20;
        b.g = b.g - 20 < 0 ? 0 : b.g - 20;
        b.b = b.b - 20 < 0 ? 0 : b.b - 20;
    }
    return g_mouseClicked;
}

void ulvex_button_mix(UlvexButton& b, NVGcolor target, float t) {
    const NVGcolor mixed = lerpColor(nvgRGBA(b.r, b.g, b.b, b.a), target, t);
    b.r = (int)(mixed.r * 255);
    b.g = (int)(mixed.g * 255);
    b.b = (int)(mixed.b * 255);
    b.a = (int)(mixed.a * 255);
}

void ulvex_button_draw(const UlvexButtonStyle& s, const UlvexButton& b) {
    // Its shadow reaches a few pixels past it.
    if (ulvex_outside_clip(b.x - 4.0f, b.y - 4.0f, b.w + 8.0f, b.h + 8.0f)) return;
    if (s.shadow > 0) {
        NVGpaint shadowPaint =
            nvgBoxGradient(vg, b.x, b.y + 2, b.w, b.h, b.radius, s.shadow, nvgRGBA(0, 0, 0, 100), nvgRGBA(0, 0, 0, 0));
        nvgBeginPath(vg);
        nvgRect(vg, b.x - 2, b.y - 2, b.w + 4, b.h + 4);
        nvgFillPaint(vg, shadowPaint);
        nvgFill(vg);
    }
    nvgBeginPath(vg);
    nvgRoundedRect(vg, b.x + 1, b.y + 2, b.w, b.h, b.radius);
    nvgFillColor(vg, nvgRGBA(0, 0, 0, 64));
    nvgFill(vg);
    nvgBeginPath(vg);
    nvgRoundedRect(vg, b.x, b.y, b.w, b.h, b.radius);
    nvgFillColor(vg, nvgRGBA(b.r, b.g, b.b, b.a));
    nvgFill(vg);
    if (s.borderWidth >= 0) {
        nvgBeginPath(vg);
        nvgRoundedRect(vg, b.x, b.y, b.w, b.h, b.radius);
        nvgStrokeColor(vg, nvgRGBAf(s.border[0], s.border[1], s.border[2], s.border[3]));
        nvgStrokeWidth(vg, s.borderWidth);
        nvgStroke(vg);
    }
    const std::string colour = "rgb(" + std::to_string(s.text[0]) + "," + std::to_string(s.text[1]) + "," +
                               std::to_string(s.text[2]) + ")";
    drawFixedText(b.x + b.w / 2, b.y + b.h / 2 - b.textSize / 2 + 2, b.label, colour.c_str(), b.textSize, "center",
                  s.weight, false, s.fontPath);
}
#endif
