// The preview server: serves the page of the last web build from memory, the
// build output from the output folder, the build counter under "/version"
// (which the page's live-reload script polls) and the files of the
// program's folder that the page uses (preview/site.h), on the loopback
// address only. Every local account can reach that address: nothing else
// of the user's folder is served.
#ifndef KELA_PREVIEW_SERVER_H
#define KELA_PREVIEW_SERVER_H

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/sockets.h"

constexpr int kPreviewPort = 6931;

struct ServerSettings {
    std::string address = "127.0.0.1";  // other machines must not read the user's files
    int port = kPreviewPort;            // 0: any free port
    std::string outputFolder;           // where index.js, index.wasm and index.data are
    std::string siteFolder = ".";       // every other file: the program's folder
    // Connections held at the same time. A browser keeps idle connections
    // open, and a slow client holds one for up to `timeoutMs`: hundreds of
    // them must still leave room for the page's next request. Each costs a
    // descriptor, and one more while a file is sent on it.
    int maxConnections = 512;
    int timeoutMs = 5000;  // the longest wait for a client (more than 0)
};

class PreviewServer {
public:
    explicit PreviewServer(ServerSettings settings);
    ~PreviewServer();  // stops it
    PreviewServer(const PreviewServer&) = delete;
    PreviewServer& operator=(const PreviewServer&) = delete;

    // Opens the listening socket. False, after a line on standard error, when
    // it cannot (the port is taken, for one). Clients may connect from now
    // on; they are answered once serve() runs.
    bool listen();

    // The port listened on (the one chosen when the settings asked for 0).
    int port() const;

    // Answers connections until stop(), all of them on this thread, each
    // moved on when its socket is ready, so that none waits for another. At
    // most `maxConnections` are held at a time; further clients wait in the
    // listen queue for a free one.
    void serve();

    // Ends serve() and waits until it has closed its connections.
    void stop();

    // Connections held now.
    int activeConnections() const;

private:
    void setActive(int count);

    const ServerSettings settings_;
    Socket listener_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable changed_;  // serve() ended, or stop() was called
    bool serving_ = false;
    int active_ = 0;
};

// --- the preview of the tool: one server for the life of the process.

// Opens the preview's listening socket on the loopback address and `port`,
// to serve the build output from `outputFolder` and other files from
// `siteFolder`. Call it before the first web build: on false, its line is on
// standard error and the preview cannot run.
bool startLocalServer(int port, const std::string& outputFolder, const std::string& siteFolder = ".");

// Starts answering, on a detached thread that serves until the process ends.
// Does nothing unless startLocalServer has succeeded.
void startPreviewServer();

#endif  // KELA_PREVIEW_SERVER_H
