// A server on 127.0.0.1 whose answer never ends: every request gets a 200 with a chunked body
// that goes on until the client goes away. It sends from a thread of its own, so that it keeps
// sending while the test's thread is busy, as a hostile server does while the interface thread
// is, and it tells how much it sent and whether its client has stopped taking what it sends.
#pragma once

#include <QUrl>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace TestSupport {

class EndlessHttpServer {
public:
    EndlessHttpServer();
    ~EndlessHttpServer();
    EndlessHttpServer(const EndlessHttpServer&) = delete;
    EndlessHttpServer& operator=(const EndlessHttpServer&) = delete;

    bool isListening() const { return m_listener >= 0; }
    QUrl baseUrl() const;
    // Bytes sent, heads and chunk framing included, over every request.
    qint64 bytesSent() const { return m_sent.load(); }
    // Blocks the calling thread, which handles no event meanwhile, until what was sent reaches
    // `bytes` or the client's receive window has closed (it took nothing while the socket's
    // buffers filled); false if neither comes within a test's patience.
    bool blockUntilSentOrRefused(qint64 bytes);

private:
    void serve();
    // Reads one request's head and sends the endless answer until the client goes away.
    void answer(int connection);
    bool clientTakesNoMore(int connection) const;
    // Waits until the connection is ready for `events` or the server stops; false on stop.
    bool await(int connection, short events);
    void note(qint64 sent, bool refused);

    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    quint16 m_port = 0;
    std::atomic<qint64> m_sent{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_refused = false;
    std::thread m_thread;
};

} // namespace TestSupport
