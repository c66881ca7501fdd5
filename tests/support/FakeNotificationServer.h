// A stand-in for the desktop's notification service: it owns org.freedesktop.Notifications
// on a bus, records what it is asked to show and close, and sends the signals the real one
// sends when the user clicks or closes a notification.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace TestSupport {

class FakeNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        uint id = 0;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    // `capabilities` is what GetCapabilities answers. Ids count on from `firstId`, so that a
    // test can tell two servers' notifications apart.
    explicit FakeNotificationServer(QDBusConnection connection,
                                    QStringList capabilities = {QStringLiteral("actions")},
                                    uint firstId = 1);
    ~FakeNotificationServer() override;

    // Takes the service's name; false when someone else has it.
    bool own();
    void disown();

    const QList<Shown>& shown() const { return m_shown; }
    const QList<uint>& closeRequests() const { return m_closeRequests; }
    int capabilityRequests() const { return m_capabilityRequests; }

    // While held, Notify records what it is asked to show but answers only on release: the
    // answer of a busy desktop that comes after the moment it showed the notification.
    void holdAnswers() { m_holdsAnswers = true; }
    void releaseAnswers();

    void sendActionInvoked(uint id, const QString& actionKey);
    void sendNotificationClosed(uint id, uint reason);

public slots:
    QStringList GetCapabilities();
    uint Notify(const QString& applicationName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout);
    void CloseNotification(uint id);

private:
    QDBusConnection m_connection;
    QStringList m_capabilities;
    QList<Shown> m_shown;
    QList<uint> m_closeRequests;
    uint m_lastId = 0;
    int m_capabilityRequests = 0;
    bool m_holdsAnswers = false;
    QList<QDBusMessage> m_heldAnswers;
};

} // namespace TestSupport
