// Turns the termination signals a session sends at logout or shutdown (SIGTERM, SIGINT,
// SIGHUP) into a call on the main thread, so the application ends the way it does when the
// user quits: windows save, the tracker closes its segment. The handler only writes a byte to
// a socket pair; the call happens when the event loop reads it. One instance at a time.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace Platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> onTermination, QObject* parent = nullptr);
    // Gives the signals their earlier handling back.
    ~TerminationSignals() override;

    // Whether the handlers are in place (the socket pair could be made).
    bool isInstalled() const { return m_notifier != nullptr; }

private:
    std::function<void()> m_onTermination;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace Platform
