// TCP sockets for the preview server: IPv4 stream sockets, a listener and its
// connections. Only this file pair knows the system's socket calls; this is
// the POSIX implementation.
#ifndef KELA_PLATFORM_SOCKETS_H
#define KELA_PLATFORM_SOCKETS_H

#include <cstddef>
#include <string>
#include <vector>

// Which step of setting up a listener failed.
enum class ListenFailure { None, Create, Option, Bind, Listen };

struct SocketWait;

// One open socket, closed when the object goes. Move-only, so that exactly one
// owner closes it.
class Socket {
public:
    Socket() = default;
    ~Socket();
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool isOpen() const { return handle_ >= 0; }
    void close();

    // --- a listener

    // Waits for the next connection; a closed socket when none could be
    // taken (the listener was woken, the system refused one, or a
    // non-blocking listener had none waiting).
    Socket accept() const;

    // Ends a wait in accept() or waitForSockets() on another thread, and
    // every later one. The socket stays open.
    void wake() const;

    // The port this socket is bound to (0 when it is not bound).
    int localPort() const;

    // From now on no call on this socket waits: what would wait returns
    // kWouldWait (or, for accept, a closed socket) instead.
    bool setNonBlocking() const;
    static constexpr long kWouldWait = -2;

    // --- a connection

    // Every later receive or send that waits longer than this fails.
    bool setTimeouts(int milliseconds) const;

    // At most `size` bytes into `buffer`: the number received, 0 when the
    // peer has finished sending, kWouldWait when nothing came in time (at
    // once, for a non-blocking socket), -1 on an error.
    long receive(char* buffer, std::size_t size) const;

    // One write of at most `size` bytes: the number sent, kWouldWait when
    // there was no room in time, -1 on an error. A peer that has gone never
    // raises a signal.
    long send(const char* data, std::size_t size) const;

    // Sends every byte, write after write. False when a write fails, times
    // out or sends nothing; a peer that has gone never raises a signal.
    bool sendAll(const char* data, std::size_t size) const;
    bool sendAll(const std::string& data) const { return sendAll(data.data(), data.size()); }

    // Tells the peer that nothing more will be sent; receiving goes on.
    void finishSending() const;

    // Makes close() reset the connection at once instead of finishing it.
    void resetOnClose() const;

private:
    explicit Socket(int handle) : handle_(handle) {}
    friend ListenFailure listenTcp(const std::string&, int, int, Socket&);
    friend Socket connectTcp(const std::string&, int);
    friend bool waitForSockets(std::vector<SocketWait>&, int);
    int handle_ = -1;
};

// One socket of a waitForSockets call: what to wait for, and what was found.
struct SocketWait {
    const Socket* socket = nullptr;
    bool read = false;   // bytes to read, or a connection for a listener
    bool write = false;  // room for more bytes
    // Set by the wait: the socket has what was asked, or an error or hang-up
    // that its next call reports (asked for or not).
    bool ready = false;
};

// Waits until one of the sockets is ready or `milliseconds` have passed (-1:
// no limit). False when the wait itself failed; a signal is not a failure.
bool waitForSockets(std::vector<SocketWait>& waits, int milliseconds);

// Opens an IPv4 TCP socket with SO_REUSEADDR, binds it to `address` (dotted
// decimal) and `port` (0: any free port) and listens with `backlog`.
ListenFailure listenTcp(const std::string& address, int port, int backlog, Socket& listener);

// A connection to `address` (dotted decimal) and `port`; a closed socket when
// it could not be made.
Socket connectTcp(const std::string& address, int port);

#endif  // KELA_PLATFORM_SOCKETS_H
