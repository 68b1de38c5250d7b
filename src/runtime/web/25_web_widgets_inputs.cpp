// Web-only: the kinds that take the user's input (the slider, the text
// field, the password field, the search bar, the text button) and the
// picture. Each kind
// places itself, reads the pointer and draws here; its code in a program
// holds its settings (a constant struct settled while generating), the
// program's sizes, its state and its handler.
//
// The part without the browser's own calls also compiles natively, where
// KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit tests draw these widgets
// into the drawing layer's recording, with the window, the pointer and the
// text layer played by the test.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets_basic.cpp"
// A text button's width rule is 03_web_text_width.cpp's, a section off this chain.
float ulvex_text_button_width(const std::string& label, float size);
#endif
// The window's text scale is 25_web_widgets.cpp's, natively a section off
// this chain.
float responsiveTextSize(float baseSize, float winWidth);
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// The hand cursor over the page, for this frame.
void ulvex_hand_cursor();

// ---------------------------------------------------------------- the slider

// Its settings, and the drop-down's.
#include "kind_pickers.h"  // kela-prelude: inline

// The value a slider holds before its first frame settles it.
const float kUlvexSliderUnset = -99999.0f;

// This frame's slider: `w` by `h` (its kind's box, the room layouts give
// it, or the program's width) at the floor of its place, its track along
// the middle, where the line of a text of the page's size beside it has its
// middle too; and whether the held button drags it.
struct UlvexSlider {
    float x, y, w, h;
    float winW, winH;
    bool dragging;
};
UlvexSlider ulvex_slider_place(float x, float y, float w, float h);

// The room a parent offers replaces an unwritten width and bounds a written
// one; the track stays within the window.
void ulvex_slider_settle(const UlvexSliderStyle& s, UlvexSlider& sl, float forcedW);

// The value starts where the style says the first frame. The pointer within
// twenty pixels of the track's line (and ten of its ends), with the button
// held (unless that press went down on an open menu), drags it: the value
// follows the pointer, held to the track's ends. True in every frame of a drag of an enabled slider, whether
// or not the value moved.
bool ulvex_slider_pointer(const UlvexSliderStyle& s, UlvexSlider& sl, float& value, bool mouseDown);

// The track, its part up to the thumb, the thumb with its shadow, and while
// dragged a halo and the value as a whole number above the thumb.
void ulvex_slider_draw(const UlvexSliderStyle& s, const UlvexSlider& sl, float value);

// ---------------------------------------------------------------- the text field

// The settings of the text field, the password field and the search bar,
// and the search bar's box.
#include "kind_fields.h"  // kela-prelude: inline

// This frame's field: its box and the room its leading widget takes at the
// box's left end (0 for none).
struct UlvexTextField {
    float x, y, w, h;
    float lead;
};

// At the floor of its place, 40 pixels narrower than the window at most;
// the width its parent imposes wins.
UlvexTextField ulvex_text_field_place(const UlvexTextFieldStyle& s, float x, float y, float forcedW);

// The box, and the message the program set under `key` until typing clears
// it: red, 4 pixels under the box, with a red border over the box's own.
void ulvex_text_field_draw(const UlvexTextFieldStyle& s, const UlvexTextField& f, const char* key);

// Its element, past the leading widget and 15 pixels inside the box at both
// ends; a text area keeps 20 pixels of the box under it.
void ulvex_text_field_input(const UlvexTextFieldStyle& s, const UlvexTextField& f, const char* id, const char* hint);

// ---------------------------------------------------------------- the password field

// At the floor of its place, 40 pixels narrower than the window at most:
// its parent imposes no size on it.
UlvexInputBox ulvex_password_place(const UlvexPasswordStyle& s, float x, float y);

// A box with corners of 12 and the password element over it, which carries
// its own border, corners and focus glow.
void ulvex_password_draw(const UlvexPasswordStyle& s, const UlvexInputBox& box, const char* id, const char* hint);

// ---------------------------------------------------------------- the search bar

// The handles of the pictures its style names for its icons, made the first
// frame each is drawn (-2 before); an SVG file is rasterised here, since the
// browser decodes no SVG for nanovg.
struct UlvexSearchIcons {
    int search = -2, clear = -2;
};

// This frame's bar: kUlvexSearchBarWidth by kUlvexSearchBarHeight at the
// floor of its place until the program sizes it, and the window.
struct UlvexSearchBar {
    float x, y, w, h;
    float winW, winH;
};
UlvexSearchBar ulvex_search_place(float x, float y);

// The size its parent imposes wins; the width stays within the window.
void ulvex_search_settle(UlvexSearchBar& bar, float forcedW, float forcedH);

// The bar with the search icon at its left end and its element over the
// rest; while the text stored under `id` is not empty, a clear button at its
// right end, which a click within 15 pixels of empties with the element.
void ulvex_search_draw(const UlvexSearchStyle& s, const UlvexSearchBar& bar, UlvexSearchIcons& icons, const char* id,
                       const char* hint);

// ---------------------------------------------------------------- the text button

// Its settings and its height.
#include "kind_buttons.h"  // kela-prelude: inline

// This frame's text button at its place: kUlvexTextButtonHeight high and as
// wide as its label drawn in its regular weight, plus 16; whether the
// pointer is over it.
struct UlvexTextButton {
    float x, y, w, h;
    const char* label;
    bool hover;
    float size;  // its label's, in this window
};
UlvexTextButton ulvex_text_button_place(const UlvexTextButtonStyle& s, float x, float y, const char* label);

// Under the pointer: the hand cursor. True when this frame's click is on it.
bool ulvex_text_button_pointer(const UlvexTextButton& b);

// The label centred on it, in its hover colour under the pointer.
void ulvex_text_button_draw(const UlvexTextButtonStyle& s, const UlvexTextButton& b);

// ---------------------------------------------------------------- the picture

// Its settings and its box.
#include "kind_picture.h"  // kela-prelude: inline

// This frame's picture: its kind's box at the floor of its place until the
// program sizes it, and the window.
struct UlvexPicture {
    float x, y, w, h;
    float winW, winH;
};
UlvexPicture ulvex_picture_place(float x, float y);

// The room a parent offers replaces an unwritten width and bounds a written
// one, its height replaces the picture's; the width stays within the window.
void ulvex_picture_settle(const UlvexPictureStyle& s, UlvexPicture& p, float forcedW, float forcedH);

// A raster or SVG file drawn into the box, its handle made the first frame
// (and tried again while it is -1: an SVG file that could not be read yet,
// never after a raster load failed, 0); a file that cannot be read draws
// nothing and says nothing. A GIF is an <img> over the canvas with the id
// `gifId`, which the browser animates, and which starts again near the
// pointer.
void ulvex_picture_draw(const UlvexPictureStyle& s, const UlvexPicture& p, int& handle, const char* gifId);

// The GIF's element: found by id or made once, its source the file's bytes
// from the program's file system (the path as an address when they cannot
// be had). Near the pointer it starts again from a fresh address of the same
// bytes.
void ulvex_gif_place(const char* id, const char* path, float x, float y, float w, float h, float radius, bool near);
#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
UlvexSlider ulvex_slider_place(float x, float y, float w, float h) {
    UlvexSlider sl{};
    sl.x = std::floor(x);
    sl.y = std::floor(y);
    sl.w = w;
    sl.h = h;
    sl.winW = ulvex_window_width();
    sl.winH = ulvex_window_height();
    return sl;
}

void ulvex_slider_settle(const UlvexSliderStyle& s, UlvexSlider& sl, float forcedW) {
    if (forcedW > 0.0f && (!s.widthWritten || sl.w > forcedW)) sl.w = forcedW;
    if (sl.w > sl.winW) sl.w = sl.winW;
}

bool ulvex_slider_pointer(const UlvexSliderStyle& s, UlvexSlider& sl, float& value, bool mouseDown) {
    if (value == kUlvexSliderUnset) value = s.start;
    const float mx = ulvex_pointer_x();
    const float my = ulvex_pointer_y();
    const float trackY = sl.y + sl.h / 2;
    const bool hover = mx >= sl.x - 10 && mx <= sl.x + sl.w + 10 && my >= trackY - 20 && my <= trackY + 20;
    sl.dragging = hover && mouseDown && !g_menuHoldsPress;
    if (s.disabled || !hover) return false;
    ulvex_hand_cursor();
    if (!sl.dragging) return false;
    // A track of no width has no place to point at: the lower end.
    const float along = sl.w > 0.0f ? std::min(1.0f, std::max(0.0f, (mx - sl.x) / sl.w)) : 0.0f;
    value = s.low + along * (s.high - s.low);
    return true;
}

void ulvex_slider_draw(const UlvexSliderStyle& s, const UlvexSlider& sl, float value) {
    // Held between the two ends whichever is written first; equal ends put
    // the thumb at the start instead of at a position divided by zero.
    const float val = std::min(std::max(value, std::min(s.low, s.high)), std::max(s.low, s.high));
    const float ratio = s.high != s.low ? (val - s.low) / (s.high - s.low) : 0.0f;
    const float thumbX = sl.x + ratio * sl.w;
    const float trackY = sl.y + sl.h / 2;
    nvgBeginPath(vg);
    nvgRoundedRect(vg, sl.x, trackY - 2, sl.w, 4, 2);
    nvgFillColor(vg, nvgRGBA(224, 224, 224, 255));
    nvgFill(vg);
    nvgBeginPath(vg);
    nvgRoundedRect(vg, sl.x, trackY - 2, thumbX - sl.x, 4, 2);
    nvgFillColor(vg, nvgRGBA(33, 150, 243, 255));
    nvgFill(vg);
    if (sl.dragging) {
        nvgBeginPath(vg);
        nvgCircle(vg, thumbX, trackY, 15);
        nvgFillColor(vg, nvgRGBA(33, 150, 243, 50));
        nvgFill(vg);
    }
    nvgBeginPath(vg);
    nvgCircle(vg, thumbX, trackY + 1, 10);
    nvgFillPaint(vg, nvgBoxGradient(vg, thumbX - 10, trackY - 10, 20, 20, 10, 4, nvgRGBA(0, 0, 0, 100),
                                    nvgRGBA(0, 0, 0, 0)));
    nvgFill(vg);
    nvgBeginPath(vg);
    nvgCircle(vg, thumbX, trackY, 10);
    nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
    nvgFill(vg);
    if (sl.dragging) {
        const std::string shown = std::to_string((int)val);
        drawFixedText(thumbX, trackY - 25, shown.c_str(), "#000000", 12.0f, "center");
    }
}

UlvexTextField ulvex_text_field_place(const UlvexTextFieldStyle& s, float x, float y, float forcedW) {
    UlvexTextField f{};
    f.x = std::floor(x);
    f.y = std::floor(y);
    f.w = s.w;
    f.h = s.h;
    const float winW = ulvex_window_width();
    if (f.w > winW - 40.0f) f.w = winW - 40.0f;
    if (forcedW > 0) f.w = forcedW;
    return f;
}

void ulvex_text_field_draw(const UlvexTextFieldStyle& s, const UlvexTextField& f, const char* key) {
    nvgBeginPath(vg);
    nvgRoundedRect(vg, f.x, f.y, f.w, f.h, s.radius);
    nvgFillColor(vg, nvgRGBA(s.fill[0], s.fill[1], s.fill[2], s.fill[3]));
    nvgFill(vg);
    nvgStrokeColor(vg, nvgRGBA(s.border[0], s.border[1], s.border[2], s.border[3]));
    nvgStrokeWidth(vg, s.borderWidth);
    nvgStroke(vg);
    auto message = g_inputErrors.find(key);
    if (message == g_inputErrors.end() || message->second.empty()) return;
    nvgBeginPath(vg);
    nvgRoundedRect(vg, f.x, f.y, f.w, f.h, s.radius);
    nvgStrokeColor(vg, nvgRGBA(244, 67, 54, 255));
    nvgStrokeWidth(vg, 2);
    nvgStroke(vg);
    drawFixedText(f.x, f.y + f.h + 4, message->second.c_str(), "#F44336", 12, "left");
}

void ulvex_text_field_input(const UlvexTextFieldStyle& s, const UlvexTextField& f, const char* id, const char* hint) {
    ulvex_place_input(s.multiLine ? ULVEX_INPUT_TEXTAREA : ULVEX_INPUT_TEXT, id, hint, s.textColour, "",
                      UlvexInputBox{f.x + 15 + f.lead, f.y, f.w - 30 - f.lead, s.multiLine ? f.h - 20 : f.h, 16});
}

UlvexInputBox ulvex_password_place(const UlvexPasswordStyle& s, float x, float y) {
    UlvexInputBox box{std::floor(x), std::floor(y), s.w, s.h, 16.0f};
    const float winW = ulvex_window_width();
    if (box.width > winW - 40.0f) box.width = winW - 40.0f;
    return box;
}

void ulvex_password_draw(const UlvexPasswordStyle& s, const UlvexInputBox& box, const char* id, const char* hint) {
    nvgBeginPath(vg);
    nvgRoundedRect(vg, box.x, box.y, box.width, box.height, 12);
    nvgFillColor(vg, nvgRGBA(s.fill[0], s.fill[1], s.fill[2], s.fill[3]));
    nvgFill(vg);
    ulvex_place_input(ULVEX_INPUT_PASSWORD, id, hint, s.textColour, s.background, box);
}

UlvexSearchBar ulvex_search_place(float x, float y) {
    UlvexSearchBar bar{};
    bar.x = std::floor(x);
    bar.y = std::floor(y);
    bar.w = kUlvexSearchBarWidth;
    bar.h = kUlvexSearchBarHeight;
    bar.winW = ulvex_window_width();
    bar.winH = ulvex_window_height();
    return bar;
}

void ulvex_search_settle(UlvexSearchBar& bar, float forcedW, float forcedH) {
    if (forcedW > 0) bar.w = forcedW;
    if (forcedH > 0) bar.h = forcedH;
    if (bar.w > bar.winW) bar.w = bar.winW;
}

namespace {

bool ulvex_is_svg(const char* path) {
    const std::size_t length = std::strlen(path);
    if (length < 4) return false;
    std::string ending(path + length - 4);
    for (char& c : ending) c = c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
    return ending == ".svg";
}

// A picture 20 pixels square at half strength, centred on (cx, cy).
void ulvex_search_icon(int& handle, const char* path, float cx, float cy) {
    if (handle == -2) handle = ulvex_is_svg(path) ? loadSVGImage(vg, path, 20, 20) : nvgCreateImage(vg, path, 0);
    if (handle <= 0) return;
    NVGpaint paint = nvgImagePattern(vg, cx - 10, cy - 10, 20, 20, 0, handle, 0.5f);
    nvgBeginPath(vg);
    nvgRect(vg, cx - 10, cy - 10, 20, 20);
    nvgFillPaint(vg, paint);
    nvgFill(vg);
}

void ulvex_grey_stroke() {
    nvgStrokeWidth(vg, 2);
    nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));
    nvgStroke(vg);
}

}  // namespace

void ulvex_search_draw(const UlvexSearchStyle& s, const UlvexSearchBar& bar, UlvexSearchIcons& icons, const char* id,
                       const char* hint) {
    nvgBeginPath(vg);
    nvgRoundedRect(vg, bar.x, bar.y, bar.w, bar.h, s.radius);
    nvgFillColor(vg, nvgRGBA(s.fill[0], s.fill[1], s.fill[2], s.fill[3]));
    nvgFill(vg);
    const float iconX = bar.x + 20, iconY = bar.y + bar.h / 2;
    if (s.searchImage[0] != '\0') {
        ulvex_search_icon(icons.search, s.searchImage, iconX, iconY);
    } else {
        nvgBeginPath(vg);
        nvgCircle(vg, iconX - 2, iconY - 2, 6);
        nvgMoveTo(vg, iconX + 2.5f, iconY + 2.5f);
        nvgLineTo(vg, iconX + 8, iconY + 8);
        ulvex_grey_stroke();
    }
    ulvex_place_input(ULVEX_INPUT_SEARCH, id, hint, "", "",
                      UlvexInputBox{bar.x + 45, bar.y, bar.w - 80, bar.h, s.fontSize});
    auto stored = g_inputValues.find(id);
    if (stored == g_inputValues.end() || stored->second.empty()) return;
    const float clearX = bar.x + bar.w - 25, clearY = bar.y + bar.h / 2;
    if (s.clearImage[0] != '\0') {
        ulvex_search_icon(icons.clear, s.clearImage, clearX, clearY);
    } else {
        nvgBeginPath(vg);
        nvgMoveTo(vg, clearX - 5, clearY - 5);
        nvgLineTo(vg, clearX + 5, clearY + 5);
        nvgMoveTo(vg, clearX + 5, clearY - 5);
        nvgLineTo(vg, clearX - 5, clearY + 5);
        ulvex_grey_stroke();
    }
    const float mx = ulvex_pointer_x(), my = ulvex_pointer_y();
    if (g_mouseClicked && mx >= clearX - 15 && mx <= clearX + 15 && my >= clearY - 15 && my <= clearY + 15) {
        stored->second.clear();
        ulvex_clear_input(id);
    }
}

UlvexTextButton ulvex_text_button_place(const UlvexTextButtonStyle& s, float x, float y, const char* label) {
    UlvexTextButton b{};
    b.x = x;
    b.y = y;
    b.size = responsiveTextSize(s.size, ulvex_window_width());
    b.w = ulvex_text_button_width(label, b.size);
    b.h = kUlvexTextButtonHeight;
    b.label = label;
    b.hover = ulvex_pointer_in(b.x, b.y, b.w, b.h);
    return b;
}

bool ulvex_text_button_pointer(const UlvexTextButton& b) {
    if (!b.hover) return false;
    ulvex_hand_cursor();
    return g_mouseClicked;
}

void ulvex_text_button_draw(const UlvexTextButtonStyle& s, const UlvexTextButton& b) {
    drawFixedText(b.x + b.w / 2, b.y + b.h / 2 - b.size / 2 + 2, b.label, b.hover ? s.hover : s.colour, b.size,
                  "center", "400", false, "");
}

UlvexPicture ulvex_picture_place(float x, float y) {
    UlvexPicture p{};
    p.x = floorf(x);
    p.y = floorf(y);
    p.w = kUlvexPictureSize;
    p.h = kUlvexPictureSize;
    p.winW = ulvex_window_width();
    p.winH = ulvex_window_height();
    return p;
}

void ulvex_picture_settle(const UlvexPictureStyle& s, UlvexPicture& p, float forcedW, float forcedH) {
    if (forcedW > 0.0f && (!s.widthWritten || p.w > forcedW)) p.w = forcedW;
    if (forcedH > 0.0f) p.h = forcedH;
    if (p.w > p.winW) p.w = p.winW;
}

void ulvex_picture_draw(const UlvexPictureStyle& s, const UlvexPicture& p, int& handle, const char* gifId) {
    if (s.format == ULVEX_PICTURE_GIF) {
        const float mx = ulvex_pointer_x(), my = ulvex_pointer_y();
        const bool near = mx >= p.x - 10 && mx <= p.x + p.w + 10 && my >= p.y - 10 && my <= p.y + p.h + 10;
        ulvex_gif_place(gifId, s.path, p.x, p.y, p.w, p.h, s.radius, near);
        return;
    }
    if (handle == -1) {
        handle = s.format == ULVEX_PICTURE_SVG ? loadSVGImage(vg, s.path, p.w, p.h)
                                               : nvgCreateImage(vg, s.path, NVG_IMAGE_GENERATE_MIPMAPS | NVG_IMAGE_NEAREST);
    }
    if (handle <= 0) return;
    NVGpaint paint = nvgImagePattern(vg, p.x, p.y, p.w, p.h, 0, handle, 1);
    nvgBeginPath(vg);
    if (s.radius > 0.1f) nvgRoundedRect(vg, p.x, p.y, p.w, p.h, s.radius);
    else nvgRect(vg, p.x, p.y, p.w, p.h);
    nvgFillPaint(vg, paint);
    nvgFill(vg);
}
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
// Every text reaches the script as an argument.
void ulvex_gif_place(const char* id, const char* path, float x, float y, float w, float h, float radius, bool near) {
    EM_ASM({
        var id = UTF8ToString($0);
        var path = UTF8ToString($1);
        var img = document.getElementById(id);
        if (!img) {
            img = document.createElement('img');
            img.id = id;
            img.className = 'ulvex-input';
            img.style.position = 'absolute';
            img.style.pointerEvents = 'none';
            img.style.objectFit = 'cover';
            img.style.zIndex = '1500';
            img.dataset.isHoveredState = 'false';
            img.onerror = function() { img.style.visibility = 'hidden'; };
            img.onload = function() { img.style.visibility = ""; };
            var source = path;
            try {
                if (typeof FS !== 'undefined' && FS.analyzePath(path).exists) {
                    img.ulvexBytes = new Blob([FS.readFile(path)], {type: 'image/gif'});
                    source = URL.createObjectURL(img.ulvexBytes);
                }
            } catch (e) {
                source = path;
            }
            img.dataset.rawSrc = source;
            img.src = source;
            document.body.appendChild(img);
        }
        var near = $7 !== 0;
        if (near && img.dataset.isHoveredState !== 'true') {
            img.dataset.isHoveredState = 'true';
            if (img.ulvexBytes) {
                if (img.ulvexRestart) URL.revokeObjectURL(img.ulvexRestart);
                img.ulvexRestart = URL.createObjectURL(img.ulvexBytes);
                img.src = img.ulvexRestart;
            } else {
                var raw = img.dataset.rawSrc;
                img.src = raw + (raw.indexOf('?') < 0 ? '?' : '&') + 't=' + Date.now();
            }
        } else if (!near && img.dataset.isHoveredState !== 'false') {
            img.dataset.isHoveredState = 'false';
            img.src = img.dataset.rawSrc;
        }
        var canvas = document.getElementById('canvas');
        var rect = canvas ? canvas.getBoundingClientRect() : ({left: 0, top: 0});
        img.style.display = 'block';
        img.style.left = (rect.left + window.scrollX + $2) + 'px';
        img.style.top = (rect.top + window.scrollY + $3) + 'px';
        img.style.width = $4 + 'px';
        img.style.height = $5 + 'px';
        img.style.borderRadius = $6 + 'px';
        img.dataset.touched = '1';
    }, id, path, x, y, w, h, radius, near ? 1 : 0);
}
#endif
