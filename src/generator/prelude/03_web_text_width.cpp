// The width a text is drawn at, and the widths of the widgets sized by it.
//
// Layouts place a child that is sized by its text (a text, a button, a check
// box's label) by this width, so that the box a parent makes room for is the
// box the child then draws: the same text, font file, size and weight that
// drawFixedText draws with, measured by the browser's own font engine. A
// width is measured once per (text, font, size, weight) and kept; a font that
// finishes loading later forgets every width, since each may have been taken
// from a fallback face.
//
// A native build of a web program draws no text layer: it estimates.
// kela-prelude: standalone begin
#include "02_web_text.cpp"
// kela-prelude: standalone end

// The width of `text` in the given size (CSS pixels), weight ("400", "bold")
// and font file ("" for the page's Tamil font). Weights and font files are
// the program's literals: a widget's code passes them with nothing to free.
float ulvex_text_width(const std::string& text, float size, const char* weight, const char* fontPath);
// A text widget drawn at `size` (the window's text size): shrunk to leave 20
// pixels of the window when it would be wider. A literal text is taken as one.
float ulvex_text_widget_width(const std::string& text, float size, const char* weight, const char* fontPath,
                              float winWidth);
float ulvex_text_widget_width(const char* text, float size, const char* weight, const char* fontPath, float winWidth);
// A button whose label is drawn at `size`: the label with 16 pixels either
// side, never narrower than 80, and narrowed to leave 40 pixels of the window
// as every width the program writes for a button is.
float ulvex_button_width(const char* label, float size, const char* weight, const char* fontPath, float winWidth);
// A text button: its label at its own size, in the regular weight, with 8
// pixels either side.
float ulvex_text_button_width(const std::string& label, float size);

// A web program measures through the browser's text layer (02_web_text.cpp),
// a native build estimates; either is with the prelude's other definitions,
// in its object when that is prebuilt.
#ifndef KELA_PRELUDE_PREBUILT

// Texts that change every frame (a counter, a clock) and a window being
// resized make new keys; past this many the widths are measured afresh.
const std::size_t kTextWidthsKept = 4096;

inline std::unordered_map<std::string, float>& ulvex_text_widths() {
    static std::unordered_map<std::string, float> widths;
    return widths;
}

// Counts the times every width was forgotten: a width kept elsewhere is of
// the widths' age it was measured in.
inline unsigned& ulvex_text_widths_age() {
    static unsigned age = 0;
    return age;
}

#ifdef __EMSCRIPTEN__
// The drawn pictures of long texts were drawn in the same faces.
extern "C" EMSCRIPTEN_KEEPALIVE void ulvex_forget_text_widths() {
    ulvex_text_widths().clear();
    ++ulvex_text_widths_age();
    EM_ASM({
        if (window.ulvexTextPictures) window.ulvexTextPictures.clear();
    });
}

// The font and family choice are drawFixedText's, so that the width is the
// drawn one to the pixel.
inline float ulvex_measure_text(const std::string& text, float size, const char* weight, const char* fontPath) {
    return (float)EM_ASM_DOUBLE({
        if (!window.ulvexMeasureContext) {
            window.ulvexMeasureContext = document.createElement('canvas').getContext('2d');
            if (document.fonts) {
                document.fonts.addEventListener('loadingdone', function() { _ulvex_forget_text_widths(); });
            }
        }
        var ctx = window.ulvexMeasureContext;
        var path = UTF8ToString($3);
        var family = 'Noto Sans Tamil';
        if (path.length > 0) family = 'Font_' + path.replace(/[^A-Za-z0-9]/g, "");
        ctx.font = UTF8ToString($2) + ' ' + $1 + 'px "' + family + '", ' + UTF8ToString($4) + ', Arial, sans-serif';
        return ctx.measureText(UTF8ToString($0)).width;
    }, text.c_str(), size, weight, fontPath, kTamilFontFamilies);
}
#else
inline float ulvex_measure_text(const std::string& text, float size, const char*, const char*) {
    std::size_t codePoints = 0;
    for (char c : text) codePoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 0.6f * size * static_cast<float>(codePoints);
}
#endif

float ulvex_text_width(const std::string& text, float size, const char* weight, const char* fontPath) {
    std::string key = text;
    key.append(1, '\0').append(fontPath).append(1, '\0').append(weight).append(1, '\0');
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    std::unordered_map<std::string, float>& widths = ulvex_text_widths();
    auto known = widths.find(key);
    if (known != widths.end()) return known->second;
    if (widths.size() >= kTextWidthsKept) widths.clear();
    const float width = ulvex_measure_text(text, size, weight, fontPath);
    widths.emplace(std::move(key), width);
    return width;
}

float ulvex_text_widget_width(const std::string& text, float size, const char* weight, const char* fontPath,
                              float winWidth) {
    const float width = ulvex_text_width(text, size, weight, fontPath);
    return width > winWidth - 20.0f ? winWidth - 20.0f : width;
}

float ulvex_text_widget_width(const char* text, float size, const char* weight, const char* fontPath, float winWidth) {
    return ulvex_text_widget_width(std::string(text), size, weight, fontPath, winWidth);
}

float ulvex_button_width(const char* label, float size, const char* weight, const char* fontPath, float winWidth) {
    float width = ulvex_text_width(label, size, weight, fontPath) + 32.0f;
    if (width < 80.0f) width = 80.0f;
    return width > winWidth - 40.0f ? winWidth - 40.0f : width;
}

float ulvex_text_button_width(const std::string& label, float size) {
    return ulvex_text_width(label, size, "400", "") + 16.0f;
}

#endif
