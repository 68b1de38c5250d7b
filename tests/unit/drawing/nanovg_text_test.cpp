/*
 * Checks font registration, the font string built for a draw, text measuring and the row breaking
 * of text boxes. Fonts come from small files or byte arrays that hold little more than a
 * signature, and get ids that in turn name the families in the recorded font string. Widths come
 * from a fixed native measure per code point, so expected positions are exact sums and need no
 * real font. Results are read from the return values and from the recorded texts.
 */
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "nanovg_support.h"

namespace {

namespace fs = std::filesystem;

class NanovgText : public NanovgTest {
protected:
    // The process id keeps test programs running at the same time out of each other's files.
    // googletest builds a new fixture per test, and the destructor removes the directory with all
    // it holds.
    NanovgText() : dir(fs::temp_directory_path() / ("nanovg_text_test_" + std::to_string(getpid()))) {
        fs::create_directories(dir);
    }
    ~NanovgText() override { fs::remove_all(dir); }

    // The temporary stream is closed at the end of its statement, so the bytes are on disk before
    // the path is returned. Binary mode keeps the line endings in the PNG signature as written.
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path dir;
};

TEST_F(NanovgText, FontsAreAcceptedBySignatureAndNumberedFromZero) {
    // The first signature starts with a zero byte, so its length is given; built from the bare
    // literal it would be an empty string.
    const std::string signatures[] = {std::string("\0\1\0\0", 4), "true", "OTTO", "ttcf", "wOFF", "wOF2"};
    int expected = 0;
    for (const std::string& magic : signatures) {
        std::string path = write("f" + std::to_string(expected) + ".bin", magic + std::string(60, '\0'));
        EXPECT_EQ(nvgCreateFont(vg, ("font" + std::to_string(expected)).c_str(), path.c_str()), expected) << magic;
        ++expected;
    }
    // Refused files return -1 and use up no id: an unknown signature, a missing file and an empty
    // one all leave the font count at six.
    EXPECT_EQ(nvgCreateFont(vg, "text", write("notes.ttf", "hello there").c_str()), -1);
    EXPECT_EQ(nvgCreateFont(vg, "png", write("image.ttf", "\x89PNG\r\n\x1a\n").c_str()), -1);
    EXPECT_EQ(nvgCreateFont(vg, "missing", (dir / "missing.ttf").c_str()), -1);
    EXPECT_EQ(nvgCreateFont(vg, "empty", write("empty.ttf", "").c_str()), -1);
    EXPECT_EQ(nvgFindFont(vg, "font3"), 3);
    EXPECT_EQ(nvgFindFont(vg, "text"), -1);
    EXPECT_EQ(nvgFindFont(vg, nullptr), -1);
    EXPECT_EQ(recording().fonts.size(), 6u);
}

// The canvas knows a font by a family built from its id, never from the
// caller's name, which may hold anything.
TEST_F(NanovgText, TheFamilyComesFromTheIdAlone) {
    unsigned char bytes[] = {'O', 'T', 'T', 'O', 0, 0};
    // Quotes, a semicolon and a size that would change the meaning of a CSS font string if the
    // name were copied into it.
    const char* name = "a\"b'c; font: 99px x";
    ASSERT_EQ(nvgCreateFontMem(vg, "first", bytes, sizeof(bytes), 0), 0);
    ASSERT_EQ(nvgCreateFontMem(vg, name, bytes, sizeof(bytes), 0), 1);
    EXPECT_EQ(recording().fonts.at(1), "nvgfont1");
    nvgFontFace(vg, name);
    nvgFontSize(vg, 20);
    nvgText(vg, 0, 0, "x", nullptr);
    EXPECT_EQ(lastText().style.font, "20px nvgfont1, sans-serif");
}

TEST_F(NanovgText, WithoutAKnownFaceTextFallsBackToSansSerif) {
    nvgText(vg, 0, 0, "no fonts yet", nullptr);
    EXPECT_EQ(lastText().style.font, "16px sans-serif");
    unsigned char bytes[] = {'t', 'r', 'u', 'e', 0};
    nvgCreateFontMem(vg, "only", bytes, sizeof(bytes), 0);
    // An unknown name selects no face at all; it neither keeps the earlier one nor picks font 0,
    // though one is now registered.
    nvgFontFace(vg, "unknown");
    nvgText(vg, 0, 0, "x", nullptr);
    EXPECT_EQ(lastText().style.font, "16px sans-serif");
}

TEST_F(NanovgText, FallbackFontsFollowTheFaceInTheFamilyList) {
    unsigned char bytes[] = {'w', 'O', 'F', 'F', 0};
    // The ids follow the loop: main 0, emoji 1, tamil 2. The fallbacks are then added as 2 and 1,
    // and the family list keeps that order, not the order of the ids.
    for (const char* name : {"main", "emoji", "tamil"}) nvgCreateFontMem(vg, name, bytes, sizeof(bytes), 0);
    EXPECT_EQ(nvgAddFallbackFont(vg, "main", "tamil"), 1);
    EXPECT_EQ(nvgAddFallbackFontId(vg, 0, 1), 1);
    EXPECT_EQ(nvgAddFallbackFontId(vg, 0, 7), 0);
    EXPECT_EQ(nvgAddFallbackFont(vg, "main", "nothing"), 0);
    nvgFontFace(vg, "main");
    nvgText(vg, 0, 0, "x", nullptr);
    EXPECT_EQ(lastText().style.font, "16px nvgfont0, nvgfont2, nvgfont1, sans-serif");
    // Clears the fallbacks only; the face itself stays selected and registered.
    nvgResetFallbackFonts(vg, "main");
    nvgText(vg, 0, 0, "x", nullptr);
    EXPECT_EQ(lastText().style.font, "16px nvgfont0, sans-serif");
}

TEST_F(NanovgText, FontMemoryHandedOverIsFreed) {
    auto* data = static_cast<unsigned char*>(std::malloc(8));
    std::memcpy(data, "ttcf\0\0\0\0", 8);
    EXPECT_EQ(nvgCreateFontMem(vg, "owned", data, 8, 1), 0);  // a leak checker would see it otherwise
    // The last argument of 1 gives the block away even when the font is refused, so the test must
    // not free it after the -1.
    auto* junk = static_cast<unsigned char*>(std::malloc(8));
    std::memset(junk, 'x', 8);
    EXPECT_EQ(nvgCreateFontMem(vg, "junk", junk, 8, 1), -1);
}

// The four edges are in the order nvgTextBounds fills its array: left, top, right, bottom.
struct AlignCase {
    int align;
    float returned;  // nvgText's result for x = 100
    float left, top, right, bottom;
};

// Natively, a code point is 0.55 of the size wide, and the font's box spans
// the size: 0.8 of it above the baseline.
TEST_F(NanovgText, AdvanceAndBoundsFollowTheAlignment) {
    nvgFontSize(vg, 20);  // 11 per code point, box 16 up and 4 down from the baseline
    const AlignCase cases[] = {
        {NVG_ALIGN_LEFT | NVG_ALIGN_BASELINE, 155, 100, 34, 155, 54},
        {NVG_ALIGN_CENTER | NVG_ALIGN_BASELINE, 127.5f, 72.5f, 34, 127.5f, 54},
        {NVG_ALIGN_RIGHT | NVG_ALIGN_TOP, 100, 45, 50, 100, 70},
        {NVG_ALIGN_LEFT | NVG_ALIGN_MIDDLE, 155, 100, 40, 155, 60},
        {NVG_ALIGN_LEFT | NVG_ALIGN_BOTTOM, 155, 100, 30, 155, 50},
    };
    // "hello" is 5 x 11 = 55 wide. Centred on 100 it runs from 72.5 to 127.5, and nvgText returns
    // that right edge, while nvgTextBounds returns the advance of 55 whatever the alignment.
    // Vertically, the 20 high box starts at y = 50 for top, is centred on it for middle and ends
    // at it for bottom.
    for (const AlignCase& c : cases) {
        nvgTextAlign(vg, c.align);
        EXPECT_FLOAT_EQ(nvgText(vg, 100, 50, "hello", nullptr), c.returned) << c.align;
        float b[4];
        EXPECT_FLOAT_EQ(nvgTextBounds(vg, 100, 50, "hello", nullptr, b), 55) << c.align;
        EXPECT_FLOAT_EQ(b[0], c.left) << c.align;
        EXPECT_FLOAT_EQ(b[1], c.top) << c.align;
        EXPECT_FLOAT_EQ(b[2], c.right) << c.align;
        EXPECT_FLOAT_EQ(b[3], c.bottom) << c.align;
        EXPECT_EQ(lastText().style.align, c.align);
    }
}

TEST_F(NanovgText, LengthsCountCodePointsAndStopAtEnd) {
    nvgFontSize(vg, 10);
    const char* tamil = "தமிழ்";  // five code points in fifteen bytes
    EXPECT_FLOAT_EQ(nvgTextBounds(vg, 0, 0, tamil, nullptr, nullptr), 5 * 5.5f);
    const char* words = "one two three";
    // The end pointer is exclusive: three code points are drawn. With end equal to start, as
    // below, nvgText returns the x it was given.
    EXPECT_FLOAT_EQ(nvgText(vg, 0, 0, words, words + 3), 3 * 5.5f);
    EXPECT_EQ(lastText().text, "one");
    EXPECT_FLOAT_EQ(nvgText(vg, 7, 0, words, words), 7);  // nothing to draw
    // Spacing is added after the last code point too: 2 x (5.5 + 2) = 15.
    nvgTextLetterSpacing(vg, 2);
    EXPECT_FLOAT_EQ(nvgTextBounds(vg, 0, 0, "ab", nullptr, nullptr), 2 * 7.5f);
}

TEST_F(NanovgText, TextIsDrawnWithTheFillColourAlphaAndTransform) {
    nvgFillColor(vg, nvgRGBAf(1, 0, 0, 0.5f));
    nvgGlobalAlpha(vg, 0.5f);
    nvgTranslate(vg, 10, 20);
    nvgText(vg, 1, 2, "x", nullptr);
    const nvg::RecordedText& t = lastText();
    EXPECT_FLOAT_EQ(t.color.r, 1);
    EXPECT_FLOAT_EQ(t.color.a, 0.25f);
    // The position is recorded as given and the transform beside it, so text is not moved point by
    // point as paths are.
    EXPECT_FLOAT_EQ(t.xform[4], 10);
    EXPECT_FLOAT_EQ(t.xform[5], 20);
    EXPECT_FLOAT_EQ(t.x, 1);
    EXPECT_FLOAT_EQ(t.y, 2);
}

TEST_F(NanovgText, MetricsComeFromTheFontBox) {
    nvgFontSize(vg, 10);
    float ascender = 0, descender = 0, lineHeight = 0;
    nvgTextMetrics(vg, &ascender, &descender, &lineHeight);
    EXPECT_FLOAT_EQ(ascender, 8);
    // Negative because it is measured upwards from the baseline; the line height is the distance
    // between the two, 8 + 2.
    EXPECT_FLOAT_EQ(descender, -2);
    EXPECT_FLOAT_EQ(lineHeight, 10);
}

// With a size of 10 a code point is 5.5 wide: 40 holds seven of them.
TEST_F(NanovgText, TextBoxBreaksRowsAtSpacesAndAlignsThemInTheBox) {
    nvgFontSize(vg, 10);
    nvgTextLineHeight(vg, 1.5f);
    nvgTextAlign(vg, NVG_ALIGN_RIGHT | NVG_ALIGN_TOP);
    // "ab cd ef" would need 44, so the row breaks at the space, which is dropped. The long word
    // has no space and is cut after seven. Right aligned in 100 to 140, "ab cd" is 27.5 wide and
    // starts at 112.5. Rows are 10 x 1.5 = 15 apart.
    nvgTextBox(vg, 100, 50, 40, "ab cd ef\nlongerthanarow x", nullptr);
    struct Row {
        std::string text;
        float x, y;
    } rows[] = {
        {"ab cd", 112.5f, 50}, {"ef", 129, 65}, {"longert", 101.5f, 80}, {"hanarow", 101.5f, 95}, {"x", 134.5f, 110},
    };
    const auto& texts = recording().texts;
    ASSERT_EQ(texts.size(), std::size(rows));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, rows[i].text);
        EXPECT_FLOAT_EQ(texts[i].x, rows[i].x) << rows[i].text;
        EXPECT_FLOAT_EQ(texts[i].y, rows[i].y) << rows[i].text;
        // The horizontal alignment is already worked into x, so rows are drawn left aligned; the
        // vertical part is passed on.
        EXPECT_EQ(texts[i].style.align, NVG_ALIGN_LEFT | NVG_ALIGN_TOP);
    }
    nvgText(vg, 0, 0, "after", nullptr);
    EXPECT_EQ(lastText().style.align, NVG_ALIGN_RIGHT | NVG_ALIGN_TOP);  // the box's own align is kept
}

}  // namespace
