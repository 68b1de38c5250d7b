// TCP sockets for the preview server: IPv4 stream sockets, a listener and its
// connections. Only this file pair knows the system's socket calls; this is
// the POSIX implementation.
#ifndef KELA_PLATFORM_SOCKETS_H
#define KELA_PLATFORM_SOCKETS_H

#include <cstddef>
#include <string>

// Which step of setting up a listener failed.
enum class ListenFailure { None, Create, Option, Bind, Listen };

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
    // taken (the listener was woken, or the system refused one).
    Socket accept() const;

    // Ends a wait in accept() on another thread. The socket stays open.
    void wake() const;

    // The port this socket is bound to (0 when it is not bound).
    int localPort() const;

    // --- a connection

    // Every later receive or send that waits longer than this fails.
    bool setTimeouts(int milliseconds) const;

    // At most `size` bytes into `buffer`: the number received, 0 when the
    // peer has finished sending, -1 on an error or a time-out.
    long receive(char* buffer, std::size_t size) const;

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
    int handle_ = -1;
};

// Opens an IPv4 TCP socket with SO_REUSEADDR, binds it to `address` (dotted
// decimal) and `port` (0: any free port) and listens with `backlog`.
ListenFailure listenTcp(const std::string& address, int port, int backlog, Socket& listener);

// A connection to `address` (dotted decimal) and `port`; a closed socket when
// it could not be made.
Socket connectTcp(const std::string& address, int port);

#endif  // KELA_PLATFORM_SOCKETS_H
