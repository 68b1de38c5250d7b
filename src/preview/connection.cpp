#include "preview/connection.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "preview/http.h"
#include "preview/routes.h"
#include "preview/site.h"

namespace {

using Clock = std::chrono::steady_clock;

// What is read after the answer, so that the close does not reset the
// connection while the client is still sending: the client's writes would
// fail, and the reset could throw the answer away before it was read. A
// loopback connection alone buffers some megabytes.
constexpr std::size_t kDrainLimit = 16 << 20;

// Files go out in pieces of this size, so a large index.data costs the same
// memory as a small one.
constexpr std::size_t kFilePiece = 64 * 1024;

// Reads until the request line is complete, the buffer is full, the client
// stops sending or the time is up. The text ends at its first zero byte.
std::string readRequest(const Socket& connection, Clock::time_point deadline) {
    char buffer[kRequestLimit];
    std::size_t filled = 0;
    while (filled < sizeof buffer && Clock::now() < deadline) {
        long received = connection.receive(buffer + filled, sizeof buffer - filled);
        if (received <= 0) break;
        bool lineEnded = std::find(buffer + filled, buffer + filled + received, '\n') != buffer + filled + received;
        filled += static_cast<std::size_t>(received);
        if (lineEnded) break;
    }
    return std::string(buffer, std::find(buffer, buffer + filled, '\0'));
}

void drain(const Socket& connection, Clock::time_point deadline) {
    char buffer[16 * 1024];
    std::size_t dropped = 0;
    while (dropped < kDrainLimit && Clock::now() < deadline) {
        long received = connection.receive(buffer, sizeof buffer);
        if (received <= 0) return;
        dropped += static_cast<std::size_t>(received);
    }
}

void sendVersion(const Socket& connection) {
    std::string body = std::to_string(g_appVersion.load());
    connection.sendAll(okHeader("text/plain", body.size(), Sharing::AnySite) + body);
}

// The page is copied under its lock and sent without it: a slow client must
// not hold up the next web build.
void sendPage(const Socket& connection) {
    std::string page = currentPage();
    if (connection.sendAll(okHeader("text/html; charset=utf-8", page.size(), Sharing::AnySite)))
        connection.sendAll(page);
}

// Only regular files: opening a FIFO would wait for a writer, and a folder or
// a device is nothing a page loads.
void sendFile(const Socket& connection, const std::string& file, Sharing sharing) {
    namespace fs = std::filesystem;
    fs::path path = fs::u8path(file);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        connection.sendAll(notFoundAnswer());
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        connection.sendAll(notFoundAnswer());
        return;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) return;

    std::uint64_t left = static_cast<std::uint64_t>(size);
    std::vector<char> piece(static_cast<std::size_t>(std::min<std::uint64_t>(left, kFilePiece)));
    bool headerSent = false;
    do {
        std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece.size()));
        if (count > 0 && !in.read(piece.data(), static_cast<std::streamsize>(count))) return;
        if (!headerSent) {
            if (!connection.sendAll(okHeader(getMimeType(file), static_cast<std::uint64_t>(size), sharing))) return;
            headerSent = true;
        }
        if (!connection.sendAll(piece.data(), count)) return;
        left -= count;
    } while (left > 0);
}

void answer(const Socket& connection, const std::string& request, const std::string& outputFolder) {
    std::optional<std::string> target = requestTarget(request);
    if (!target) return;
    Route route = routeRequest(urlDecode(*target), outputFolder);
    switch (route.resource) {
        case Resource::Version: sendVersion(connection); break;
        case Resource::Page: sendPage(connection); break;
        case Resource::BuildOutput: sendFile(connection, route.file, Sharing::AnySite); break;
        case Resource::WorkingFile: sendFile(connection, route.file, Sharing::SameSite); break;
        case Resource::Nothing: connection.sendAll(notFoundAnswer()); break;
    }
}

}  // namespace

void serveConnection(Socket connection, const std::string& outputFolder, int timeoutMs) {
    try {
        const auto patience = std::chrono::milliseconds(timeoutMs);
        connection.setTimeouts(timeoutMs);
        std::string request = readRequest(connection, Clock::now() + patience);
        if (request.empty()) return;
        answer(connection, request, outputFolder);
        connection.finishSending();
        drain(connection, Clock::now() + patience);
    } catch (...) {
        // The connection closes as it goes out of scope; the server carries on.
    }
}
