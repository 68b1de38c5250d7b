#pragma once

// Byte and character classes of the source text. Every look-ahead here is
// bounds-checked against the string, so callers may ask at any index.

#include <string>
#include <vector>

// Length of the well-formed UTF-8 sequence at index (1 to 4), or 0 when the
// bytes there are a NUL, a stray continuation byte, an overlong or surrogate
// form or a sequence cut short. Those must never reach later stages.
int wellFormedLength(const std::string& text, int index);

// The Tamil-block code point (U+0B80..U+0BFF) encoded at index, or 0.
char32_t tamilCodePointAt(const std::string& text, int index);

bool isTamilDigitAt(const std::string& text, int index);

// Classes of Tamil code points (as returned by tamilCodePointAt).
bool isDependentSign(char32_t cp);  // vowel signs and virama
bool isGrantha(char32_t cp);
bool isIndependentVowel(char32_t cp);
const char32_t TAMIL_SIGN_AA = 0x0BBE;  // ா

// The comment marks: ஃ to the end of the line, ஃஃ … ஃஃ around a block.
inline constexpr char COMMENT_MARK[] = "\xE0\xAE\x83";                    // ஃ
inline constexpr char BLOCK_COMMENT_MARK[] = "\xE0\xAE\x83\xE0\xAE\x83";  // ஃஃ

// Length of an invisible format character (zero-width, direction mark, word
// joiner, soft hyphen …) at index, or 0. Such characters make two names that
// look alike differ, so they may not stand in a name.
int invisibleMarkLength(const std::string& text, int index);
// The mark at index as "U+XXXX", for the error box; true in `looksLikeSpace`
// for the no-break spaces.
std::string invisibleMarkName(const std::string& text, int index, bool& looksLikeSpace);

bool isAsciiDigit(unsigned char c);
bool isWordByte(unsigned char c);
bool isWhiteSpace(unsigned char c);      // space, tab, LF, VT, FF, CR
bool isSkippedBlank(unsigned char c);    // space, tab, CR
bool isStopChar(unsigned char c);        // ( ) { } ; = , : ? . [ ] *
bool isNumberStopChar(unsigned char c);  // the same and %

// The word's code points; the word is already known to be well formed.
std::u32string codePoints(const std::string& word);

// True when exactly one insertion, deletion or substitution turns one
// sequence into the other (edit distance 1).
bool oneEditApart(const std::u32string& a, const std::u32string& b);
