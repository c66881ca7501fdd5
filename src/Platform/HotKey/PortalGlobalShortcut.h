// A system-wide shortcut through the desktop portal's GlobalShortcuts interface, the way a
// Wayland session lets an application hear a key while another one has the focus: a session
// is created, the shortcut is bound with the trigger it would like (the desktop may ask the
// user, or pick another), and each activation is heard as a press. Main thread only.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

namespace Platform {

class PortalGlobalShortcut : public QObject {
    Q_OBJECT
public:
    static constexpr const char* service = "org.freedesktop.portal.Desktop";
    static constexpr const char* path = "/org/freedesktop/portal/desktop";
    static constexpr const char* interface = "org.freedesktop.portal.GlobalShortcuts";

    struct Shortcut {
        QString id;
        QString description;
        // In the portal's form, "SHIFT+LOGO+n".
        QString preferredTrigger;
    };

    PortalGlobalShortcut(QDBusConnection bus, Shortcut shortcut, QObject* parent = nullptr);
    // Closes the session.
    ~PortalGlobalShortcut() override;

    // Whether a desktop portal runs on the bus or the bus can start one; asks the bus only, so
    // it answers at once. Whether that portal offers global shortcuts, only `bind` finds out.
    bool isReachable() const;

    // Creates the session and binds the shortcut; `bound` or `failed` says how it went. Nothing
    // happens while a binding runs or once bound.
    void bind();
    // Closes the session; a later bind starts again.
    void unbind();
    bool isBound() const { return m_state == State::bound; }

signals:
    void bound();
    void failed(const QString& reason);
    void pressed();

private slots:
    void sessionCreated(uint response, const QVariantMap& results);
    void shortcutsBound(uint response, const QVariantMap& results);
    void activated(const QDBusMessage& signal);

private:
    enum class State { idle, creating, binding, bound };
    // Listens for the answer to a request before it is made, as the portal may answer at once,
    // and returns the request's token.
    QString expectAnswer(const char* slot);
    void stopExpecting();
    // Makes the request; a refusal of the call itself fails the binding.
    void request(const QString& method, const QVariantList& arguments);
    void fail(const QString& reason);

    QDBusConnection m_bus;
    Shortcut m_shortcut;
    State m_state = State::idle;
    QString m_request;
    const char* m_requestSlot = nullptr;
    QString m_session;
};

} // namespace Platform
