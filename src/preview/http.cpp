#include "preview/http.h"

#include <cstdlib>

#include "platform/platform.h"

std::optional<std::string> requestTarget(const std::string& request) {
    std::string::size_type first = request.find(' ');
    if (first == std::string::npos) return std::nullopt;
    std::string::size_type second = request.find(' ', first + 1);
    if (second == std::string::npos) return std::nullopt;
    return request.substr(first + 1, second - first - 1);
}

// Two characters after "%" are read the way strtol reads base 16: blanks and
// a sign in front are taken, the reading stops at the first non-digit, and
// what was read counts only when it has at least one digit.
static bool readEscape(const std::string& text, std::string::size_type at, char& byte) {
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
    return "application/octet-stream";
}

std::string okHeader(const std::string& contentType, std::uint64_t length, Sharing sharing) {
    std::string header = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
                         "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n";
    if (sharing == Sharing::AnySite) header += "Access-Control-Allow-Origin: *\r\n";
    return header + "\r\n";
}

const std::string& notFoundAnswer() {
    static const std::string body = "404 - பக்கம் காணவில்லை";
    static const std::string answer =
        "HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    return answer;
}
