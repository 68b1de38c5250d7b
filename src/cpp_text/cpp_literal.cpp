#include "cpp_text/cpp_literal.h"

std::string cppStringLiteral(const std::string& text) {
    static const char* const octal = "01234567";
    std::string literal = "\"";
    literal.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        switch (byte) {
            case '"': literal += "\\\""; break;
            case '\\': literal += "\\\\"; break;
            case '\n': literal += "\\n"; break;
            case '\r': literal += "\\r"; break;
            case '\t': literal += "\\t"; break;
            case '?':
                // No two question marks stand side by side in the literal, so
                // nothing in it can be read (or warned about) as a trigraph.
                literal += (i > 0 && text[i - 1] == '?') ? "\\?" : "?";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Three octal digits always, so a following digit is not
                    // taken into the escape.
                    literal += '\\';
                    literal += octal[(byte >> 6) & 7];
                    literal += octal[(byte >> 3) & 7];
                    literal += octal[byte & 7];
                } else {
                    literal += static_cast<char>(byte);
                }
        }
    }
    literal += '"';
    return literal;
}
