#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "preview/site.h"
#include "preview_client.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

const std::string kPage = "<html><body>வணக்கம்</body></html>";  // 47 bytes

const std::string kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 52\r\n\r\n404 - பக்கம் காணவில்லை";
const std::string kNotAllowed =
    "HTTP/1.1 405 Method Not Allowed\r\nAllow: GET, HEAD\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A folder tree as the preview sees it: the output folder with the build,
// the working folder (made the current one) with the user's files, and a
// secret beside it that no request may reach.
class PreviewServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kela-preview-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        writeFile(root_ / "secret.txt", "outside");
        writeFile(out() / "index.js", "console.log(1);");
        writeFile(out() / "index.wasm", "\0asm\1\0\0\0"s);
        writeFile(out() / "index.data", "DATA");
        writeFile(site() / "assets/எழுத்து.ttf", "font");
        writeFile(site() / "a b.txt", "blank");
        writeFile(site() / "x", "just x");
        writeFile(site() / "empty.json", "");
        writeFile(site() / "index.js", "not the build");
        fs::create_directories(site() / "sub");
        ASSERT_EQ(mkfifo((site() / "pipe").c_str(), 0600), 0);

        previousFolder_ = fs::current_path();
        fs::current_path(site());
        previousVersion_ = g_appVersion.load();
        g_appVersion.store(7);
        publishPage(kPage);
        // What the page names; "unnamed.txt" and the source it is not.
        publishPageFiles({"a b.txt", "x", "empty.json", "big.bin", "sub", "pipe", "missing.png", "?reload=1",
                          "version?x", "link.txt", "up/secret.txt", "inner.txt", "fonts/எழுத்து.ttf", ".ssh/id",
                          "assets/.env", "assets/எழுத்து.ttf", "assets/settings.txt"});
        writeFile(site() / "unnamed.txt", "not for the page");
        writeFile(site() / "a.உல்வெ", "the source");
        writeFile(site() / ".ssh/id", "a key");
        writeFile(site() / "assets/.env", "a secret");
        writeFile(site() / "assets/uncarried.txt", "not in the build");
        fs::create_symlink("../.ssh/id", site() / "assets/settings.txt");
    }

    void TearDown() override {
        running_.reset();
        fs::current_path(previousFolder_);
        fs::remove_all(root_);
        g_appVersion.store(previousVersion_);
        publishPage("");
        publishPageFiles({});
    }

    fs::path out() const { return root_ / "out"; }
    fs::path site() const { return root_ / "site"; }

    ServerSettings settings(int timeoutMs = 2000, int maxConnections = 32) const {
        ServerSettings s;
        s.outputFolder = out().string();
        s.timeoutMs = timeoutMs;
        s.maxConnections = maxConnections;
        return s;
    }

    // The port of a server started with these settings.
    int start(const ServerSettings& s) {
        running_ = std::make_unique<RunningServer>(s);
        EXPECT_TRUE(running_->listening());
        return running_->port();
    }
    int start() { return start(settings()); }

    PreviewServer& server() { return running_->server(); }

    // True when the server has no connection left within `seconds`.
    bool settles(double seconds) {
        auto start = Clock::now();
        while (server().activeConnections() != 0) {
            if (secondsSince(start) > seconds) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // True when the server holds at least `count` connections within `seconds`.
    bool holds(int count, double seconds) {
        auto start = Clock::now();
        while (server().activeConnections() < count) {
            if (secondsSince(start) > seconds) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    fs::path root_;
    fs::path previousFolder_;
    int previousVersion_ = 1;
    std::unique_ptr<RunningServer> running_;
};

struct Exchange {
    std::string request;
    std::string answer;
};

// No answer lets scripts of other sites read it.
std::string ok(const std::string& type, const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST_F(PreviewServerTest, AnswersEveryRouteByteForByte) {
    int port = start();
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    const std::string page =
        "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 47\r\n"
        "Connection: close\r\n\r\n" + kPage;
    const Exchange cases[] = {
        {"GET / HTTP/1.1\r\n" + host + "\r\n", page},
        {"GET /index.html HTTP/1.1\r\n" + host + "\r\n", page},
        {"GET /version HTTP/1.1\r\n" + host + "\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1\r\n"
         "Connection: close\r\n\r\n7"},
        // HEAD as GET without the body; no method that would change anything.
        {"HEAD /version HTTP/1.1\r\n" + host + "\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1\r\nConnection: close\r\n\r\n"},
        {"HEAD /missing.png HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 404 Not Found\r\nContent-Length: 52\r\n\r\n"},
        {"POST /version HTTP/1.1\r\n" + host + "Content-Length: 2\r\n\r\n{}", kNotAllowed},
        {"DELETE /index.wasm HTTP/1.1\r\n" + host + "\r\n", kNotAllowed},
        {"GET /index.js HTTP/1.1\r\n" + host + "\r\n", ok("application/javascript", "console.log(1);")},
        {"GET /index.wasm HTTP/1.1\r\n" + host + "\r\n", ok("application/wasm", "\0asm\1\0\0\0"s)},
        {"GET /index.data HTTP/1.1\r\n" + host + "\r\n", ok("application/octet-stream", "DATA")},
        // The user's own files: not for scripts of other sites.
        {"GET /assets/%E0%AE%8E%E0%AE%B4%E0%AF%81%E0%AE%A4%E0%AF%8D%E0%AE%A4%E0%AF%81.ttf HTTP/1.1\r\n" + host + "\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: font/ttf\r\nContent-Length: 4\r\nConnection: close\r\n\r\nfont"},
        {"GET /a%20b.txt HTTP/1.1\r\n" + host + "\r\n", ok("application/octet-stream", "blank")},
        {"GET /a+b.txt HTTP/1.1\r\n" + host + "\r\n", ok("application/octet-stream", "blank")},
        {"GET /empty.json HTTP/1.1\r\n" + host + "\r\n", ok("application/json", "")},
        {"GET /missing.png HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        // Only what the page uses, and nothing hidden even when named.
        {"GET /unnamed.txt HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /a.%E0%AE%89%E0%AE%B2%E0%AF%8D%E0%AE%B5%E0%AF%86 HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /.ssh/id HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /assets/.env HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /assets/settings.txt HTTP/1.1\r\n" + host + "\r\n", kNotFound},  // a link to ".ssh/id"
        {"GET /assets/uncarried.txt HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /./x HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /?reload=1 HTTP/1.1\r\n" + host + "\r\n", kNotFound},  // a query string is part of the path
        {"GET /version?x HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        // Nothing outside the working folder, and nothing but regular files.
        {"GET /../secret.txt HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /%2e%2e/secret.txt HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /sub/..%2F..%2Fsecret.txt HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET ./secret.txt HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /x%00.png HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /sub HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /pipe HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        // Malformed requests.
        {"GET /%zz HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"GET /% HTTP/1.1\r\n" + host + "\r\n", kNotFound},
        {"NOBLANKS\r\n\r\n", ""},
        {"GET /version\r\n\r\n", ""},
        {"GET /version\0 HTTP/1.1\r\n"s + host + "\r\n", ""},  // the request ends at a zero byte
        {"GET /" + std::string(5000, 'a') + " HTTP/1.1\r\n\r\n", ""},  // no second blank in 4096 bytes
    };
    for (const Exchange& c : cases) EXPECT_EQ(exchange(port, c.request), c.answer) << c.request.substr(0, 80);
    // None of them ended or stalled the server.
    EXPECT_EQ(fetch(port, "/version"), ok("text/plain", "7"));
    EXPECT_TRUE(settles(2.0));
}

TEST_F(PreviewServerTest, AnswersWithTheCurrentPageAndVersion) {
    int port = start();
    publishPage("<p>இரண்டாவது</p>");
    g_appVersion.store(12);
    EXPECT_EQ(fetch(port, "/"), ok("text/html; charset=utf-8", "<p>இரண்டாவது</p>"));
    EXPECT_EQ(fetch(port, "/version"), ok("text/plain", "12"));
    fs::remove(out() / "index.js");
    EXPECT_EQ(fetch(port, "/index.js"), kNotFound);
}

TEST_F(PreviewServerTest, APageReplacedWhileItIsServedArrivesWhole) {
    int port = start();
    const std::string small(100, 'a'), large(300000, 'b');
    publishPage(small);
    std::atomic<bool> done{false};
    std::thread publisher([&] {
        for (int i = 0; !done; ++i) publishPage(i % 2 ? small : large);
    });
    for (int i = 0; i < 40; ++i) {
        std::string answer = fetch(port, "/");
        bool whole = answer == ok("text/html; charset=utf-8", small) ||
                     answer == ok("text/html; charset=utf-8", large);
        EXPECT_TRUE(whole) << answer.substr(0, 200);
    }
    done = true;
    publisher.join();
}

TEST_F(PreviewServerTest, ARequestLargerThanItsBufferIsStillAnswered) {
    // The server drains the rest for no longer than its patience: ample
    // patience, since a loaded machine may take seconds over six megabytes.
    int port = start(settings(30000));
    Socket client = connectToServer(port);
    // More than the connection can buffer, so the client's writes succeed
    // only when the server reads on after answering.
    const std::string request =
        addressedTo(port, "GET /version HTTP/1.1\r\nX-Filler: " + std::string(6 << 20, 'f') + "\r\n\r\n");
    EXPECT_TRUE(client.sendAll(request));
    EXPECT_EQ(readAll(client), ok("text/plain", "7"));
}

TEST_F(PreviewServerTest, AClientGoneMidDownloadEndsOnlyItsConnection) {
    writeFile(site() / "big.bin", std::string(32 << 20, 'z'));
    int port = start(settings(10000));
    for (int i = 0; i < 3; ++i) {
        Socket client = connectToServer(port);
        ASSERT_TRUE(client.sendAll(addressedTo(port, "GET /big.bin HTTP/1.1\r\n\r\n")));
        char start[1024];
        ASSERT_GT(client.receive(start, sizeof start), 0);
        client.resetOnClose();
        client.close();
    }
    // Ended by the failed writes, long before the ten-second time-out; a
    // SIGPIPE would have ended this test instead.
    EXPECT_TRUE(settles(3.0));
    EXPECT_EQ(fetch(port, "/version"), ok("text/plain", "7"));
}

TEST_F(PreviewServerTest, AnIdleConnectionNeitherBlocksOthersNorStaysForever) {
    int port = start(settings(1500));
    Socket idle = connectToServer(port);
    ASSERT_TRUE(idle.isOpen());
    auto start = Clock::now();
    EXPECT_EQ(fetch(port, "/version"), ok("text/plain", "7"));
    EXPECT_LT(secondsSince(start), 1.0);

    char byte;
    EXPECT_EQ(idle.receive(&byte, 1), 0);  // closed by the server, without an answer
    double waited = secondsSince(start);
    EXPECT_GT(waited, 1.0);
    EXPECT_LT(waited, 5.0);
}

TEST_F(PreviewServerTest, ClientsBeyondTheLimitWaitForAFreeConnection) {
    int port = start(settings(600, 2));
    Socket idle1 = connectToServer(port);
    Socket idle2 = connectToServer(port);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server().activeConnections(), 2);
    auto start = Clock::now();
    EXPECT_EQ(fetch(port, "/version"), ok("text/plain", "7"));
    double waited = secondsSince(start);
    EXPECT_GT(waited, 0.3);  // answered only when an idle one had timed out
    EXPECT_LT(waited, 5.0);
}

TEST_F(PreviewServerTest, ServesOnlyFilesWhoseRealPathLiesInTheFolderServed) {
    fs::create_symlink(root_ / "secret.txt", site() / "link.txt");
    fs::create_symlink(root_, site() / "up");
    fs::create_symlink(site() / "x", site() / "inner.txt");
    fs::create_symlink("assets", site() / "fonts");
    fs::remove(out() / "index.data");
    fs::create_symlink(root_ / "secret.txt", out() / "index.data");
    // The output folder itself may be named through a link (a cache folder
    // moved elsewhere, say).
    fs::create_symlink(out(), root_ / "output");
    ServerSettings linkedOutput = settings();
    linkedOutput.outputFolder = (root_ / "output").string();
    int port = start(linkedOutput);

    const Exchange cases[] = {
        {"/link.txt", kNotFound},
        {"/up/secret.txt", kNotFound},
        {"/index.data", kNotFound},
        {"/inner.txt", ok("application/octet-stream", "just x")},
        {"/fonts/%E0%AE%8E%E0%AE%B4%E0%AF%81%E0%AE%A4%E0%AF%8D%E0%AE%A4%E0%AF%81.ttf", ok("font/ttf", "font")},
        {"/index.js", ok("application/javascript", "console.log(1);")},
    };
    for (const Exchange& c : cases) EXPECT_EQ(fetch(port, c.request), c.answer) << c.request;
}

TEST_F(PreviewServerTest, AnswersOnlyRequestsAddressedToItsOwnNameAndPort) {
    int port = start();
    const std::string here = std::to_string(port);
    const std::string other = std::to_string(port == kPreviewPort ? port + 1 : kPreviewPort);
    const Exchange cases[] = {
        {"GET /version HTTP/1.1\r\nHost: localhost:" + here + "\r\n\r\n", ok("text/plain", "7")},
        // A site that has made its own name lead to this machine.
        {"GET /version HTTP/1.1\r\nHost: rebound.example:" + here + "\r\n\r\n", kNotFound},
        {"GET / HTTP/1.1\r\nHost: rebound.example:" + here + "\r\n\r\n", kNotFound},
        {"GET /x HTTP/1.1\r\nHost: rebound.example:" + here + "\r\n\r\n", kNotFound},
        {"GET /index.js HTTP/1.1\r\nHost: 127.0.0.1:" + other + "\r\n\r\n", kNotFound},
        {"GET /x HTTP/1.1\r\n\r\n", kNotFound},
    };
    for (const Exchange& c : cases) EXPECT_EQ(exchange(port, c.request), c.answer) << c.request;
}

// Clients that connect and send nothing, or only the start of a request,
// are held until their time-out; none of them may keep the next request
// waiting.
TEST_F(PreviewServerTest, HundredsOfIdleOrSlowClientsLeaveRoomForTheNextRequest) {
    int port = start(settings(30000, ServerSettings().maxConnections));
    for (const std::string& sent : {""s, "GET /index.html HT"s}) {
        ASSERT_TRUE(settles(10.0));  // the clients of the round before have gone
        std::vector<Socket> held;
        for (int i = 0; i < 200; ++i) {
            held.push_back(connectToServer(port));
            ASSERT_TRUE(held.back().isOpen());
            if (!sent.empty()) {
                ASSERT_TRUE(held.back().sendAll(sent));
            }
            // A client that connects faster than a loaded machine runs the
            // server would fill the listen queue and wait a second to retry.
            if (i % 32 == 31) {
                ASSERT_TRUE(holds(i + 1, 10.0));
            }
        }
        auto start = Clock::now();
        EXPECT_EQ(fetch(port, "/version"), ok("text/plain", "7")) << "after " << sent;
        EXPECT_LT(secondsSince(start), 5.0);
        // Still held: nothing answered and nothing closed.
        char byte;
        for (const Socket& client : held) {
            ASSERT_TRUE(client.setNonBlocking());
            ASSERT_EQ(client.receive(&byte, 1), Socket::kWouldWait);
        }
    }
}

TEST_F(PreviewServerTest, AClientSendingByteByByteIsCutOffAtItsTimeOut) {
    int port = start(settings(1500));
    Socket client = connectToServer(port);
    ASSERT_TRUE(client.setNonBlocking());
    auto start = Clock::now();
    const std::string request = "GET /version HTTP/1.1\r\nX-Slow: " + std::string(200, 's');
    bool cutOff = false;
    for (std::size_t i = 0; i < request.size() && !cutOff; ++i) {
        // An answer, a close or a failed write: the server stopped waiting.
        char byte;
        cutOff = !client.sendAll(&request[i], 1) || client.receive(&byte, 1) != Socket::kWouldWait;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(cutOff);
    EXPECT_LT(secondsSince(start), 8.0);  // every byte waited for would take 12 s
}

TEST_F(PreviewServerTest, AnEmptyRequestIsClosedWithoutAnAnswer) {
    int port = start();
    Socket client = connectToServer(port);
    client.finishSending();
    EXPECT_EQ(readAll(client), "");
}

TEST_F(PreviewServerTest, ListensOnTheLoopbackAddressOnly) {
    int port = start();
    EXPECT_TRUE(connectTcp("127.0.0.1", port).isOpen());
    EXPECT_FALSE(connectTcp("127.0.0.2", port).isOpen());  // still this machine, but not the listened address
}

TEST_F(PreviewServerTest, ATakenPortFailsWithItsLineAndAFreedOneIsTakenAgain) {
    int port = start();
    fetch(port, "/version");  // leaves a closed connection behind on this port
    ServerSettings same = settings();
    same.port = port;
    {
        PreviewServer second(same);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(second.listen());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "🚨 " + std::to_string(port) + " போர்ட்டில் சர்வரைத் தொடங்க முடியவில்லை!\n");
    }
    running_.reset();
    PreviewServer again(same);
    EXPECT_TRUE(again.listen());
    EXPECT_EQ(again.port(), port);
}

}  // namespace
