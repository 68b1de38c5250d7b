// Text boxes: text broken into rows no wider than the box, at spaces where it
// can and inside a word only when the word alone is too wide.
#include <vector>

#include "nvg_context.h"
#include "nvg_text.h"

using nvg::currentState;

namespace {

// Points into the caller's text and owns nothing, so that text must outlive the row; end is one
// past the last byte.
struct TextRow {
    const char* start;
    const char* end;
    float width;
};

bool isBreakSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Skips the first byte and then the UTF-8 continuation bytes (10xxxxxx), so that a cut never falls
// inside a character. p must be below end, because the first step is not checked.
const char* nextCodePoint(const char* p, const char* end) {
    ++p;
    while (p < end && (static_cast<unsigned char>(*p) & 0xC0) == 0x80) ++p;
    return p;
}

class RowBreaker {
public:
    RowBreaker(NVGcontext* ctx, const nvg::TextStyle& style, float maxWidth)
        : ctx_(ctx), style_(style), maxWidth_(maxWidth) {}

    // Each newline ends a paragraph: "a\n\nb" gives three rows, the middle one empty, while a
    // newline at the very end adds no row.
    std::vector<TextRow> rows(const char* text, const char* stop) {
        std::vector<TextRow> rows;
        for (const char* p = text; p < stop;) {
            const char* lineEnd = p;
            while (lineEnd < stop && *lineEnd != '\n') ++lineEnd;
            breakParagraph(p, lineEnd, rows);
            p = lineEnd < stop ? lineEnd + 1 : stop;
        }
        return rows;
    }

private:
    float width(const char* a, const char* b) {
        return ctx_->backend->measureText(style_, a, static_cast<int>(b - a)).advance;
    }

    // Written as a negation so that a width that is not a number counts as fitting.
    bool fits(const char* a, const char* b) { return !(width(a, b) > maxWidth_); }

    // The longest start of a too-wide word that fits, at least one code point.
    const char* splitWord(const char* a, const char* wordEnd) {
        const char* cut = nextCodePoint(a, wordEnd);
        // The first code point is taken without measuring. That makes each row consume some text,
        // without which breakParagraph would loop for ever in a very narrow box.
        for (const char* next = cut; next < wordEnd; cut = next) {
            next = nextCodePoint(cut, wordEnd);
            if (!fits(a, next)) break;
        }
        return cut;
    }

    void breakParagraph(const char* a, const char* b, std::vector<TextRow>& rows) {
        // An empty paragraph still needs a row, so that it takes up a line's height.
        if (a == b) rows.push_back(TextRow{a, b, 0.0f});
        while (a < b) {
            while (a < b && isBreakSpace(*a)) ++a;
            if (a == b) break;
            // While rowEnd equals a, no whole word has fitted in this row yet.
            const char* rowEnd = a;
            for (const char* cursor = a; cursor < b;) {
                const char* wordEnd = cursor;
                while (wordEnd < b && !isBreakSpace(*wordEnd)) ++wordEnd;
                // Measures from the row's start, spaces between words included. If "aa bb" fits
                // and "aa bb cc" does not, the row ends after "bb", and the next pass skips the
                // space and starts at "cc".
                if (!fits(a, wordEnd)) {
                    if (rowEnd == a) rowEnd = splitWord(a, wordEnd);
                    break;
                }
                rowEnd = wordEnd;
                cursor = wordEnd;
                while (cursor < b && isBreakSpace(*cursor)) ++cursor;
            }
            rows.push_back(TextRow{a, rowEnd, width(a, rowEnd)});
            a = rowEnd;
        }
    }

    NVGcontext* ctx_;
    nvg::TextStyle style_;
    float maxWidth_;
};

}  // namespace

void nvgTextBox(NVGcontext* ctx, float x, float y, float breakRowWidth, const char* string, const char* end) {
    nvg::TextStyle style;
    if (!ctx || !string || !nvg::currentTextStyle(ctx, style)) return;
    const char* stop = string + nvg::textLength(string, end);
    nvg::State& state = currentState(ctx);
    int align = state.textAlign;
    float rowWidth = std::isfinite(breakRowWidth) ? breakRowWidth : 1e30f;
    float lineHeight = 0;
    nvgTextMetrics(ctx, nullptr, nullptr, &lineHeight);
    lineHeight *= state.lineHeight;

    style.align = NVG_ALIGN_LEFT;
    std::vector<TextRow> rows = RowBreaker(ctx, style, rowWidth).rows(string, stop);
    // Rows are placed by their own x below, so nvgText must align them left; the vertical bits
    // stay as they were.
    state.textAlign = NVG_ALIGN_LEFT | (align & ~(NVG_ALIGN_LEFT | NVG_ALIGN_CENTER | NVG_ALIGN_RIGHT));
    for (const TextRow& row : rows) {
        float rowX = x;
        // Left wins over right, and right over centre. For x = 10, a box of 200 and a row of 80,
        // right gives 130 and centre 70.
        if (!(align & NVG_ALIGN_LEFT) && (align & NVG_ALIGN_RIGHT))
            rowX = x + rowWidth - row.width;
        else if (!(align & NVG_ALIGN_LEFT) && (align & NVG_ALIGN_CENTER))
            rowX = x + rowWidth * 0.5f - row.width * 0.5f;
        if (row.end > row.start) nvgText(ctx, rowX, y, row.start, row.end);
        y += lineHeight;
    }
    // nvgText leaves the state stack alone, so the reference still points at the state changed
    // above.
    state.textAlign = align;
}
