// The page blocks of render_frame as text: which page each block is for, the
// background code it writes for a colour, a picture and a video, the title,
// the error for a video that is not there, and colour literals used as
// ordinary values. The browser tests (tests/web/test_pages.py) run them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "generator/generator.h"
#include "parser/ast.h"
#include "translation_fixture.h"

namespace {

// One web app with the given header lines and an empty body.
std::string app(const std::string& name, const std::vector<std::string>& header, const std::string& logic = "") {
    std::string text = "வலைதளம் " + name + " (\n    தலைமை (\n";
    for (const std::string& line : header) text += "        " + line + "\n";
    return text + "    )\n    குமரி ()\n    வரையறை (\n" + logic + "    )\n)\n";
}

const std::string kHeaderLine = "    if (g_currentPage == ";

// The block of the page whose C++ literal is `pageLiteral`, from its opening
// line to its closing brace; "" when there is none.
std::string pageBlock(const std::string& unit, const std::string& pageLiteral) {
    const std::size_t start = unit.find(kHeaderLine + pageLiteral + ") {\n");
    if (start == std::string::npos) return "";
    const std::size_t end = unit.find("\n    }\n", start);
    return unit.substr(start, end + 7 - start);
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A file that exists for the length of a test, named by an absolute path.
// A file in the working folder, named as a program beside it names it: a
// video from outside the program's folder is refused before it is read.
struct TemporaryFile {
    std::filesystem::path path;
    explicit TemporaryFile(const std::string& name) : path("kela-pages-" + std::to_string(::getpid()) + name) {
        std::ofstream(path) << "x";
    }
    ~TemporaryFile() { std::filesystem::remove(path); }
};

TEST(PageBlocks, PageNameComesFromTheHeader) {
    const struct {
        const char* name;
        std::vector<std::string> header;
        const char* literal;
    } cases[] = {
        {"no page word", {"இணைய_தலைப்பு: \"அ\""}, "\"home\""},
        {"a named page", {"பக்கம்: \"கடை\""}, "\"கடை\""},
        {"a page given as a name", {"பக்கம்: முகப்பு"}, "\"home\""},
        // Decoded, as செல்க receives the name, and the same as the start page.
        {"backslashes", {"பக்கம்: \"a\\\\b\\\""}, "\"a\\\\b\\\\\""},
        {"an apostrophe", {"பக்கம்: \"a'b\""}, "\"a'b\""},
    };
    for (const auto& c : cases) {
        const std::string unit = translate(app("அ", c.header));
        EXPECT_NE(pageBlock(unit, c.literal), "") << c.name << "\n" << unit.substr(unit.find("forcedW"));
        EXPECT_NE(unit.find(std::string("std::string g_currentPage = ") + c.literal + ";"), std::string::npos)
            << c.name;
    }
}

TEST(PageBlocks, EveryAppGetsItsBlockInSourceOrder) {
    const std::string unit = translate(app("அ", {"பக்கம்: \"ஒன்று\""}) + app("ஆ", {"பக்கம்: \"இரண்டு\""}) +
                                       app("இ", {"பக்கம்: \"ஒன்று\""}));
    EXPECT_EQ(count(unit, kHeaderLine + "\"ஒன்று\") {"), 2u);
    EXPECT_LT(unit.find(kHeaderLine + "\"ஒன்று\""), unit.find(kHeaderLine + "\"இரண்டு\""));
    EXPECT_LT(unit.find(kHeaderLine + "\"இரண்டு\""), unit.rfind(kHeaderLine + "\"ஒன்று\""));
}

TEST(PageBlocks, ColourIsReadAtGenerationTime) {
    const struct {
        const char* value;
        const char* fill;
    } cases[] = {
        {"\"#FF8000\"", "        nvgFillColor(vg, nvgRGBAf(1.000f, 0.502f, 0.000f, 1.000f));\n"},
        {"\"#00FF0080\"", "        nvgFillColor(vg, nvgRGBAf(0.000f, 1.000f, 0.000f, 0.502f));\n"},
        // Three digits and colour names paint what the style sheet shows.
        {"\"#FFF\"", "        nvgFillColor(vg, nvgRGBAf(1.000f, 1.000f, 1.000f, 1.000f));\n"},
        {"\"#0a8\"", "        nvgFillColor(vg, nvgRGBAf(0.000f, 0.667f, 0.533f, 1.000f));\n"},
        {"\"சிவப்பு\"", "        nvgFillColor(vg, nvgRGBAf(1.000f, 0.000f, 0.000f, 1.000f));\n"},
        {"நிறம்.நீலம்", "        nvgFillColor(vg, nvgRGBAf(0.000f, 0.000f, 1.000f, 1.000f));\n"},
    };
    for (const auto& c : cases) {
        const std::string block = pageBlock(translate(app("அ", {std::string("பின்னணி: ") + c.value})), "\"home\"");
        ASSERT_NE(block, "") << c.value;
        EXPECT_NE(block.find(std::string(c.fill) + "        nvgFill(vg);\n        bgSet = true;\n"), std::string::npos)
            << c.value << "\n" << block;
        EXPECT_EQ(block.find("#FF"), std::string::npos) << "the colour is no text at run time";
    }
}

// The grey is the only fill of a page without background, and it is never
// written unguarded: a background that applied must not be filled over.
TEST(PageBlocks, GreyOnlyWhenNoBackgroundApplied) {
    const std::string grey =
        "        if (!bgSet) {\n"
        "            nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));\n"
        "            nvgFill(vg);\n"
        "        }\n";
    const TemporaryFile video(".mp4");
    const std::vector<std::vector<std::string>> headers = {
        {},
        {"பின்னணி: \"#FF000080\""},
        {"பின்னணிபடம்: \"assets/bg.png\""},
        {"பின்னணிகாணொளி: \"" + video.path.string() + "\""},
    };
    for (const auto& header : headers) {
        const std::string block = pageBlock(translate(app("அ", header)), "\"home\"");
        EXPECT_EQ(count(block, grey), 1u) << block;
        EXPECT_EQ(block.find("nvgFill(vg);", block.find(grey) + grey.size()), std::string::npos) << block;
    }
}

TEST(PageBlocks, BackgroundsInOrderColourPictureVideoGrey) {
    const TemporaryFile video(".mp4");
    const std::string block = pageBlock(
        translate(app("அ", {"பின்னணிகாணொளி: \"" + video.path.string() + "\"", "பின்னணிபடம்: \"assets/bg.png\"",
                            "பின்னணி: \"#FF8000\"", "இணைய_தலைப்பு: \"தலைப்பு\""})),
        "\"home\"");
    const std::size_t colour = block.find("nvgRGBAf(1.000f, 0.502f, 0.000f, 1.000f)");
    const std::size_t picture = block.find("bgImgHandle = nvgCreateImage(vg, bgPath.c_str(), 0);");
    const std::size_t video_ = block.find("FS.readFile(UTF8ToString($0))");
    const std::size_t transparent = block.find("nvgFillColor(vg, nvgRGBA(0, 0, 0, 0));\n        bgSet = true;");
    const std::size_t grey = block.find("if (!bgSet) {");
    const std::size_t title = block.find(
        "ulvex_set_title(fn_any_to_string(fn_box_literal(u8\"தலைப்பு\")));");
    ASSERT_NE(colour, std::string::npos) << block;
    EXPECT_LT(colour, picture);
    EXPECT_LT(picture, video_);
    EXPECT_LT(video_, transparent);
    EXPECT_LT(transparent, grey);
    EXPECT_LT(grey, title);
    EXPECT_NE(title, std::string::npos) << block;
}

TEST(PageBlocks, PictureIsLoadedOnceAndUsedOnlyWhenLoaded) {
    const std::string block = pageBlock(translate(app("அ", {"பின்னணிபடம்: \"assets/bg.png\""})), "\"home\"");
    EXPECT_NE(block.find("        static int bgImgHandle = -1;\n"
                         "        if (bgImgHandle == -1) {\n"
                         "            std::string bgPath = fn_any_to_string(fn_box_literal(u8\"assets/bg.png\"));\n"
                         "            bgImgHandle = nvgCreateImage(vg, bgPath.c_str(), 0);\n"
                         "        }\n"
                         "        if (bgImgHandle > 0) {\n"),
              std::string::npos)
        << block;
    EXPECT_NE(block.find("nvgImagePattern(vg, 0, 0, winWidth, winHeight, 0.0f, bgImgHandle, 1.0f)"), std::string::npos);
}

// Each page with a video has a number of its own, under which its object URL
// is kept; the element shows the current page's.
TEST(PageBlocks, EachVideoPageHasItsOwnNumber) {
    const TemporaryFile one(".a.mp4");
    const TemporaryFile two(".b.mp4");
    const std::string unit = translate(app("அ", {"பக்கம்: \"ஒன்று\"", "பின்னணிகாணொளி: \"" + one.path.string() + "\""}) +
                                       app("ஆ", {"பக்கம்: \"இரண்டு\"", "பின்னணிகாணொளி: \"" + two.path.string() + "\""}));
    const std::string first = pageBlock(unit, "\"ஒன்று\"");
    const std::string second = pageBlock(unit, "\"இரண்டு\"");
    EXPECT_NE(first.find("static bool videoInit_1 = false;"), std::string::npos) << first;
    EXPECT_NE(first.find("}, vPath.c_str(), 1);"), std::string::npos);
    EXPECT_NE(first.find("window.ulvexVideoShown = $0;"), std::string::npos);
    EXPECT_NE(second.find("static bool videoInit_2 = false;"), std::string::npos) << second;
    EXPECT_NE(second.find("}, vPath.c_str(), 2);"), std::string::npos);
    EXPECT_NE(first.find(one.path.string()), std::string::npos);
    EXPECT_NE(second.find(two.path.string()), std::string::npos);
}

TEST(PageBlocks, VideoThatCannotBeOpenedIsReported) {
    const std::string folder = "kela-pages-" + std::to_string(::getpid()) + ".folder.mp4";
    std::filesystem::create_directory(folder);
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing", "இல்லாத_காணொளி.mp4"},
        {"a folder", folder},
    };
    for (const auto& c : cases) {
        const std::string source = "அச்சிடு 1\n\n" + app("அ", {"இணைய_தலைப்பு: \"அ\"", "பின்னணிகாணொளி: \"" + c.path + "\""});
        const BoxReport box = translationBox(source);
        ASSERT_TRUE(box.found) << c.name;
        EXPECT_EQ(box.code, "கெல-254") << c.name;
        EXPECT_EQ(box.line, 6) << c.name;
        EXPECT_NE(box.title.find("ஊடகப் பிழை: காணொளியின் முகவரி சரியாக இல்லை (" + c.path + ")"), std::string::npos)
            << c.name << "\n" << box.title;
    }
    std::filesystem::remove(folder);
}

TEST(PageBlocks, TitleOnlyWhenGiven) {
    const std::string without = pageBlock(translate(app("அ", {"பின்னணி: \"#FF8000\""})), "\"home\"");
    EXPECT_EQ(without.find("\"title\""), std::string::npos);
}

// A text beginning with "#" is a colour literal to the parser; as a value it
// is its text, in console and web programs alike.
TEST(PageBlocks, ColourLiteralAsValueIsText) {
    const std::string lines = "அச்சிடு \"#1 பரிசு\"\nகுறி = \"#FF0000\"\nஅச்சிடு குறி\n";
    const std::string expected = "#1 பரிசு\n#FF0000\n";
    const ProgramRun console = runTranslated(lines);
    EXPECT_EQ(console.status, 0);
    EXPECT_EQ(console.out, expected);

    std::string logic;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = lines.find('\n', at);
        logic += "        " + lines.substr(at, end + 1 - at);
        at = end + 1;
    }
    const ProgramRun web = runTranslated(app("அ", {"இணைய_தலைப்பு: \"அ\""}, logic));
    EXPECT_EQ(web.status, 0);
    EXPECT_EQ(web.out.substr(0, expected.size()), expected) << web.out;
}

// ---------------------------------------------------------------- widgets as statements

std::unique_ptr<WidgetNode> widget(const std::string& kind, const char* text = nullptr) {
    PropertyMap properties;
    if (text != nullptr) properties["உரை"] = std::make_unique<StringLiteral>(text);
    return std::make_unique<WidgetNode>(kind, std::move(properties), StatementList());
}

TEST(PageWidgets, StatementWidgetsDrawTextAtAFixedPlace) {
    const Program program;
    Generator generator(program, {}, {}, {}, "", "x.உல்வெ");
    const std::string drawn =
        "#ifdef __EMSCRIPTEN__\n"
        "    drawFixedText(50, 50, fn_any_to_string(fn_box_literal(u8\"வணக்கம்\")).c_str(), \"black\", 20.0, "
        "\"left\");\n"
        "#endif\n";
    const std::string empty =
        "#ifdef __EMSCRIPTEN__\n"
        "    drawFixedText(50, 50, \"\", \"black\", 20.0, \"left\");\n"
        "#endif\n";

    StatementList children;
    children.push_back(widget("உரை", "வணக்கம்"));
    children.push_back(widget("பொத்தான்", "அழுத்து"));
    children.push_back(widget("படம்"));
    auto column = std::make_unique<WidgetNode>("நெடுவரிசை", PropertyMap(), std::move(children));

    const struct {
        const char* name;
        std::unique_ptr<WidgetNode> node;
        std::string written;
    } cases[] = {
        {"text", widget("உரை", "வணக்கம்"), drawn},
        {"text without a text", widget("உரை"), empty},
        {"button", widget("பொத்தான்", "அழுத்து"), ""},
        {"other kinds", widget("படம்"), ""},
        {"column: its children", std::move(column), drawn},
    };
    for (const auto& c : cases) {
        const std::size_t before = generator.written().size();
        generator.widgetContext().writeStatement(c.node.get());
        EXPECT_EQ(generator.written().substr(before), c.written) << c.name;
    }
}

}  // namespace

namespace {

// One web app with one head line (line 3) and one body text (from line 6).
std::string headAndBody(const std::string& head, const std::string& body) {
    return "வலைதளம் அ (\n    தலைமை (\n        " + head + "\n    )\n    குமரி (\n        " + body +
           "\n    )\n    வரையறை ()\n)\n";
}

// The head's colour is written into the page's style sheet: anything but a
// colour is refused at its line, before it could restyle or hide the page.
TEST(PageBlocks, HeadBackgroundIsAColourOrRefused) {
    for (const char* value : {"\"#abc\"", "\"#A0b1C2\"", "\"#A0B1C2D3\"", "\"சிவப்பு\"", "நிறம்.நீலம்"}) {
        EXPECT_FALSE(translationBox(headAndBody(std::string("பின்னணி: ") + value, "உரை(\"அ\")")).found) << value;
    }
    for (const char* value : {"\"#FFFFFF;} body{display:none} /*\"", "\"#12345\"", "\"#GGG\"", "\"red\"", "\"\"",
                              "\"#FFF \"", "நிறம்.இல்லாதது"}) {
        const BoxReport box = translationBox(headAndBody(std::string("பின்னணி: ") + value, "உரை(\"அ\")"));
        ASSERT_TRUE(box.found) << value;
        EXPECT_EQ(box.code, "கெல-362") << value;
        EXPECT_EQ(box.line, 3) << value;
    }
}

// em++ cannot carry a file from outside the program's folder; the path is
// refused at the line that names it, before the build.
TEST(PageBlocks, FilesOutsideTheProgramFolderAreRefusedAtTheirLine) {
    const struct {
        const char* name;
        const char* head;
        const char* body;
        int line;
        const char* path;
    } cases[] = {
        {"picture", "இணைய_தலைப்பு: \"அ\"", "படம்(பாதை: \"../../x.png\")", 6, "../../x.png"},
        {"absolute picture in a column", "இணைய_தலைப்பு: \"அ\"",
         "நெடுவரிசை(\n            உரை(\"அ\")\n            படம்(பாதை: \"/tmp/x.png\"))", 8, "/tmp/x.png"},
        {"widget icon", "இணைய_தலைப்பு: \"அ\"", "பொத்தான்(\"அ\", சின்னம்: \"../i.png\")", 6, "../i.png"},
        {"font", "இணைய_தலைப்பு: \"அ\"", "உரை(\"அ\", உரைபாணி(எழுத்துரு: \"../f.ttf\"))", 6, "../f.ttf"},
        {"head icon", "சின்னம்: \"../i.png\"", "உரை(\"அ\")", 3, "../i.png"},
        {"head background picture", "பின்னணிபடம்: \"a/../../b.png\"", "உரை(\"அ\")", 3, "a/../../b.png"},
        {"head background video", "பின்னணிகாணொளி: \"/tmp/v.mp4\"", "உரை(\"அ\")", 3, "/tmp/v.mp4"},
    };
    for (const auto& c : cases) {
        const BoxReport box = translationBox(headAndBody(c.head, c.body));
        ASSERT_TRUE(box.found) << c.name;
        EXPECT_EQ(box.code, "கெல-342") << c.name;
        EXPECT_EQ(box.line, c.line) << c.name;
        EXPECT_NE(box.title.find(std::string("(") + c.path + ")"), std::string::npos) << c.name << "\n" << box.title;
    }
    for (const char* path : {"a/../x.png", "./x.png", "assets/x.png", "இல்லாதது.png"}) {
        const std::string body = std::string("படம்(பாதை: \"") + path + "\")";
        EXPECT_FALSE(translationBox(headAndBody("இணைய_தலைப்பு: \"அ\"", body)).found) << path;
    }
}

}  // namespace
