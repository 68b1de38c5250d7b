#include "preview/connection.h"

#include <optional>
#include <utility>

#include "preview/routes.h"
#include "preview/site.h"

namespace {

// What is read after the answer, so that the close does not reset the
// connection while the client is still sending: the client's writes would
// fail, and the reset could throw the answer away before it was read. A
// loopback connection alone buffers some megabytes.
constexpr std::size_t kDrainLimit = 16 << 20;

// The request is whole once its headers have ended; the Host header is
// among them.
bool headersEnded(const std::string& request) {
    return request.find("\r\n\r\n") != std::string::npos || request.find("\n\n") != std::string::npos;
}

}  // namespace

Connection::Connection(Socket socket, const ConnectionSettings& settings, PreviewClock::time_point now)
    : socket_(std::move(socket)), settings_(&settings), deadline_(now + settings.patience) {}

void Connection::proceed(PreviewClock::time_point now) {
    try {
        if (step_ == Step::Reading) read(now);
        if (step_ == Step::Sending) send(now);
        if (step_ == Step::Draining) drain(now);
    } catch (...) {
        end();
    }
}

// A request is judged by what has come when it is whole, when the buffer is
// full, when the client stops sending, or when its time is up: the time
// counts from the connection's start, so a client that sends a byte now and
// then is not waited for without end.
void Connection::read(PreviewClock::time_point now) {
    char buffer[kRequestLimit];
    for (;;) {
        long received = socket_.receive(buffer, kRequestLimit - request_.size());
        if (received == Socket::kWouldWait) break;
        if (received <= 0) return respond(now);
        request_.append(buffer, static_cast<std::size_t>(received));
        if (request_.size() >= kRequestLimit || headersEnded(request_)) return respond(now);
    }
    if (now >= deadline_) respond(now);
}

// The text ends at its first zero byte. An empty request, or one without the
// two blanks around its path, is closed without an answer.
void Connection::respond(PreviewClock::time_point now) {
    std::string request = request_.substr(0, request_.find('\0'));
    request_ = std::string();
    if (request.empty() || !requestTarget(request)) return end();
    step_ = Step::Sending;
    deadline_ = now + settings_->patience;
    prepareAnswer(request);
}

// HEAD is answered with the header GET would have, Content-Length
// included, and no body.
void Connection::prepareAnswer(const std::string& request) {
    const std::string method = requestMethod(request);
    if (method != "GET" && method != "HEAD") {
        outgoing_ = methodNotAllowedAnswer();
        return;
    }
    prepareGet(request);
    if (method == "HEAD") {
        outgoing_ = headerOf(outgoing_);
        file_.close();
    }
}

void Connection::prepareGet(const std::string& request) {
    if (!isAddressedHere(request, settings_->port)) {
        outgoing_ = notFoundAnswer();
        return;
    }
    Route route = routeRequest(urlDecode(*requestTarget(request)), settings_->outputFolder, settings_->siteFolder);
    switch (route.resource) {
        case Resource::Version: {
            std::string body = std::to_string(g_appVersion.load());
            outgoing_ = okHeader("text/plain", body.size()) + body;
            break;
        }
        case Resource::Page: {
            // A copy, taken under the page's lock: a slow client must not
            // hold up the next web build.
            std::string page = currentPage();
            outgoing_ = okHeader("text/html; charset=utf-8", page.size()) + page;
            break;
        }
        case Resource::BuildOutput: prepareFile(route.file, route.folder); break;
        case Resource::WorkingFile:
            if (pageUsesFile(route.file.substr(route.folder.size() + 1))) prepareFile(route.file, route.folder);
            else outgoing_ = notFoundAnswer();
            break;
        case Resource::Nothing: outgoing_ = notFoundAnswer(); break;
    }
}

// The header goes out with the first piece, once that has been read: a file
// that cannot be read is closed without an answer.
void Connection::prepareFile(const std::string& file, const std::string& folder) {
    if (!file_.open(file, folder)) {
        outgoing_ = notFoundAnswer();
        return;
    }
    std::string piece;
    if (!file_.readPiece(piece)) return end();
    outgoing_ = okHeader(getMimeType(file), file_.size()) + piece;
}

// The time-out counts from the last byte the client took: a large file may
// take long on a slow link, a client that reads nothing may not.
void Connection::send(PreviewClock::time_point now) {
    for (;;) {
        if (sent_ == outgoing_.size()) {
            if (file_.left() == 0) break;
            if (!file_.readPiece(outgoing_)) return end();
            sent_ = 0;
        }
        long sent = socket_.send(outgoing_.data() + sent_, outgoing_.size() - sent_);
        if (sent == Socket::kWouldWait) {
            if (now >= deadline_) end();
            return;
        }
        if (sent <= 0) return end();
        sent_ += static_cast<std::size_t>(sent);
        deadline_ = now + settings_->patience;
    }
    outgoing_ = std::string();
    file_.close();
    socket_.finishSending();
    step_ = Step::Draining;
    deadline_ = now + settings_->patience;
}

void Connection::drain(PreviewClock::time_point now) {
    char buffer[16 * 1024];
    for (;;) {
        long received = socket_.receive(buffer, sizeof buffer);
        if (received == Socket::kWouldWait) break;
        if (received <= 0) return end();
        dropped_ += static_cast<std::size_t>(received);
        if (dropped_ >= kDrainLimit) return end();
    }
    if (now >= deadline_) end();
}

void Connection::end() {
    step_ = Step::Ended;
    socket_.close();
    file_.close();
}
