// One connection of the preview server, moved on by the server's loop each
// time its socket is ready or its time is up: it reads the request, answers
// it, reads what the client still sends, and ends. No step waits for the
// client, so an idle or slow one holds up no other.
#ifndef KELA_PREVIEW_CONNECTION_H
#define KELA_PREVIEW_CONNECTION_H

#include <chrono>
#include <string>

#include "platform/sockets.h"
#include "preview/files.h"
#include "preview/http.h"

using PreviewClock = std::chrono::steady_clock;

// Bytes of a request that are looked at; the rest is read and dropped.
constexpr std::size_t kRequestLimit = 4096;

// What the connections of one server share.
struct ConnectionSettings {
    std::string outputFolder;            // index.js, index.wasm and index.data
    std::string siteFolder;              // every other file
    int port = 0;                        // the server's own, which a request's Host must name
    std::chrono::milliseconds patience;  // the longest wait for the client
};

class Connection {
public:
    // `socket` must be non-blocking; `settings` must outlive the connection.
    Connection(Socket socket, const ConnectionSettings& settings, PreviewClock::time_point now);

    const Socket& socket() const { return socket_; }
    bool wantsToRead() const { return step_ == Step::Reading || step_ == Step::Draining; }
    bool wantsToWrite() const { return step_ == Step::Sending; }
    bool ended() const { return step_ == Step::Ended; }

    // When proceed() must be called even if the socket has not become ready.
    PreviewClock::time_point deadline() const { return deadline_; }

    // Does all the socket allows now, and gives up on a client whose time is
    // up. Never throws: whatever goes wrong ends this connection only.
    void proceed(PreviewClock::time_point now);

private:
    enum class Step { Reading, Sending, Draining, Ended };

    void read(PreviewClock::time_point now);
    void respond(PreviewClock::time_point now);
    void prepareAnswer(const std::string& request);
    void prepareGet(const std::string& request);
    void prepareFile(const std::string& file, const std::string& folder);
    void send(PreviewClock::time_point now);
    void drain(PreviewClock::time_point now);
    void end();

    Socket socket_;
    const ConnectionSettings* settings_;
    Step step_ = Step::Reading;
    PreviewClock::time_point deadline_;
    std::string request_;
    std::string outgoing_;  // the part of the answer at hand
    std::size_t sent_ = 0;  // bytes of `outgoing_` sent
    ServedFile file_;       // the rest of the answer, when it is a file
    std::size_t dropped_ = 0;
};

#endif  // KELA_PREVIEW_CONNECTION_H
