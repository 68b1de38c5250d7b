#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "preview/http.h"
#include "preview/routes.h"

namespace {

using namespace std::string_literals;

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(GetMimeType, ChoosesByTheEndingWithCaseKept) {
    const TextCase cases[] = {
        {"./index.html", "text/html; charset=utf-8"},
        {"out/index.js", "application/javascript"},
        {"out/index.wasm", "application/wasm"},
        {"./style.css", "text/css"},
        {"./a.png", "image/png"},
        {"./a.jpg", "image/jpeg"},
        {"./a.jpeg", "image/jpeg"},
        {"./a.svg", "image/svg+xml"},
        {"./data.json", "application/json"},  // ends in "on", not ".js"
        {"./a.gif", "image/gif"},
        {"./a.mp4", "video/mp4"},
        {"./assets/எழுத்து.ttf", "font/ttf"},
        {"./a.woff", "font/woff"},
        {"./a.woff2", "font/woff2"},
        {"./PICTURE.PNG", "application/octet-stream"},
        {"out/index.data", "application/octet-stream"},
        {"./a.png?v=2", "application/octet-stream"},  // the query string is part of the path
        {"./notes.txt", "application/octet-stream"},
        {"", "application/octet-stream"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(getMimeType(c.input), c.expected) << c.input;
}

TEST(UrlDecode, DecodesEscapesAndPlusAndKeepsWhatIsNoEscape) {
    const TextCase cases[] = {
        {"/a%20b.txt", "/a b.txt"},
        {"/a+b.txt", "/a b.txt"},
        {"%41%62", "Ab"},
        {"%E0%AE%A4", "த"},
        {"%2e%2e%2F", "../"},
        {"/%zz", "/%zz"},  // no number: "%" stays and "zz" is read as it is
        {"%z+", "%z "},    // ... including a "+" among the two
        {"%%41", "%A"},    // ... including a "%" that starts an escape
        {"/%", "/%"},      // too near the end
        {"/%4", "/%4"},
        {"%2z", "\x02"},  // a number stops at its first non-digit; both characters are used
        {"% 5", "\x05"},  // a blank in front is taken
        {"%-1", "\xff"},  // so is a sign; the low byte counts
        {"%00", "\0"s},
        {"/plain/path", "/plain/path"},
        {"", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(urlDecode(c.input), c.expected) << c.input;
}

struct TargetCase {
    std::string request;
    std::optional<std::string> target;
};

TEST(RequestTarget, IsTheTextBetweenTheFirstTwoBlanks) {
    const TargetCase cases[] = {
        {"GET /index.html HTTP/1.1\r\nHost: x\r\n\r\n", "/index.html"},
        {"POST /version HTTP/1.0\r\n\r\n", "/version"},  // the method is not looked at
        {"BREW /?a=1&b=2 HTTP/1.1", "/?a=1&b=2"},
        {"GET /a%20b c HTTP/1.1", "/a%20b"},
        {"GET  /x HTTP/1.1", ""},  // two blanks together: an empty path
        {" /x ", "/x"},
        {"GET /x\r\nHost: a b", "/x\r\nHost:"},  // the blanks may lie beyond the first line
        {"GET /x", std::nullopt},
        {"GET\r\n\r\n", std::nullopt},
        {"NOBLANKS", std::nullopt},
        {"", std::nullopt},
    };
    for (const TargetCase& c : cases) EXPECT_EQ(requestTarget(c.request), c.target) << c.request;
}

struct HostCase {
    std::string request;
    bool here;
};

TEST(IsAddressedHere, TakesOneHostHeaderNamingTheLoopbackOrLocalhostWithThePort) {
    const HostCase cases[] = {
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:4321\r\n\r\n", true},
        {"GET / HTTP/1.1\r\nhOST:localhost:4321\r\n\r\n", true},  // names in any case, blanks optional
        {"GET / HTTP/1.1\r\nHost: LocalHost:4321 \t\r\n\r\n", true},
        {"GET / HTTP/1.1\nAccept: */*\nHost: 127.0.0.1:4321\n\n", true},  // bare line feeds
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:4321\r\n", true},  // the end of the headers not yet read
        {"GET / HTTP/1.1\r\nHost: rebound.example:4321\r\n\r\n", false},  // another site's name
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:6931\r\n\r\n", false},  // another port
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: localhost:43210\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:4321.evil\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: [::1]:4321\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost : 127.0.0.1:4321\r\n\r\n", false},  // not the Host header
        {"GET / HTTP/1.1\r\nX-Host: 127.0.0.1:4321\r\n\r\n", false},
        {"GET / HTTP/1.1\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:4321\r\nHost: evil.example:4321\r\n\r\n", false},  // two
        {"GET / HTTP/1.1\r\n\r\nHost: 127.0.0.1:4321\r\n", false},  // in the body
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:4321", false},  // a line cut off may go on
        {"Host: 127.0.0.1:4321\r\n\r\n", false},  // the request line is no header
        {"", false},
    };
    for (const HostCase& c : cases) EXPECT_EQ(isAddressedHere(c.request, 4321), c.here) << c.request;
}

struct RouteCase {
    std::string path;
    Resource resource;
    std::string file;
};

TEST(RouteRequest, NamesTheResourceOfAWholePath) {
    const RouteCase cases[] = {
        {"/version", Resource::Version, ""},
        {"/", Resource::Page, ""},
        {"/index.html", Resource::Page, ""},
        {"/index.js", Resource::BuildOutput, "/tmp/out/index.js"},
        {"/index.wasm", Resource::BuildOutput, "/tmp/out/index.wasm"},
        {"/index.data", Resource::BuildOutput, "/tmp/out/index.data"},
        {"/assets/எழுத்து.ttf", Resource::WorkingFile, "./assets/எழுத்து.ttf"},
        {"/sub/index.js", Resource::WorkingFile, "./sub/index.js"},
        {"/?reload", Resource::WorkingFile, "./?reload"},
        {"/version?x=1", Resource::WorkingFile, "./version?x=1"},
        {"//x", Resource::WorkingFile, ".//x"},
        {"/..hidden", Resource::Nothing, ""},  // hidden, whatever follows the dot
        {"/.ssh/id", Resource::Nothing, ""},
        {"/assets/.git/config", Resource::Nothing, ""},
        {"/a../b", Resource::WorkingFile, "./a../b"},
        {"/../secret", Resource::Nothing, ""},
        {"/a/../b", Resource::Nothing, ""},
        {"/a/..", Resource::Nothing, ""},
        {"/..", Resource::Nothing, ""},
        {"/index.js/../../x", Resource::Nothing, ""},
        {"./secret", Resource::Nothing, ""},  // "." in front would make it "../secret"
        {"secret", Resource::Nothing, ""},
        {"", Resource::Nothing, ""},
        {"/x\0.png"s, Resource::Nothing, ""},  // the system would read "./x"
    };
    for (const RouteCase& c : cases) {
        Route route = routeRequest(c.path, "/tmp/out");
        EXPECT_EQ(route.resource, c.resource) << c.path;
        EXPECT_EQ(route.file, c.file) << c.path;
    }
}

}  // namespace
