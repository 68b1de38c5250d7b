// Words: names and keywords, with the checks that catch Tamil spelling slips
// (orthography, a keyword split by a blank, a keyword one letter off).
#include "lexer/characters.h"
#include "lexer/keywords.h"
#include "lexer/lexer.h"

namespace {

const char REALTIME_PREFIX[] = "நிகழ்நேர";

const std::vector<std::u32string>& typoKeywordCodePoints() {
    static const std::vector<std::u32string> keywords = [] {
        std::vector<std::u32string> result;
        for (const std::string& keyword : typoCheckedKeywords()) result.push_back(codePoints(keyword));
        return result;
    }();
    return keywords;
}

// Where the word running through index ends, by the stops readWordCharacters
// uses; a bad byte or mark ends it too, and is reported when reached.
int wordEnd(const std::string& source, int index) {
    const int size = static_cast<int>(source.size());
    while (index < size) {
        unsigned char c = static_cast<unsigned char>(source[static_cast<std::size_t>(index)]);
        if (isWhiteSpace(c) || isStopChar(c) || (c < 0x80 && !isWordByte(c))) break;
        if (invisibleMarkLength(source, index) > 0) break;
        int length = wellFormedLength(source, index);
        if (length == 0) break;
        index += length;
    }
    return index;
}

}  // namespace

// A no-break space where a blank belongs (most often in the indentation of a
// line pasted from a web page) gets a hint of its own: the catalogue's speaks
// of zero-width characters.
void Lexer::rejectInvisibleMark(int index) {
    bool looksLikeSpace = false;
    const std::string name = invisibleMarkName(source, index, looksLikeSpace);
    if (!looksLikeSpace) பிழை("கெல-117", name);
    பிழை("கெல-117", name + " இடைவெளி போலத் தெரியும், ஆனால் இடைவெளி இல்லை",
        "உள்-தள்ளலுக்கும் சொற்களுக்கு நடுவிலும் சாதாரண ஸ்பேஸ் (அல்லது டேப்) மட்டும் வை; இந்த வரியின் "
        "இடைவெளிகளை அழிச்சிட்டு மறுபடி தட்டச்சு செய்.");
}

// Tamil spelling rules for the next letter of a word.
void Lexer::checkOrthography(const std::string& word, char32_t letter) {
    if (letter == 0) return;
    if (word.empty() && isDependentSign(letter)) பிழை("கெல-106");  // a sign needs its consonant
    if (letter == TAMIL_SIGN_AA && isIndependentVowel(tamilCodePointAt(word, static_cast<int>(word.size()) - 3))) {
        பிழை("கெல-114");  // அ + ா written for ஆ
    }
}

// Grantha letters are kept out of the program's own names, but a few words
// of the language itself are spelt with one (காஸ், எலிவேஷன் …): at the first
// such letter the whole word is looked at, and only those words pass.
void Lexer::readWordCharacters(std::string& word) {
    const int start = position - static_cast<int>(word.size());
    bool languageWord = false;
    for (;;) {
        unsigned char c = byteAt(position);
        if (atEnd() || isWhiteSpace(c) || isStopChar(c)) return;
        if (invisibleMarkLength(source, position) > 0) rejectInvisibleMark(position);
        if (c < 0x80 && !isWordByte(c)) return;
        int length = wellFormedLength(source, position);
        if (length == 0) பிழை("கெல-101");
        const char32_t letter = tamilCodePointAt(source, position);
        checkOrthography(word, letter);
        if (isGrantha(letter) && !languageWord) {
            languageWord = isLanguageWord(source.substr(static_cast<std::size_t>(start),
                                                        static_cast<std::size_t>(wordEnd(source, position) - start)));
            if (!languageWord) பிழை("கெல-115", "'" + source.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(length)) + "'");
        }
        word.append(source, static_cast<std::size_t>(position), static_cast<std::size_t>(length));
        position += length;
    }
}

// The realtime-database words are written with a full stop inside
// ("நிகழ்நேர.தரவுசேர்"). They are joined only when the result is one of
// them: any other name with a full stop could not become a name in the
// generated code, so there the stop stays a DOT.
void Lexer::readRealtimeTail(std::string& word) {
    int start = position;
    std::string joined = word + ".";
    int i = position + 1;
    for (;;) {
        unsigned char c = byteAt(i);
        if (i >= static_cast<int>(source.size()) || (c < 0x80 && !isWordByte(c))) break;
        if (invisibleMarkLength(source, i) > 0) rejectInvisibleMark(i);
        int length = wellFormedLength(source, i);
        if (length == 0) failAt(i, "கெல-101");
        joined.append(source, static_cast<std::size_t>(i), static_cast<std::size_t>(length));
        i += length;
    }
    if (lookupKeyword(joined) == TokenType::IDENTIFIER) {
        position = start;
        return;
    }
    word = joined;
    position = i;
}

// Checks a plain name for a keyword written in two pieces and for a keyword
// misspelt by one letter. Neither check moves the position.
void Lexer::checkIdentifier(const std::string& word) {
    int next = position;
    while (byteAt(next) == ' ' || byteAt(next) == '\t') ++next;
    int end = next;
    while (end < static_cast<int>(source.size()) && isWordByte(byteAt(end))) ++end;
    if (end > next) {
        std::string following = source.substr(static_cast<std::size_t>(next), static_cast<std::size_t>(end - next));
        if (lookupKeyword(word + following) != TokenType::IDENTIFIER) பிழை("கெல-112");
    }
    std::u32string characters = codePoints(word);
    if (characters.size() < 4) return;
    const std::vector<std::u32string>& keywords = typoKeywordCodePoints();
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (oneEditApart(characters, keywords[i])) rejectKeywordTypo(word, typoCheckedKeywords()[i]);
    }
}

// The word may be the keyword misspelt or a name of the user's own that
// happens to lie one letter from it: the box names both, and both ways out.
void Lexer::rejectKeywordTypo(const std::string& word, const std::string& keyword) {
    பிழை("கெல-113", "'" + word + "' என்பது '" + keyword + "' திறவுச்சொல் மாதிரி இருக்கு",
        "'" + keyword + "' எழுத நினைச்சன்னா அதைச் சரியா எழுது; இது உன் சொந்தப் பெயர்னா '" + keyword +
            "' லிருந்து இன்னும் தள்ளி இருக்கும் வேற பெயர் வை.");
}

Token Lexer::scanWord() {
    std::string word;
    readWordCharacters(word);
    if (word == REALTIME_PREFIX && byteAt(position) == '.') readRealtimeTail(word);
    if (word.empty()) {
        if (atEnd()) return make(TokenType::END_OF_FILE, "");
        advance();
        பிழை("கெல-101");
    }
    TokenType type = lookupKeyword(word);
    if (type == TokenType::IDENTIFIER) checkIdentifier(word);
    return make(type, word);
}
