// What logind says of this login session, on the system bus: the machine about to sleep or
// just woken (PrepareForSleep), the session locked or unlocked (its Lock and Unlock
// signals) and its idle hint. The session is the caller's own ("auto", else by process id);
// without one there are no lock signals and no idle hint. Main thread only.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

namespace Platform {

class LogindSession : public QObject {
    Q_OBJECT
public:
    explicit LogindSession(QDBusConnection systemBus, QObject* parent = nullptr);

    // Seconds since the session went idle, 0 while it is not; none when logind does not
    // answer.
    std::optional<double> idleSeconds();

signals:
    void sleepChanged(bool asleep);
    void sessionLockChanged(bool locked);

private slots:
    void prepareForSleep(bool asleep);
    void lock();
    void unlock();

private:
    QDBusConnection m_bus;
    QString m_sessionPath;
};

} // namespace Platform
