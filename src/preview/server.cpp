#include "preview/server.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>
#include <utility>

#include "preview/connection.h"

namespace {

// Browsers open several connections at once when a page loads; a longer queue
// than that keeps them from being turned away while every connection the
// server holds is taken.
constexpr int kBacklog = 64;

std::string setUpFailureLine(ListenFailure failure, int port) {
    switch (failure) {
        case ListenFailure::Create: return "🚨 சாக்கெட் (Socket) உருவாக்க முடியவில்லை!\n";
        case ListenFailure::Option: return "🚨 சாக்கெட் ஆப்ஷன் பிழை!\n";
        case ListenFailure::Bind: return "🚨 " + std::to_string(port) + " போர்ட்டில் சர்வரைத் தொடங்க முடியவில்லை!\n";
        case ListenFailure::Listen: return "🚨 சர்வர் கவனிப்பதில் பிழை!\n";
        case ListenFailure::None: break;
    }
    return "";
}

}  // namespace

PreviewServer::PreviewServer(ServerSettings settings) : settings_(std::move(settings)) {}

PreviewServer::~PreviewServer() {
    stop();
}

bool PreviewServer::listen() {
    ListenFailure failure = listenTcp(settings_.address, settings_.port, kBacklog, listener_);
    if (failure == ListenFailure::None) return true;
    std::cerr << setUpFailureLine(failure, settings_.port) << std::flush;
    return false;
}

int PreviewServer::port() const {
    return listener_.localPort();
}

int PreviewServer::activeConnections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return active_;
}

namespace {

// A refused connection (out of descriptors, most likely) leaves the listener
// ready: it is not asked again for this long, so that the loop does not spin
// while the connections held end.
constexpr auto kAcceptPause = std::chrono::milliseconds(10);

// Takes the clients waiting in the listen queue while there is room, and
// moves each on at once: a browser sends its request with the connection.
// False when the listener was ready but no client could be taken.
bool acceptWaiting(const Socket& listener, std::vector<Connection>& connections, std::size_t room,
                   const ConnectionSettings& shared) {
    bool taken = false;
    while (connections.size() < room) {
        Socket client = listener.accept();
        if (!client.isOpen() || !client.setNonBlocking()) break;
        PreviewClock::time_point now = PreviewClock::now();
        connections.emplace_back(std::move(client), shared, now);
        connections.back().proceed(now);
        taken = true;
    }
    return taken;
}

// Milliseconds until the earliest of the times, rounded up (so that the
// wait does not end just before it); -1 when there is none.
int millisecondsUntil(const std::vector<PreviewClock::time_point>& times, PreviewClock::time_point now) {
    if (times.empty()) return -1;
    auto earliest = *std::min_element(times.begin(), times.end());
    if (earliest <= now) return 0;
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(earliest - now).count();
    return static_cast<int>(std::min<decltype(wait)>(wait, 60 * 1000));
}

}  // namespace

// One wait covers the listener and every connection; a connection whose time
// is up is moved on as well, to end it. stop() wakes the wait through the
// listener, which reports the hang-up even while no client is accepted.
void PreviewServer::serve() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ || !listener_.isOpen()) return;
        serving_ = true;
    }
    listener_.setNonBlocking();
    const ConnectionSettings shared{settings_.outputFolder, settings_.siteFolder, port(),
                                    std::chrono::milliseconds(settings_.timeoutMs)};
    const std::size_t room = static_cast<std::size_t>(std::max(settings_.maxConnections, 1));
    std::vector<Connection> connections;
    std::vector<SocketWait> waits;
    std::vector<PreviewClock::time_point> deadlines;
    PreviewClock::time_point acceptAgain{};
    while (!stopping_) {
        PreviewClock::time_point now = PreviewClock::now();
        bool accepting = connections.size() < room && now >= acceptAgain;
        waits.assign(1, SocketWait{&listener_, accepting, false, false});
        deadlines.clear();
        if (!accepting && connections.size() < room) deadlines.push_back(acceptAgain);
        for (const Connection& connection : connections) {
            waits.push_back({&connection.socket(), connection.wantsToRead(), connection.wantsToWrite(), false});
            deadlines.push_back(connection.deadline());
        }
        if (!waitForSockets(waits, millisecondsUntil(deadlines, now))) std::this_thread::sleep_for(kAcceptPause);
        if (stopping_) break;
        now = PreviewClock::now();
        for (std::size_t i = 0; i < connections.size(); ++i)
            if (waits[i + 1].ready || now >= connections[i].deadline()) connections[i].proceed(now);
        try {
            if (accepting && waits[0].ready && !acceptWaiting(listener_, connections, room, shared))
                acceptAgain = now + kAcceptPause;
        } catch (...) {
            // No memory for one more: the client taken is closed, the others go on.
        }
        connections.erase(std::remove_if(connections.begin(), connections.end(),
                                         [](const Connection& connection) { return connection.ended(); }),
                          connections.end());
        setActive(static_cast<int>(connections.size()));
    }
    connections.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    serving_ = false;
    active_ = 0;
    changed_.notify_all();
}

void PreviewServer::setActive(int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    active_ = count;
}

void PreviewServer::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (listener_.isOpen()) listener_.wake();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !serving_ && active_ == 0; });
    listener_.close();
}

namespace {

// Never freed: its detached thread serves until the process ends.
PreviewServer* g_previewServer = nullptr;

}  // namespace

bool startLocalServer(int port, const std::string& outputFolder, const std::string& siteFolder) {
    ServerSettings settings;
    settings.port = port;
    settings.outputFolder = outputFolder;
    settings.siteFolder = siteFolder;
    auto* server = new PreviewServer(std::move(settings));
    if (!server->listen()) {
        delete server;
        return false;
    }
    g_previewServer = server;
    return true;
}

void startPreviewServer() {
    if (g_previewServer == nullptr) return;
    PreviewServer* server = g_previewServer;
    std::thread([server] { server->serve(); }).detach();
}
