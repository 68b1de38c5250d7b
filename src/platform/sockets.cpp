/*
 * Wraps POSIX stream sockets around one descriptor, with -1 standing for a closed one. listenTcp
 * and connectTcp build a Socket step by step and hand it out open only when each step has worked;
 * accept makes further ones from a listener. Accepting, receiving and sending start over when a
 * signal interrupts them, and the latter two tell "nothing yet" apart from an error, so callers
 * need not look at errno. waitForSockets polls several sockets at once and marks those worth a
 * call.
 */
#include "platform/sockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <utility>

Socket::~Socket() {
    close();
}

Socket::Socket(Socket&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    // Without this check a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

void Socket::close() {
    // The handle becomes -1 before the system call runs, so a second close() or the destructor
    // finds nothing to close and cannot hit a descriptor number that has been given out again.
    if (handle_ >= 0) ::close(std::exchange(handle_, -1));
}

Socket Socket::accept() const {
    for (;;) {
        // Close-on-exec: a compiler started while a browser is connected
        // must not keep the connection (or the port) open after the tool.
        int connection = ::accept4(handle_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) return Socket(connection);
        if (errno != EINTR) return Socket();
    }
}

// On Linux, shutting a listener down makes a blocked accept() return at once
// and a poll() of it report a hang-up, which closing it from another thread
// does not promise.
void Socket::wake() const {
    ::shutdown(handle_, SHUT_RDWR);
}

int Socket::localPort() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(handle_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    // The port is stored in network byte order. After a bind to port 0 this is how the port the
    // system picked is found.
    return ntohs(address.sin_port);
}

bool Socket::setTimeouts(int milliseconds) const {
    timeval limit{};
    limit.tv_sec = milliseconds / 1000;
    // The remainder goes in as microseconds: 1500 ms gives tv_sec 1 and tv_usec 500000. Zero in
    // both fields means no time limit.
    limit.tv_usec = (milliseconds % 1000) * 1000;
    return setsockopt(handle_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0 &&
           setsockopt(handle_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0;
}

bool Socket::setNonBlocking() const {
    // The present flags are read first and written back with the new one, so that the others stay
    // set.
    int flags = fcntl(handle_, F_GETFL);
    return flags >= 0 && fcntl(handle_, F_SETFL, flags | O_NONBLOCK) == 0;
}

// A time-out of SO_RCVTIMEO or SO_SNDTIMEO shows as the same errno as a
// non-blocking socket's "not now".
static long failure() {
    // Reads errno, so it must be called before anything else can change it.
    return errno == EAGAIN || errno == EWOULDBLOCK ? Socket::kWouldWait : -1;
}

long Socket::receive(char* buffer, std::size_t size) const {
    for (;;) {
        ssize_t received = ::recv(handle_, buffer, size, 0);
        if (received >= 0) return static_cast<long>(received);
        if (errno != EINTR) return failure();
    }
}

// MSG_NOSIGNAL: a browser that closes a tab mid-download must cost one
// failed write, not the SIGPIPE that would end the whole tool.
long Socket::send(const char* data, std::size_t size) const {
    for (;;) {
        ssize_t sent = ::send(handle_, data, size, MSG_NOSIGNAL);
        if (sent >= 0) return static_cast<long>(sent);
        if (errno != EINTR) return failure();
    }
}

bool Socket::sendAll(const char* data, std::size_t size) const {
    while (size > 0) {
        long sent = send(data, size);
        // Also ends on kWouldWait, which is negative. Part of the data may have gone out by then,
        // and the caller does not learn how much.
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

void Socket::finishSending() const {
    ::shutdown(handle_, SHUT_WR);
}

void Socket::resetOnClose() const {
    linger immediately{};
    // Lingering switched on with a time of zero makes close() drop unsent data and send a reset.
    immediately.l_onoff = 1;
    immediately.l_linger = 0;
    setsockopt(handle_, SOL_SOCKET, SO_LINGER, &immediately, sizeof immediately);
}

static bool fillAddress(const std::string& text, int port, sockaddr_in& address) {
    address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    // The range is checked on the int, since the cast above wraps: 65536 would become 0, which
    // asks bind for any free port. inet_pton gives 1 only for a dotted-decimal address, so a name
    // such as "localhost" fails.
    return port >= 0 && port <= 65535 && inet_pton(AF_INET, text.c_str(), &address.sin_addr) == 1;
}

ListenFailure listenTcp(const std::string& address, int port, int backlog, Socket& listener) {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.isOpen()) return ListenFailure::Create;
    int on = 1;
    // Has to come before bind, which is where the option takes effect. Each early return closes
    // the new socket through its destructor.
    if (setsockopt(socket.handle_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) return ListenFailure::Option;
    sockaddr_in local;
    // An unusable address or port is reported as a Bind failure too.
    if (!fillAddress(address, port, local) ||
        ::bind(socket.handle_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        return ListenFailure::Bind;
    if (::listen(socket.handle_, backlog) != 0) return ListenFailure::Listen;
    // `listener` is touched only on success; whatever it held before is closed by the move.
    listener = std::move(socket);
    return ListenFailure::None;
}

Socket connectTcp(const std::string& address, int port) {
    sockaddr_in remote;
    if (!fillAddress(address, port, remote)) return Socket();
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.isOpen()) return Socket();
    if (::connect(socket.handle_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) return Socket();
    return socket;
}

bool waitForSockets(std::vector<SocketWait>& waits, int milliseconds) {
    std::vector<pollfd> polled(waits.size());
    for (std::size_t i = 0; i < waits.size(); ++i) {
        waits[i].ready = false;
        // Entry i of `polled` belongs to entry i of `waits`; `socket` must not be null. poll skips
        // a closed socket, whose handle is negative, and leaves it not ready.
        polled[i].fd = waits[i].socket->handle_;
        polled[i].events = static_cast<short>((waits[i].read ? POLLIN : 0) | (waits[i].write ? POLLOUT : 0));
    }
    int found = ::poll(polled.data(), polled.size(), milliseconds);
    // After a signal every `ready` is still false from the loop above, so the caller sees the same
    // result as when the time ran out.
    if (found < 0) return errno == EINTR;
    for (std::size_t i = 0; i < waits.size(); ++i) waits[i].ready = polled[i].revents != 0;
    return true;
}
