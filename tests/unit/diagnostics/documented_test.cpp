// The error catalogue's page in docs/ documents every code the tool can give:
// a new code without its section there fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "error_codes.h"

namespace {

std::string readErrorsPage() {
    std::ifstream in(std::string(KELA_SOURCE_DIR) + "/docs/errors.md", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A title may end in a space; the page quotes it in a code span without it.
std::string withoutTrailingSpace(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

TEST(ErrorsPage, HasASectionWithTheTitleOfEveryCode) {
    const std::string page = readErrorsPage();
    ASSERT_FALSE(page.empty()) << "docs/errors.md is missing";
    for (const auto& [code, entry] : பிழை_அகராதி) {
        const std::string heading = "\n### " + code + "\n";
        const std::size_t at = page.find(heading);
        ASSERT_NE(at, std::string::npos) << code << " has no section";
        const std::size_t next = page.find("\n### ", at + heading.size());
        const std::string section = page.substr(at, next == std::string::npos ? std::string::npos : next - at);
        EXPECT_NE(section.find("`" + withoutTrailingSpace(entry.விளக்கம்) + "`"), std::string::npos)
            << code << ": its section does not quote the title " << entry.விளக்கம்;
    }
}

}  // namespace
