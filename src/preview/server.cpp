#include "preview/server.h"

#include <chrono>
#include <iostream>
#include <thread>
#include <utility>

#include "preview/connection.h"

namespace {

// Browsers open several connections at once when a page loads; a longer queue
// than that keeps them from being turned away while all threads are busy.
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

void PreviewServer::serve() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ || !listener_.isOpen()) return;
        serving_ = true;
    }
    while (!stopping_) {
        Socket connection = listener_.accept();
        if (stopping_) break;
        if (!connection.isOpen()) {
            // Out of descriptors, most likely: give the connections being
            // answered time to end instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return active_ < settings_.maxConnections || stopping_; });
        if (stopping_) break;
        ++active_;
        lock.unlock();
        try {
            std::thread(&PreviewServer::answer, this, std::move(connection)).detach();
        } catch (...) {
            // No thread to be had: this client goes unanswered, the next may not.
            lock.lock();
            --active_;
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    serving_ = false;
    changed_.notify_all();
}

void PreviewServer::answer(Socket connection) {
    serveConnection(std::move(connection), settings_.outputFolder, settings_.timeoutMs);
    // Notified under the lock: once stop() sees the count fall, this thread
    // touches the server no more.
    std::lock_guard<std::mutex> lock(mutex_);
    --active_;
    changed_.notify_all();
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

bool startLocalServer(int port, const std::string& outputFolder) {
    ServerSettings settings;
    settings.port = port;
    settings.outputFolder = outputFolder;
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
