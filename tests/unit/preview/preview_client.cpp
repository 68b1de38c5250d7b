/*
 * Drives a real preview server from tests: the server runs on its own thread, and each exchange
 * opens a connection, sends the request and reads until the connection ends.
 */
#include "preview_client.h"

Socket connectToServer(int port) {
    Socket connection = connectTcp("127.0.0.1", port);
    // The timeouts keep a silent server from hanging the test.
    if (connection.isOpen()) connection.setTimeouts(10000);
    return connection;
}

// An error ends the loop just as a close does, and what arrived before it is returned.
std::string readAll(const Socket& connection) {
    std::string answer;
    char buffer[65536];
    long received;
    while ((received = connection.receive(buffer, sizeof buffer)) > 0)
        answer.append(buffer, static_cast<std::size_t>(received));
    return answer;
}

// Inserts the Host header after the first line feed, or at the end when there is none.
std::string addressedTo(int port, const std::string& request) {
    std::string::size_type lineEnd = request.find('\n');
    std::string::size_type at = lineEnd == std::string::npos ? request.size() : lineEnd + 1;
    return request.substr(0, at) + "Host: 127.0.0.1:" + std::to_string(port) + "\r\n" + request.substr(at);
}

std::string exchange(int port, const std::string& request) {
    Socket connection = connectToServer(port);
    if (!connection.isOpen()) return "(no connection)";
    if (!connection.sendAll(request)) return "(request not sent)";
    return readAll(connection);
}

std::string fetch(int port, const std::string& path) {
    return exchange(port, addressedTo(port, "GET " + path + " HTTP/1.1\r\n\r\n"));
}

static ServerSettings onAnyPort(ServerSettings settings) {
    settings.port = 0;
    return settings;
}

RunningServer::RunningServer(ServerSettings settings) : server_(onAnyPort(std::move(settings))) {
    // Listening starts before the thread, so clients can connect once the constructor returns.
    listening_ = server_.listen();
    if (listening_) thread_ = std::thread([this] { server_.serve(); });
}

RunningServer::~RunningServer() {
    // Stopping comes first, since join waits for serve to return.
    server_.stop();
    if (thread_.joinable()) thread_.join();
}
