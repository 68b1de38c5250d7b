// Colour texts to colours, and colours to the nanovg constructors that the
// emitted code draws with.
#include "widgets/colours.h"

#include "widgets/sizes.h"

// Every entry has alpha 1, and pageColourText relies on that: it writes a name as six digits and
// drops the alpha.
const std::map<std::string, UlvexColor> ulvex_colors = {
    {"வெள்ளை", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"கருப்பு", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"சிவப்பு", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"பச்சை", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"நீலம்", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"மஞ்சள்", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"ஆரஞ்சு", {1.0f, 0.647f, 0.0f, 1.0f}},
    {"ஊதா", {0.5f, 0.0f, 0.5f, 1.0f}},
    {"இளஞ்சிவப்பு", {1.0f, 0.75f, 0.8f, 1.0f}},
    {"சாம்பல்", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"பழுப்பு", {0.65f, 0.16f, 0.16f, 1.0f}},
    {"வானநீலம்", {0.53f, 0.81f, 0.92f, 1.0f}},
    {"தங்கம்", {1.0f, 0.84f, 0.0f, 1.0f}},
    {"வெள்ளி", {0.75f, 0.75f, 0.75f, 1.0f}},
    {"சுண்ணாம்பு", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"கடல்நீலம்", {0.0f, 0.41f, 0.58f, 1.0f}},
};

namespace {

// Returns -1 for a character that is no hexadecimal digit, which both callers test for before
// using the value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads `count` components of one or two hexadecimal digits each from the
// start of `text`. Only digits are taken: no blanks, signs or "0x", so a
// component is always within 0..255.
void readComponents(const std::string& text, int* components, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) {
        // -1 marks a component that has no digit yet, so that a digit 0 still counts as one read.
        int value = -1;
        for (int digits = 0; digits < 2 && at < text.size(); ++digits) {
            const int digit = hexDigit(text[at]);
            // The bad character is not stepped over, so the next component meets it again and ends
            // the reading: "1G2233" gives 1 for the first and leaves the others as they were.
            if (digit < 0) break;
            value = (value < 0 ? 0 : value * 16) + digit;
            ++at;
        }
        if (value < 0) return;
        components[i] = value;
    }
}

// The cast truncates, so 0.5 gives 127.
std::string component255(float value) {
    return std::to_string(static_cast<int>(value * 255.0f));
}

bool isHexColour(const std::string& text) {
    if (text.empty() || text[0] != '#') return false;
    // Counted without the "#"; a four-digit text such as "#abcd" is refused.
    const std::size_t digits = text.size() - 1;
    if (digits != 3 && digits != 6 && digits != 8) return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (hexDigit(text[i]) < 0) return false;
    }
    return true;
}

// The value must lie within 0..1, because both halves of the byte index kDigits: 0.5 is 127, which
// is 7 and 15, so "7f".
std::string hexByte(float value) {
    static const char kDigits[] = "0123456789abcdef";
    const int byte = static_cast<int>(value * 255.0f);
    return {kDigits[byte / 16], kDigits[byte % 16]};
}

}  // namespace

std::string pageColourText(const std::string& text) {
    if (isHexColour(text)) return text;
    auto named = ulvex_colors.find(text);
    if (named == ulvex_colors.end()) return "";
    const UlvexColor& c = named->second;
    return "#" + hexByte(c.r) + hexByte(c.g) + hexByte(c.b);
}

UlvexColor pageCanvasColour(const std::string& checked) {
    // Four characters are "#RGB". Each digit is doubled first, because parseUlvexColor reads no
    // components from three digits and would return black.
    if (checked.size() == 4) {
        const std::string doubled = {'#', checked[1], checked[1], checked[2], checked[2], checked[3], checked[3]};
        return parseUlvexColor(doubled, true);
    }
    return parseUlvexColor(checked, true);
}

UlvexColor parseUlvexColor(std::string text, bool isHex) {
    if (isHex) {
        // Dropped before the length is tested, so "#00FF0080" counts as eight characters and keeps
        // its alpha.
        if (!text.empty() && text[0] == '#') text.erase(0, 1);
        int rgba[4] = {0, 0, 0, 255};
        if (text.size() == 8) {
            readComponents(text, rgba, 4);
        } else if (text.size() > 5) {
            readComponents(text, rgba, 3);
        }
        // Dividing by a float keeps the fraction: "FF8000" gives 1, about 0.502 and 0.
        return UlvexColor{rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
    }
    auto named = ulvex_colors.find(text);
    if (named != ulvex_colors.end()) return named->second;
    return UlvexColor{0.0f, 0.0f, 0.0f, 1.0f};
}

std::string nvgRGBAText(const UlvexColor& c) {
    return "nvgRGBA(" + component255(c.r) + ", " + component255(c.g) + ", " + component255(c.b) + ", " +
           component255(c.a) + ")";
}

// Keeps fractions that nvgRGBAText truncates: a green of 0.647 stays "0.647f" here but becomes 164
// there.
std::string nvgRGBAfText(const UlvexColor& c) {
    return "nvgRGBAf(" + to_fstr(c.r) + ", " + to_fstr(c.g) + ", " + to_fstr(c.b) + ", " +
           to_fstr(c.a) + ")";
}
