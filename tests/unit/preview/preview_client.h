// A bare HTTP client for the preview server's tests: raw bytes out, every
// byte of the answer back, so that each header and blank is checked.
#ifndef KELA_TEST_PREVIEW_CLIENT_H
#define KELA_TEST_PREVIEW_CLIENT_H

#include <memory>
#include <string>
#include <thread>

#include "platform/sockets.h"
#include "preview/server.h"

// A connection to the server on the loopback address; no wait of the test
// lasts longer than ten seconds.
Socket connectToServer(int port);

// Everything the server sends until it closes the connection.
std::string readAll(const Socket& connection);

// `request` with "Host: 127.0.0.1:<port>" as its first header, the way a
// browser on the preview's page sends it.
std::string addressedTo(int port, const std::string& request);

// Sends `request` as it is on a new connection and returns the whole answer
// ("" when the server closed without one).
std::string exchange(int port, const std::string& request);

// The answer to a plain GET of `path`, addressed to the server.
std::string fetch(int port, const std::string& path);

// A server on a free loopback port, serving on its own thread until the
// object goes.
class RunningServer {
public:
    explicit RunningServer(ServerSettings settings);
    ~RunningServer();
    bool listening() const { return listening_; }
    int port() const { return server_.port(); }
    PreviewServer& server() { return server_; }

private:
    PreviewServer server_;
    bool listening_ = false;
    std::thread thread_;
};

#endif  // KELA_TEST_PREVIEW_CLIENT_H
