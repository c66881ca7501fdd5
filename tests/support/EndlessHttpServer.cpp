/*
 * Runs one thread that accepts loopback connections one after another and sends each an endless
 * chunked body. The thread adds up the bytes its socket accepted and tracks whether the client's
 * window is shut, both under a mutex, and wakes a test blocked on either. Each wait also watches a
 * stop pipe, so the destructor can end the thread in the middle of an answer.
 */
#include "EndlessHttpServer.h"

#include "TestWait.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace TestSupport {

namespace {

// One chunk of the body, sent again and again: 64 KiB, as a large real answer arrives.
const std::string& endlessChunk()
{
    // The size line is hexadecimal and must match the payload: 10000 is 65536 bytes, so with its
    // 7-byte size line and closing CRLF one chunk is 65545 bytes.
    static const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    return chunk;
}

constexpr char endlessHead[] = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                               "Transfer-Encoding: chunked\r\n\r\n";

// How often a server whose socket is full looks again whether its client still reads.
constexpr int recheckMs = 10;

} // namespace

EndlessHttpServer::EndlessHttpServer()
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero at bind, so the kernel picks a free one and getsockname reads it
    // back. On failure m_listener stays -1 and no thread starts.
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(m_stop, O_CLOEXEC) != 0) {
        if (listener >= 0)
            close(listener);
        return;
    }
    m_listener = listener;
    m_port = ntohs(address.sin_port);
    // Started last, because serve() reads m_listener and the pipe without a lock.
    m_thread = std::thread([this] { serve(); });
}

EndlessHttpServer::~EndlessHttpServer()
{
    if (m_thread.joinable()) {
        // The byte is never read, so the pipe stays readable and every later await() returns
        // false, first in answer(), then in serve().
        const char stop = 's';
        (void)!write(m_stop[1], &stop, 1);
        m_thread.join();
    }
    for (const int descriptor : {m_listener, m_stop[0], m_stop[1]})
        if (descriptor >= 0)
            close(descriptor);
}

QUrl EndlessHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

bool EndlessHttpServer::blockUntilSentOrRefused(qint64 bytes)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(patienceMs),
                              [&] { return m_sent.load() >= bytes || m_refused; });
}

void EndlessHttpServer::serve()
{
    while (await(m_listener, POLLIN)) {
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        answer(connection);
        close(connection);
    }
}

void EndlessHttpServer::answer(int connection)
{
    // Clears a refusal left by the previous connection; the byte total carries on.
    note(0, false);
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!await(connection, POLLIN))
            return;
        char buffer[4096];
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return;
        if (got > 0)
            request.append(buffer, std::size_t(got));
    }
    std::string pending = endlessHead;
    std::size_t offset = 0;
    for (;;) {
        if (offset == pending.size()) {
            pending = endlessChunk();
            offset = 0;
        }
        // A send may take only part: if 40000 of 65545 bytes go, offset keeps the other 25545 for
        // the next round. Without MSG_NOSIGNAL a client that left would raise SIGPIPE.
        const ssize_t sent =
            send(connection, pending.data() + offset, pending.size() - offset, MSG_NOSIGNAL);
        if (sent > 0) {
            offset += std::size_t(sent);
            note(sent, false);
            continue;
        }
        if (errno != EAGAIN && errno != EINTR)
            return; // the client went away
        if (clientTakesNoMore(connection))
            note(0, true);
        if (!await(connection, POLLOUT))
            return;
    }
}

bool EndlessHttpServer::clientTakesNoMore(int connection) const
{
    tcp_info info{};
    socklen_t length = sizeof info;
    // An older kernel may fill in a shorter tcp_info; the zeroed window field would then pass for
    // a closed window, hence the length check.
    return getsockopt(connection, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 &&
           length >= socklen_t(offsetof(tcp_info, tcpi_snd_wnd) + sizeof info.tcpi_snd_wnd) &&
           info.tcpi_snd_wnd == 0;
}

bool EndlessHttpServer::await(int connection, short events)
{
    for (;;) {
        pollfd watched[] = {{connection, events, 0}, {m_stop[0], POLLIN, 0}};
        const int ready = poll(watched, 2, recheckMs);
        if (ready < 0 && errno != EINTR)
            return false;
        if (watched[1].revents != 0)
            return false;
        // Errors and hang-ups count as ready too; the caller's next recv or send reports them.
        if (watched[0].revents != 0)
            return true;
        // Nothing yet: a full socket looks again whether its client still reads.
        if (events == POLLOUT && clientTakesNoMore(connection))
            note(0, true);
    }
}

void EndlessHttpServer::note(qint64 sent, bool refused)
{
    {
        // Changed under the waiter's mutex, so no wake-up falls between its check and its sleep.
        std::lock_guard lock(m_mutex);
        m_sent += sent;
        m_refused = refused;
    }
    m_changed.notify_all();
}

} // namespace TestSupport
