/*
 * Checks how a built web page is put together from a template and a set of values. Pages are
 * compared whole in a table of small templates, then by fragments for the tool's real template.
 * The live-reload script, the base64 encoder and the icon's data URL, whose results go into such a
 * page, are tested on their own. The tests share only constants and a value builder, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "driver/web_page.h"

namespace fs = std::filesystem;

namespace {

// The placeholders exactly as a template spells them, inner spaces included.
const std::string T = "{{{ இணைய_தலைப்பு }}}";
const std::string I = "{{{ சின்னம் }}}";
const std::string B = "{{{ பின்னணி_நிறம் }}}";
const std::string S = "{{{ SCRIPT }}}";

// The icon is already a data URL here, so filling a template reads no file. With version 0 the
// expected pages carry the script tag but no live-reload script.
PageValues values(const std::string& title, const std::string& background, int version = 0) {
    PageValues v;
    v.title = title;
    v.icon = "data:image/png;base64,QQ==";
    v.background = background;
    v.liveReloadVersion = version;
    return v;
}

struct FillCase {
    const char* name;
    std::string templateText;
    PageValues values;
    std::string page;
};

TEST(FillTemplate, ReplacesEachPlaceholderAsOftenAsItShould) {
    // Expected pages reuse the tag and the script generator, so the table checks where they land
    // and not what they say.
    const std::string tag = kScriptTag;
    const std::string reload = liveReloadScript(2);
    // In the case of values that hold placeholders, the template has no script placeholder of its
    // own. The one inside the title must stay as text, and the script must go before the
    // template's own closing body tag, not the escaped one from the background.
    const FillCase cases[] = {
        {"no placeholder, no body", "<p>x</p>", values("அ", "#000"), "<p>x</p>"},
        {"no placeholder, with body", "<body></body>", values("அ", "#000", 2),
         "<body>" + tag + "\n" + reload + "</body>"},
        {"each once", T + I + B + S + "</body>", values("அ", "red", 2),
         "அdata:image/png;base64,QQ==red" + tag + reload + "</body>"},
        {"title and icon twice: the first only", T + T + I + I, values("அ", "red"),
         "அ" + T + "data:image/png;base64,QQ==" + I},
        {"background three times: all", B + "," + B + "," + B, values("", "#123456"), "#123456,#123456,#123456"},
        {"script twice: the first only, nothing before the body", S + S + "</body>", values("", ""),
         tag + S + "</body>"},
        {"defaults for empty values", T + "|" + B, values("", ""), kDefaultTitle + "|" + kDefaultBackground},
        {"escaped title and background", T + "|" + B, values("<b>&\"'", "red;</style>"),
         "&lt;b&gt;&amp;&quot;&#39;|red;&lt;/style&gt;"},
        {"the script before the first of two bodies", "</body></body>", values("", "", 7),
         tag + "\n" + liveReloadScript(7) + "</body></body>"},
        // A value is never searched again for placeholders or the body's end.
        {"inserted values are not searched", T + B + "</body>", values(B + S, "</body>" + T, 3),
         escapeHtml(B + S) + escapeHtml("</body>" + T) + tag + "\n" + liveReloadScript(3) + "</body>"},
        {"a background inside the background's value", B + B, values("", B), B + B},
    };
    for (const FillCase& c : cases) EXPECT_EQ(fillTemplate(c.templateText, c.values), c.page) << c.name;
}

TEST(FillTemplate, TheTemplateOfTheToolFolderGetsEveryValue) {
    std::ifstream file(KELA_SOURCE_DIR "/src/driver/template.html");
    // The extra parentheses keep this from being parsed as a function declaration. A file that did
    // not open gives an empty string, which the next line catches.
    std::string templateText((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(templateText.empty());
    std::string page = fillTemplate(templateText, values("சோதனை", "#abcdef", 2));
    EXPECT_EQ(page.find("{{{"), std::string::npos);
    EXPECT_NE(page.find("<title>சோதனை</title>"), std::string::npos);
    EXPECT_NE(page.find("background: #abcdef;"), std::string::npos);
    EXPECT_NE(page.find(kScriptTag), std::string::npos);
    EXPECT_LT(page.find(kScriptTag), page.find("var version = 2;"));
    // If the version line were missing, find would return npos and this comparison would fail.
    EXPECT_LT(page.find("var version = 2;"), page.find("</body>"));
}

TEST(LiveReloadScript, PollsTheVersionAndReloadsOnAHigherOne) {
    std::string script = liveReloadScript(12);
    EXPECT_EQ(script.rfind("\n        <script>", 0), 0u);
    // The tail is a newline and twelve spaces, 13 characters; the size test keeps substr from
    // starting out of range.
    EXPECT_TRUE(script.size() > 13 && script.substr(script.size() - 13) == "\n            ");
    // The comparison is strict: a page built as version 12 stays put while the server answers 12
    // and reloads at 13.
    for (const char* part : {"var version = 12;", "fetch('/version'", "parseInt(text, 10) > version",
                             "location.reload()", "}, 500);", ".catch("})
        EXPECT_NE(script.find(part), std::string::npos) << part;
}

TEST(Base64, EncodesTheStandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& v : vectors)
        EXPECT_EQ(base64_encode_logo(std::vector<unsigned char>(v.first.begin(), v.first.end())), v.second);
    // The 24 bits split into 62, 63, 62, 63, the two symbols outside letters and digits; bytes
    // above 0x7f would also expose sign extension.
    EXPECT_EQ(base64_encode_logo({0xfb, 0xff, 0xbf}), "+/+/");
    EXPECT_EQ(base64_encode_logo({0x00, 0x00}), "AAA=");
}

TEST(IconValue, IsADataUrlOfAReadableFileElseTheDefault) {
    fs::path dir = fs::path(testing::TempDir()) / ("icons-" + std::to_string(getpid()));
    // Creates the scratch folder too, along with a directory that has a picture's name.
    fs::create_directories(dir / "folder.png");
    const std::pair<const char*, const char*> types[] = {
        {"logo.svg", "image/svg+xml"}, {"logo.jpg", "image/jpeg"}, {"logo.jpeg", "image/jpeg"},
        {"logo.png", "image/png"},     {"logo.ico", "image/png"},  {"LOGO.SVG", "image/png"},
    };
    // The ending is matched by case, and one not recognised falls back to PNG, as .ico and .SVG
    // show.
    for (const auto& type : types) {
        std::ofstream(dir / type.first) << "foo";
        EXPECT_EQ(iconValue((dir / type.first).string()), std::string("data:") + type.second + ";base64,Zm9v");
    }
    EXPECT_EQ(iconValue(""), kDefaultIcon);
    EXPECT_EQ(iconValue((dir / "missing.png").string()), kDefaultIcon);
    EXPECT_EQ(iconValue((dir / "folder.png").string()), kDefaultIcon);
    fs::remove_all(dir);
}

}  // namespace
