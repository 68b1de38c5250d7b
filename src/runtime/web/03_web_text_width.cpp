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
// How far a text's line reaches above and below the point it is drawn at
// (the top of its em box): the font's own ascent and descent, which Tamil
// vowel signs and the like rise into, above the em box. A text is drawn
// `above` below the top of its box, so that none of its letters lies above
// the box and the box is the line's whole height.
struct UlvexTextReach {
    float above = 0;
    float below = 0;
};
// Weights and font files are the program's literals, as for the width.
UlvexTextReach ulvex_text_reach(float size, const char* weight, const char* fontPath);
// A text widget's line at `size` (the window's text size): the box it takes
// in its parent.
float ulvex_text_widget_height(float size, const char* weight, const char* fontPath);
// How far below the top of that line its baseline lies.
float ulvex_text_baseline(float size, const char* weight, const char* fontPath);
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

// A font's line differs with its size, weight and file only; a page draws
// most of its texts in a few of these.
inline std::unordered_map<std::string, UlvexTextReach>& ulvex_text_reaches() {
    static std::unordered_map<std::string, UlvexTextReach> reaches;
    return reaches;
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
    ulvex_text_reaches().clear();
    ++ulvex_text_widths_age();
    EM_ASM({
        if (window.ulvexTextPictures) window.ulvexTextPictures.clear();
    });
}

// The font and family choice are drawFixedText's, so that the width is the
// drawn one to the pixel.
inline void ulvex_measure_context() {
    EM_ASM({
        if (window.ulvexMeasureContext) return;
        window.ulvexMeasureContext = document.createElement('canvas').getContext('2d');
        if (document.fonts) {
            document.fonts.addEventListener('loadingdone', function() { _ulvex_forget_text_widths(); });
        }
    });
}

inline float ulvex_measure_text(const std::string& text, float size, const char* weight, const char* fontPath) {
    ulvex_measure_context();
    return (float)EM_ASM_DOUBLE({
        var ctx = window.ulvexMeasureContext;
        var path = UTF8ToString($3);
        var family = 'Noto Sans Tamil';
        if (path.length > 0) family = 'Font_' + path.replace(/[^A-Za-z0-9]/g, "");
        ctx.font = UTF8ToString($2) + ' ' + $1 + 'px "' + family + '", ' + UTF8ToString($4) + ', Arial, sans-serif';
        return ctx.measureText(UTF8ToString($0)).width;
    }, text.c_str(), size, weight, fontPath, kTamilFontFamilies);
}

// Measured on the line as drawFixedText draws it, from the top of the em box.
inline UlvexTextReach ulvex_measure_reach(float size, const char* weight, const char* fontPath) {
    float reach[2] = {0, 0};
    ulvex_measure_context();
    EM_ASM({
        var ctx = window.ulvexMeasureContext;
        var path = UTF8ToString($2);
        var family = 'Noto Sans Tamil';
        if (path.length > 0) family = 'Font_' + path.replace(/[^A-Za-z0-9]/g, "");
        ctx.font = UTF8ToString($1) + ' ' + $0 + 'px "' + family + '", ' + UTF8ToString($3) + ', Arial, sans-serif';
        ctx.textBaseline = 'top';
        var m = ctx.measureText("");
        ctx.textBaseline = 'alphabetic';
        HEAPF32[$4 >> 2] = m.fontBoundingBoxAscent || 0;
        HEAPF32[($4 >> 2) + 1] = m.fontBoundingBoxDescent || $0;
    }, size, weight, fontPath, kTamilFontFamilies, reach);
    return UlvexTextReach{std::max(reach[0], 0.0f), std::max(reach[1], 0.0f)};
}
#else
// Lohit Tamil's line: a fifth of the size above the em box, 1.3 sizes below.
inline UlvexTextReach ulvex_measure_reach(float size, const char*, const char*) {
    return UlvexTextReach{0.2f * size, 1.3f * size};
}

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

UlvexTextReach ulvex_text_reach(float size, const char* weight, const char* fontPath) {
    // The last line asked for answers at once: the texts of a page share it.
    static float lastSize = -1;
    static const char* lastWeight = nullptr;
    static const char* lastFont = nullptr;
    static UlvexTextReach last;
    std::unordered_map<std::string, UlvexTextReach>& reaches = ulvex_text_reaches();
    if (size == lastSize && weight == lastWeight && fontPath == lastFont && !reaches.empty()) return last;
    std::string key = fontPath;
    key.append(1, '\0').append(weight).append(1, '\0');
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    auto known = reaches.find(key);
    if (known == reaches.end()) {
        if (reaches.size() >= kTextWidthsKept) reaches.clear();
        known = reaches.emplace(std::move(key), ulvex_measure_reach(size, weight, fontPath)).first;
    }
    lastSize = size, lastWeight = weight, lastFont = fontPath;
    last = known->second;
    return last;
}

float ulvex_text_widget_height(float size, const char* weight, const char* fontPath) {
    const UlvexTextReach reach = ulvex_text_reach(size, weight, fontPath);
    return reach.above + reach.below;
}

float ulvex_text_baseline(float size, const char* weight, const char* fontPath) {
    return ulvex_text_reach(size, weight, fontPath).above;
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
