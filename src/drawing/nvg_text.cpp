// Fonts and single lines of text. A font is registered with the canvas under
// a family built from its id; text is drawn and measured by the canvas.
#include "nvg_text.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data_formats.h"
#include "nvg_context.h"

using nvg::currentState;

namespace {

// 64 MiB, the limit handed to readWholeFile; it does not apply to fonts given from memory.
constexpr std::size_t kMaxFontFileBytes = std::size_t(64) << 20;
constexpr std::size_t kMaxFallbacks = 20;

// The id is the font's index in ctx->fonts, taken before the push, and the backend gets the same
// number. Data that isFontData refuses uses up no id. The caller must have checked ctx.
int registerFont(NVGcontext* ctx, const char* name, const unsigned char* data, std::size_t size) {
    if (!nvg::isFontData(data, size)) return -1;
    int id = static_cast<int>(ctx->fonts.size());
    ctx->fonts.push_back(nvg::FontInfo{name ? name : "", {}});
    ctx->backend->createFont(id, data, size);
    return id;
}

bool validFont(NVGcontext* ctx, int id) { return id >= 0 && id < static_cast<int>(ctx->fonts.size()); }

// The face's family, its fallbacks, then the browser's own sans-serif.
std::string fontFamilies(NVGcontext* ctx, int id) {
    // The order is the order of preference, as in a CSS font list. Font 2 with fallback 5 gives
    // the family of 2, the family of 5, then sans-serif. The fallbacks of a fallback are not
    // followed.
    std::string families;
    if (validFont(ctx, id)) {
        families = nvg::fontFamilyName(id) + ", ";
        for (int fallback : ctx->fonts[id].fallbacks) families += nvg::fontFamilyName(fallback) + ", ";
    }
    return families + "sans-serif";
}

}  // namespace

namespace nvg {

bool currentTextStyle(NVGcontext* ctx, TextStyle& style) {
    const State& state = currentState(ctx);
    // Leaves style untouched on failure, so callers must not use it for text after a false result.
    if (!std::isfinite(state.fontSize) || state.fontSize < 0.01f) return false;
    style.size = std::min(state.fontSize, 10000.0f);
    char size[32];
    // Six significant digits keep the number free of an exponent over the whole range from 0.01 to
    // 10000, and well within the buffer: 16 becomes "16px ".
    std::snprintf(size, sizeof(size), "%.6gpx ", static_cast<double>(style.size));
    style.font = size + fontFamilies(ctx, state.fontId);
    style.letterSpacing = std::isfinite(state.letterSpacing) ? clampf(state.letterSpacing, -1000, 1000) : 0.0f;
    style.align = state.textAlign;
    style.blur = std::isfinite(state.fontBlur) ? clampf(state.fontBlur, 0, 100) : 0.0f;
    return true;
}

int textLength(const char* string, const char* end) {
    // An end that lies before string counts as empty text, not as a huge unsigned length.
    std::size_t length = end ? (end > string ? static_cast<std::size_t>(end - string) : 0) : std::strlen(string);
    // The backend takes the length as an int, so longer text is cut at INT_MAX bytes.
    return static_cast<int>(std::min<std::size_t>(length, INT_MAX));
}

}  // namespace nvg

int nvgCreateFont(NVGcontext* ctx, const char* name, const char* filename) {
    if (!ctx) return -1;
    std::vector<unsigned char> bytes;
    if (!nvg::readWholeFile(filename, bytes, kMaxFontFileBytes)) return -1;
    return registerFont(ctx, name, bytes.data(), bytes.size());
}

// The bytes are copied to the canvas at once, so data given to the layer to
// free is freed before returning.
int nvgCreateFontMem(NVGcontext* ctx, const char* name, unsigned char* data, int ndata, int freeData) {
    int id = ctx && data && ndata > 0 ? registerFont(ctx, name, data, static_cast<std::size_t>(ndata)) : -1;
    // Runs on failure too, even for a null context, so with freeData set the caller must not touch
    // data again whatever the result. The block must come from malloc.
    if (freeData) std::free(data);
    return id;
}

// Names must match exactly. When several fonts share a name, the one registered first is found.
int nvgFindFont(NVGcontext* ctx, const char* name) {
    if (!ctx || !name) return -1;
    for (std::size_t i = 0; i < ctx->fonts.size(); ++i)
        if (ctx->fonts[i].name == name) return static_cast<int>(i);
    return -1;
}

int nvgAddFallbackFontId(NVGcontext* ctx, int baseFont, int fallbackFont) {
    // Both ids must exist, and a font cannot be its own fallback. Adding the same fallback twice
    // is allowed and uses two of the kMaxFallbacks places.
    if (!ctx || !validFont(ctx, baseFont) || !validFont(ctx, fallbackFont) || baseFont == fallbackFont) return 0;
    std::vector<int>& fallbacks = ctx->fonts[baseFont].fallbacks;
    if (fallbacks.size() >= kMaxFallbacks) return 0;
    fallbacks.push_back(fallbackFont);
    return 1;
}

// A name that is not found arrives as -1, which validFont refuses, so the result is 0.
int nvgAddFallbackFont(NVGcontext* ctx, const char* baseFont, const char* fallbackFont) {
    return nvgAddFallbackFontId(ctx, nvgFindFont(ctx, baseFont), nvgFindFont(ctx, fallbackFont));
}

void nvgResetFallbackFontsId(NVGcontext* ctx, int baseFont) {
    if (ctx && validFont(ctx, baseFont)) ctx->fonts[baseFont].fallbacks.clear();
}

void nvgResetFallbackFonts(NVGcontext* ctx, const char* baseFont) {
    nvgResetFallbackFontsId(ctx, nvgFindFont(ctx, baseFont));
}

void nvgFontSize(NVGcontext* ctx, float size) {
    if (ctx) currentState(ctx).fontSize = size;
}

void nvgFontBlur(NVGcontext* ctx, float blur) {
    if (ctx) currentState(ctx).fontBlur = blur;
}

void nvgTextLetterSpacing(NVGcontext* ctx, float spacing) {
    if (ctx) currentState(ctx).letterSpacing = spacing;
}

void nvgTextLineHeight(NVGcontext* ctx, float lineHeight) {
    if (ctx) currentState(ctx).lineHeight = lineHeight;
}

void nvgTextAlign(NVGcontext* ctx, int align) {
    if (ctx) currentState(ctx).textAlign = align;
}

// The id is not checked here but in fontFamilies, each time a style is built, so an unknown one
// leads to sans-serif.
void nvgFontFaceId(NVGcontext* ctx, int font) {
    if (ctx) currentState(ctx).fontId = font;
}

// An unknown name leaves no face set; text then falls back to sans-serif.
void nvgFontFace(NVGcontext* ctx, const char* font) {
    if (ctx) currentState(ctx).fontId = nvgFindFont(ctx, font);
}

// Returns the x of the text's right edge, where a left-aligned run would go on, or x itself when
// there is nothing to set.
float nvgText(NVGcontext* ctx, float x, float y, const char* string, const char* end) {
    nvg::TextStyle style;
    if (!ctx || !string || !nvg::currentTextStyle(ctx, style)) return x;
    int length = nvg::textLength(string, end);
    if (length == 0) return x;
    const nvg::State& state = currentState(ctx);
    nvg::DrawPaint paint;
    nvg::TextMeasure measure;
    // Outside a frame, or with a position, transform or paint that cannot be drawn, the text is
    // only measured, so the returned position still moves on.
    if (ctx->inFrame && std::isfinite(x) && std::isfinite(y) && nvg::allFinite(state.xform, 6) &&
        nvg::canvasPaint(state.fill, state.alpha, paint)) {
        nvg::TextDraw draw;
        draw.style = style;
        // Text is drawn in one flat colour, the inner colour of the fill paint.
        draw.color = paint.inner;
        draw.scissor = nvg::canvasScissor(state.scissor);
        std::memcpy(draw.xform, state.xform, sizeof(draw.xform));
        draw.x = x, draw.y = y;
        draw.text = string, draw.length = length;
        measure = ctx->backend->drawText(draw);
    } else {
        measure = ctx->backend->measureText(style, string, length);
    }
    // alignShift is the share of the advance that lies left of x. With a shift of 0.5 and an
    // advance of 40, text at x = 100 ends at 120.
    return x + (1.0f - nvg::alignShift(style.align)) * measure.advance;
}

float nvgTextBounds(NVGcontext* ctx, float x, float y, const char* string, const char* end, float* bounds) {
    nvg::TextStyle style;
    nvg::TextMeasure measure;
    if (ctx && string && nvg::currentTextStyle(ctx, style))
        measure = ctx->backend->measureText(style, string, nvg::textLength(string, end));
    // The box is in the caller's own space, before the current transform. With y = 100, an ascent
    // of 12 and a descent of 4 it runs from 88 to 104, as y grows downwards.
    if (bounds) {
        float left = x - nvg::alignShift(style.align) * measure.advance;
        bounds[0] = left;
        bounds[1] = y - measure.ascent;
        bounds[2] = left + measure.advance;
        bounds[3] = y + measure.descent;
    }
    return measure.advance;
}

void nvgTextMetrics(NVGcontext* ctx, float* ascender, float* descender, float* lineh) {
    nvg::TextStyle style;
    nvg::TextMeasure measure;
    if (ctx && nvg::currentTextStyle(ctx, style)) {
        // Measures from the baseline whatever align is current, so the same font gives the same
        // metrics.
        style.align = NVG_ALIGN_LEFT | NVG_ALIGN_BASELINE;
        measure = ctx->backend->measureText(style, "", 0);
    }
    if (ascender) *ascender = measure.ascent;
    // The descender is handed out negative: a descent of 4 gives -4, while lineh adds it as a
    // positive amount. The state's lineHeight factor is left to nvgTextBox.
    if (descender) *descender = -measure.descent;
    if (lineh) *lineh = measure.ascent + measure.descent;
}
