/*
 * Picks apart the text of an HTTP request and builds the headers and fixed answers sent back. The
 * functions keep no state between calls and do no input or output; they work on a request already
 * read into a string. A caller takes the method and target from the request line, checks the Host
 * header, decodes the target, and then joins a header to a body. The target is returned still
 * encoded, so urlDecode must be applied to it exactly once.
 */
#include "preview/http.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"

std::optional<std::string> requestTarget(const std::string& request) {
    std::string::size_type first = request.find(' ');
    if (first == std::string::npos) return std::nullopt;
    std::string::size_type second = request.find(' ', first + 1);
    if (second == std::string::npos) return std::nullopt;
    // For "GET /a.js HTTP/1.1" the blanks are at 3 and 9, which gives the 5 characters "/a.js".
    // Two blanks in a row give an empty target, not a missing one.
    return request.substr(first + 1, second - first - 1);
}

// Without a blank the whole request is returned, since substr cuts npos down to the length.
std::string requestMethod(const std::string& request) { return request.substr(0, request.find(' ')); }

static std::string trimBlanks(const std::string& text) {
    std::string::size_type first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

static std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values, which a plain char above 127 may have; hence
    // the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The values of the whole header lines named `name` (a lower-case name; the
// request's may be in any case), with the blanks around them trimmed.
static std::vector<std::string> headerValues(const std::string& request, const std::string& name) {
    std::vector<std::string> values;
    // Starts at the first line end, so the request line is never taken for a header.
    std::string::size_type end = request.find('\n');
    while (end != std::string::npos) {
        std::string::size_type start = end + 1;
        end = request.find('\n', start);
        // A last line without its line end may have been cut short, so it is left out.
        if (end == std::string::npos) break;
        std::string line = request.substr(start, end - start);
        // Lines may end in "\r\n" or in "\n" alone.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;  // the end of the headers
        std::string::size_type colon = line.find(':');
        if (colon != std::string::npos && lowerCase(line.substr(0, colon)) == name)
            values.push_back(trimBlanks(line.substr(colon + 1)));
    }
    return values;
}

bool isAddressedHere(const std::string& request, int port) {
    std::vector<std::string> hosts = headerValues(request, "host");
    // A request with no Host or with several is refused, as it does not name one server.
    if (hosts.size() != 1) return false;
    std::string host = lowerCase(hosts[0]);
    std::string ending = ":" + std::to_string(port);
    // With port 8080, "LocalHost:8080" matches, while "localhost" without the port does not.
    // Another site's name that resolves to this machine still arrives here as that name, and so
    // fails.
    return host == "127.0.0.1" + ending || host == "localhost" + ending;
}

// Two characters after "%" are read the way strtol reads base 16: blanks and
// a sign in front are taken, the reading stops at the first non-digit, and
// what was read counts only when it has at least one digit.
static bool readEscape(const std::string& text, std::string::size_type at, char& byte) {
    // The caller makes sure that `at` + 1 is inside the text. "4G" yields byte 4, and "zz" has no
    // digit and fails.
    char digits[3] = {text[at], text[at + 1], '\0'};
    char* end = nullptr;
    long value = std::strtol(digits, &end, 16);
    if (end == digits) return false;
    byte = static_cast<char>(static_cast<unsigned char>(value & 0xFF));
    return true;
}

std::string urlDecode(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        char c = text[i];
        char byte;
        // Both characters after "%" must exist; an escape that is cut short or unreadable is
        // copied as it stands. Decoded bytes are not looked at again, so "%2B" gives "+" and not a
        // blank, and "%2541" gives "%41".
        if (c == '%' && i + 2 < text.size() && readEscape(text, i + 1, byte)) {
            decoded += byte;
            i += 2;
        } else if (c == '+') {
            decoded += ' ';
        } else {
            decoded += c;
        }
    }
    return decoded;
}

std::string getMimeType(const std::string& path) {
    struct Type {
        const char* ending;
        const char* contentType;
    };
    static const Type types[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "application/javascript"},
        {".wasm", "application/wasm"},
        {".css", "text/css"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".svg", "image/svg+xml"},
        {".json", "application/json"},
        {".gif", "image/gif"},
        {".mp4", "video/mp4"},
        {".ttf", "font/ttf"},
        {".woff", "font/woff"},
        {".woff2", "font/woff2"},
    };
    for (const Type& type : types)
        if (hasEnding(path, type.ending)) return type.contentType;
    // Reached when no ending in the table fits: the content is declared as plain bytes of no known
    // kind.
    return "application/octet-stream";
}

// `length` is that of the whole body, even when only its first piece is sent along with the
// header.
std::string okHeader(const std::string& contentType, std::uint64_t length) {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(length) +
           "\r\nConnection: close\r\n\r\n";
}

const std::string& notFoundAnswer() {
    static const std::string body = "404 - பக்கம் காணவில்லை";
    static const std::string answer =
        "HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    return answer;
}

const std::string& methodNotAllowedAnswer() {
    static const std::string answer =
        "HTTP/1.1 405 Method Not Allowed\r\nAllow: GET, HEAD\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return answer;
}

std::string headerOf(const std::string& answer) {
    const std::string::size_type end = answer.find("\r\n\r\n");
    // The 4 keeps the blank line that ends the header. The first match is the right one even if
    // the body contains the same bytes.
    return end == std::string::npos ? answer : answer.substr(0, end + 4);
}
