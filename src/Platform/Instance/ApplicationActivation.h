// How a second launch hands over to the copy already running: the running copy answers the
// desktop's standard org.freedesktop.Application interface under the application's id on the
// session bus, and a new launch asks it to come to the front instead of starting twice.
// Activation only raises a window, so any caller on the user's own session bus may ask; an
// action (the desktop entry's "quick-capture" and "new-task") only opens what its menu item
// opens; a URL handed over (a sign-in's callback) is only offered to what waits for one, which
// checks it itself.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

namespace Platform {

class ApplicationActivation : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // "/com/ovvelmo/OrvVelmo": the id with its dots as slashes, as the interface asks.
    static QString objectPath();

    explicit ApplicationActivation(QDBusConnection connection, QObject* parent = nullptr);
    ~ApplicationActivation() override;

    // Takes the application's name on the bus; false when it cannot (another owner, no bus).
    bool publish();

    // What a launcher hands the process it starts so the running copy may take its place:
    // Wayland's activation token and X11's startup id. Qt's X11 platform takes the startup id
    // out of the environment as the application object is made, so a launch reads them first.
    struct LaunchTokens {
        QString activationToken;
        QString startupId;
        static LaunchTokens fromEnvironment();
    };

    // Waits, within `timeoutMs`, for a copy to own the name: the one that holds the single-instance
    // lock takes it once its first window has painted. True once one does.
    static bool waitForRunningCopy(const QDBusConnection& connection, int timeoutMs = 3000);
    // Asks the copy that owns the name to come to the front, to run `action` when one is
    // named, or to open `uris` when there are some, handing it the launch's tokens; true when
    // it answered in time.
    static bool activateRunningCopy(const QDBusConnection& connection, int timeoutMs = 3000,
                                    const QString& action = {}, const QStringList& uris = {},
                                    const LaunchTokens& tokens = LaunchTokens::fromEnvironment());
    // The action named by a "--action=NAME" argument, as the desktop entry's actions launch
    // the program; empty without one.
    static QString requestedAction(const QStringList& arguments);
    // The URLs the launch was given, as the desktop entry's "%u" passes a callback: every
    // argument that is an absolute URL and not an option (the program's path is neither).
    static QStringList requestedUris(const QStringList& arguments);

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& actionName, const QVariantList& parameter,
                                     const QVariantMap& platformData);

signals:
    void activated();
    // After activated(), for ActivateAction.
    void actionRequested(const QString& actionName);
    // After activated(), for Open.
    void urisOpened(const QStringList& uris);

private:
    QDBusConnection m_connection;
    bool m_published = false;
};

} // namespace Platform
