/*
 * Carries a termination signal from the handler to the event loop through a non-blocking socket
 * pair kept in file-scope variables, since a plain handler is given no object to work on. The
 * constructor makes the pair and its notifier before it installs the handler. A writing end of
 * zero or above marks the pair as taken, so an instance made meanwhile gets no notifier, and its
 * destructor then leaves the shared state alone.
 */
#include "Platform/Core/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {
namespace {

constexpr std::array<int, 3> handledSignals{SIGTERM, SIGINT, SIGHUP};
// The writing end, read by the handler; -1 while no instance listens.
volatile std::sig_atomic_t signalWriteEnd = -1;
int signalReadEnd = -1;
std::array<struct sigaction, handledSignals.size()> previousActions{};

void onSignal(int)
{
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds a pending wake-up.
    [[maybe_unused]] const ssize_t written = ::write(int(signalWriteEnd), &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onTermination, QObject* parent)
    : QObject(parent), m_onTermination(std::move(onTermination))
{
    int ends[2];
    if (signalWriteEnd >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0)
        return;
    signalReadEnd = ends[0];
    signalWriteEnd = ends[1];
    m_notifier = new QSocketNotifier(signalReadEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        // Emptied before the call, so signals that came close together end in one call.
        char drained[16];
        while (::read(signalReadEnd, drained, sizeof drained) > 0) {
        }
        if (m_onTermination)
            m_onTermination();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &action, &previousActions[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The handlers go first, so that `onSignal` is not left installed over closed descriptors.
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &previousActions[i], nullptr);
    delete m_notifier;
    ::close(int(signalWriteEnd));
    ::close(signalReadEnd);
    signalWriteEnd = -1;
    signalReadEnd = -1;
}

} // namespace Platform

#include "moc_TerminationSignals.cpp"
