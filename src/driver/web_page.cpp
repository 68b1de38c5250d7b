/*
 * Fills an HTML page template in memory and prepares the values that go into it: escaped text, a
 * Base64 data URL for the icon and a polling reload script. The page is held as an ordered row of
 * pieces, each marked as template text or inserted value, and an insertion splits one template
 * piece in two with the value between the halves. Searches pass over inserted pieces, so later
 * steps work on the same page without seeing earlier values. Joining the pieces in order gives the
 * finished page.
 */
#include "driver/web_page.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/platform.h"

namespace {

// The page while it is being filled: template text, which later steps may
// search, and inserted values, which they must not.
class PageText {
public:
    explicit PageText(const std::string& templateText) { pieces.push_back({templateText, false}); }

    bool replaceFirst(const std::string& placeholder, const std::string& value) {
        return replaceFrom(0, placeholder, value) != kNone;
    }

    void replaceEvery(const std::string& placeholder, const std::string& value) {
        std::size_t next = 0;
        // Each round resumes behind the value just inserted, so the loop ends even when `value`
        // holds the placeholder itself.
        while ((next = replaceFrom(next, placeholder, value)) != kNone) {}
    }

    // Puts `value` in front of the first `marker`, which stays searchable.
    bool insertBefore(const std::string& marker, const std::string& value) {
        std::size_t piece, offset;
        if (!find(0, marker, piece, offset)) return false;
        Piece& text = pieces[piece];
        // Both halves are copied out before the piece is shortened, and `text` is not used after
        // insert(), which may move the vector's storage. `rest` starts with the marker, so a
        // second insertion at the same marker lands after the first one.
        std::string before = text.text.substr(0, offset), rest = text.text.substr(offset);
        text.text = before;
        pieces.insert(pieces.begin() + piece + 1, {{value, true}, {rest, false}});
        return true;
    }

    bool contains(const std::string& marker) const {
        std::size_t piece, offset;
        return find(0, marker, piece, offset);
    }

    std::string str() const {
        std::string page;
        for (const Piece& piece : pieces) page += piece.text;
        return page;
    }

private:
    struct Piece {
        std::string text;
        bool inserted;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<Piece> pieces;

    bool find(std::size_t from, const std::string& marker, std::size_t& piece, std::size_t& offset) const {
        for (piece = from; piece < pieces.size(); ++piece) {
            // A marker is found only when it lies whole within one template piece; text on the two
            // sides of an inserted value is not joined for the search.
            if (pieces[piece].inserted) continue;
            offset = pieces[piece].text.find(marker);
            if (offset != std::string::npos) return true;
        }
        return false;
    }

    // Replaces the first `placeholder` at or after piece `from`; the index of
    // the template text that follows the inserted value, or kNone.
    std::size_t replaceFrom(std::size_t from, const std::string& placeholder, const std::string& value) {
        std::size_t piece, offset;
        if (!find(from, placeholder, piece, offset)) return kNone;
        Piece& text = pieces[piece];
        std::string before = text.text.substr(0, offset), rest = text.text.substr(offset + placeholder.size());
        text.text = before;
        pieces.insert(pieces.begin() + piece + 1, {{value, true}, {rest, false}});
        // The value now sits at piece + 1 and the remaining template text at piece + 2: a split of
        // piece 0 returns 2.
        return piece + 2;
    }
};

std::string orDefault(const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
}

bool readBytes(const std::string& path, std::vector<unsigned char>& bytes) {
    std::error_code error;
    // With the error_code overload a missing path gives false instead of an exception, and a
    // directory is turned away before it is opened.
    if (!std::filesystem::is_regular_file(std::filesystem::u8path(path), error)) return false;
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    if (!file.is_open()) return false;
    // Stream buffer iterators take the raw bytes; formatted reading with >> would skip white
    // space.
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

std::string iconMediaType(const std::string& path) {
    if (hasEnding(path, ".svg")) return "image/svg+xml";
    if (hasEnding(path, ".jpg") || hasEnding(path, ".jpeg")) return "image/jpeg";
    return "image/png";
}

}  // namespace

std::string escapeHtml(const std::string& text) {
    std::string escaped;
    // One pass over the input, so the & of a reference just written is not escaped again: a<b&c
    // becomes a&lt;b&amp;c. Bytes of multi-byte UTF-8 characters match no case and are copied.
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string liveReloadScript(int version) {
    // An answer that is no number parses to NaN, and NaN > version is false, so the page stays.
    // The empty catch lets the timer go on asking after a failed request. A page built as version
    // 3 reloads once the answer is 4.
    return "\n        <script>\n"
           "            (function () {\n"
           "                var version = " + std::to_string(version) + ";\n"
           "                setInterval(function () {\n"
           "                    fetch('/version', { cache: 'no-store' })\n"
           "                        .then(function (answer) { return answer.text(); })\n"
           "                        .then(function (text) { if (parseInt(text, 10) > version) location.reload(); })\n"
           "                        .catch(function () {});\n"
           "                }, 500);\n"
           "            })();\n"
           "        </script>\n            ";
}

std::string fillTemplate(const std::string& templateText, const PageValues& values) {
    PageText page(templateText);
    page.replaceFirst("{{{ இணைய_தலைப்பு }}}", escapeHtml(orDefault(values.title, kDefaultTitle)));
    page.replaceFirst("{{{ சின்னம் }}}", orDefault(values.icon, kDefaultIcon));
    page.replaceEvery("{{{ பின்னணி_நிறம் }}}", escapeHtml(orDefault(values.background, kDefaultBackground)));
    // The script tag must go in before the live-reload script: when both land at "</body>", the
    // later insertion comes second in the page.
    if (!page.replaceFirst("{{{ SCRIPT }}}", kScriptTag)) page.insertBefore("</body>", kScriptTag + "\n");
    if (values.liveReloadVersion > 0) page.insertBefore("</body>", liveReloadScript(values.liveReloadVersion));
    return page.str();
}

std::string base64_encode_logo(const std::vector<unsigned char>& bytes) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    std::size_t i = 0;
    // Comparing i + 2 with the size, rather than i with size - 2, avoids unsigned wrap-around for
    // fewer than two bytes. The bytes 4D 61 6E give the indices 19, 22, 5 and 46, hence "TWFu".
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned triple = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) encoded += kAlphabet[(triple >> shift) & 63];
    }
    std::size_t left = bytes.size() - i;
    if (left > 0) {
        // One or two bytes remain, and the second is read only if it exists. The missing low bits
        // are zero: 4D alone gives "TQ==", 4D 61 gives "TWE=".
        unsigned triple = bytes[i] << 16 | (left == 2 ? bytes[i + 1] << 8 : 0);
        encoded += kAlphabet[(triple >> 18) & 63];
        encoded += kAlphabet[(triple >> 12) & 63];
        encoded += left == 2 ? kAlphabet[(triple >> 6) & 63] : '=';
        encoded += '=';
    }
    return encoded;
}

std::string iconValue(const std::string& iconPath) {
    std::vector<unsigned char> bytes;
    // A failed read may leave part of the file in `bytes`; it is dropped with the return of the
    // default.
    if (iconPath.empty() || !readBytes(iconPath, bytes)) return kDefaultIcon;
    return "data:" + iconMediaType(iconPath) + ";base64," + base64_encode_logo(bytes);
}
