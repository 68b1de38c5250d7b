/*
 * Classifies the bytes and code points of UTF-8 source text and measures the sequences they form.
 * The functions that take an index read through at(), which yields 0 outside the string, so a
 * look-ahead near the end fails to match instead of overrunning. Tamil tests go in two steps:
 * tamilCodePointAt decodes three bytes, then a range table decides the class, and its 0 for "not
 * Tamil" lies in none of the tables. No state is kept between calls, but codePoints relies on text
 * that wellFormedLength accepts.
 */
#include "lexer/characters.h"

#include <cstring>

namespace {

unsigned char at(const std::string& text, int index) {
    if (index < 0 || index >= static_cast<int>(text.size())) return 0;
    return static_cast<unsigned char>(text[static_cast<std::size_t>(index)]);
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

struct CodePointRange {
    char32_t first;
    char32_t last;
};

bool inRanges(char32_t cp, const CodePointRange* ranges, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (cp >= ranges[i].first && cp <= ranges[i].last) return true;
    }
    return false;
}

const CodePointRange TAMIL_DIGITS[] = {{0x0BE6, 0x0BEF}};
const CodePointRange DEPENDENT_SIGNS[] = {{0x0BBE, 0x0BBF}, {0x0BC0, 0x0BCD}};
// ஜ, and ஶ ஷ ஸ ஹ.
const CodePointRange GRANTHA_LETTERS[] = {{0x0B9C, 0x0B9C}, {0x0BB6, 0x0BB9}};
const CodePointRange INDEPENDENT_VOWELS[] = {{0x0B85, 0x0B94}};

template <std::size_t N>
bool inRanges(char32_t cp, const CodePointRange (&ranges)[N]) {
    return inRanges(cp, ranges, N);
}

struct InvisibleMark {
    unsigned char bytes[3];
    int length;
};

// U+200C..U+200F, U+200B, U+2060, U+FEFF and U+00AD; and the no-break
// spaces U+00A0 and U+202F, which look like a space but are none, so a line
// indented with them would not be indented at all.
const InvisibleMark INVISIBLE_MARKS[] = {
    {{0xE2, 0x80, 0x8C}, 3}, {{0xE2, 0x80, 0x8D}, 3}, {{0xE2, 0x80, 0x8E}, 3}, {{0xE2, 0x80, 0x8F}, 3},
    {{0xE2, 0x80, 0x8B}, 3}, {{0xE2, 0x81, 0xA0}, 3}, {{0xEF, 0xBB, 0xBF}, 3}, {{0xC2, 0xAD, 0x00}, 2},
    {{0xC2, 0xA0, 0x00}, 2}, {{0xE2, 0x80, 0xAF}, 3},
};

}  // namespace

int wellFormedLength(const std::string& text, int index) {
    unsigned char lead = at(text, index);
    // Zero stands both for a NUL in the text and for an index outside it, so a caller that must
    // tell them apart checks the index itself.
    if (lead == 0) return 0;
    if (lead < 0x80) return 1;
    int length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    unsigned char second = at(text, index + 1);
    // Only the second byte has a narrowed range, which is enough to shut out the bad forms: ED A0
    // 80 would be U+D800, but A0 exceeds the 9F set for ED. A sequence cut off by the end reads 0
    // here and falls below low.
    if (second < low || second > high) return 0;
    for (int i = 2; i < length; ++i) {
        if (!isContinuation(at(text, index + i))) return 0;
    }
    return length;
}

char32_t tamilCodePointAt(const std::string& text, int index) {
    unsigned char b0 = at(text, index), b1 = at(text, index + 1), b2 = at(text, index + 2);
    if (b0 != 0xE0 || (b1 != 0xAE && b1 != 0xAF) || !isContinuation(b2)) return 0;
    // The block spans two second bytes, so the low bit of b1 picks the upper or lower 64 code
    // points. E0 AF A6 gives 0x0B80 + 0x40 + 0x26 = 0x0BE6, the first Tamil digit.
    return static_cast<char32_t>(0x0B80 + ((b1 & 0x01) << 6) + (b2 & 0x3F));
}

bool isTamilDigitAt(const std::string& text, int index) {
    return inRanges(tamilCodePointAt(text, index), TAMIL_DIGITS);
}
bool isDependentSign(char32_t cp) { return inRanges(cp, DEPENDENT_SIGNS); }
bool isGrantha(char32_t cp) { return inRanges(cp, GRANTHA_LETTERS); }
bool isIndependentVowel(char32_t cp) { return inRanges(cp, INDEPENDENT_VOWELS); }

int invisibleMarkLength(const std::string& text, int index) {
    unsigned char lead = at(text, index);
    // A mark added to INVISIBLE_MARKS with any other lead byte must also be let through here, or
    // the table is never searched for it.
    if (lead != 0xE2 && lead != 0xEF && lead != 0xC2) return 0;  // most characters: Tamil letters
    for (const InvisibleMark& mark : INVISIBLE_MARKS) {
        bool same = true;
        // No mark has a zero within its length, so one cut short by the end of the text cannot
        // match.
        for (int i = 0; i < mark.length && same; ++i) same = at(text, index + i) == mark.bytes[i];
        if (same) return mark.length;
    }
    return 0;
}

std::string invisibleMarkName(const std::string& text, int index, bool& looksLikeSpace) {
    const int length = invisibleMarkLength(text, index);
    const std::u32string mark = codePoints(text.substr(static_cast<std::size_t>(index), static_cast<std::size_t>(length)));
    const char32_t cp = mark.empty() ? 0 : mark[0];
    looksLikeSpace = cp == 0x00A0 || cp == 0x202F;
    static const char digits[] = "0123456789ABCDEF";
    std::string name = "U+";
    // Four hex digits cover every mark in the table and keep leading zeros, as in U+00A0. If no
    // mark stands at index, cp is 0 and the name is U+0000.
    for (int shift = 12; shift >= 0; shift -= 4) name += digits[(cp >> shift) & 0xF];
    return name;
}

bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool isWordByte(unsigned char c) {
    return c >= 0x80 || isAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isWhiteSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isSkippedBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; }

// strchr also finds the terminating NUL of its string, so without the zero test the 0 that marks
// the end of the text would count as a stop character.
bool isStopChar(unsigned char c) { return c != 0 && std::strchr("(){};=,:?.[]*", c) != nullptr; }

bool isNumberStopChar(unsigned char c) { return c == '%' || isStopChar(c); }

std::u32string codePoints(const std::string& word) {
    std::u32string result;
    int size = static_cast<int>(word.size());
    for (int i = 0; i < size;) {
        unsigned char lead = at(word, i);
        int length = wellFormedLength(word, i);
        if (length == 0) length = 1;  // not expected; keeps the loop moving
        // The mask keeps the payload bits of a multi-byte lead: for length 3 it is 0x0F, so E0 AE
        // 83 builds 0, 0x2E, then 0xB83. A single byte is taken whole, since 0x7F >> 1 would turn
        // 'A' (0x41) into 0x01.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (at(word, i + k) & 0x3F);
        result.push_back(cp);
        i += length;
    }
    return result;
}

bool oneEditApart(const std::u32string& a, const std::u32string& b) {
    const std::u32string& longer = a.size() >= b.size() ? a : b;
    const std::u32string& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1) return false;
    std::size_t front = 0;
    while (front < shorter.size() && longer[front] == shorter[front]) ++front;
    if (longer.size() == shorter.size()) {
        if (front == shorter.size()) return false;  // equal: distance 0
        // With equal lengths the one edit must be a substitution, so the differing pair at front
        // is stepped over and the tails must agree: for abc and axc, front is 1 and c is compared
        // with c.
        return longer.compare(front + 1, std::u32string::npos, shorter, front + 1, std::u32string::npos) == 0;
    }
    // One extra character in the longer sequence at or after `front`.
    return longer.compare(front + 1, std::u32string::npos, shorter, front, std::u32string::npos) == 0;
}
