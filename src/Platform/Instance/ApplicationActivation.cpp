/*
 * Carries a launch over to the copy already running, through one D-Bus name and object path. The
 * running copy publishes itself and turns incoming calls into signals. A new launch can wait for
 * the name, then sends one blocking call and learns from the reply whether it was taken. Open and
 * ActivateAction go through Activate first, so a token that came with the call is in the
 * environment before any signal goes out.
 */
#include "Platform/Instance/ApplicationActivation.h"

#include "Platform/Core/ApplicationIdentity.h"
#include "Platform/Desktop/X11StartupNotification.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

namespace Platform {

QString ApplicationActivation::objectPath()
{
    return u'/' + QString::fromLatin1(ApplicationIdentity::id).replace(u'.', u'/');
}

ApplicationActivation::ApplicationActivation(QDBusConnection connection, QObject* parent)
    : QObject(parent), m_connection(std::move(connection))
{
}

ApplicationActivation::~ApplicationActivation()
{
    // Without a successful publish neither the object nor the name is held, so there is nothing to
    // give back.
    if (!m_published)
        return;
    m_connection.unregisterObject(objectPath());
    m_connection.unregisterService(QString::fromLatin1(ApplicationIdentity::id));
}

bool ApplicationActivation::publish()
{
    if (m_published)
        return true;
    // The object goes up before the name, because a launch waiting for the name may call as soon
    // as it appears. If the name is refused the object comes down again, so publish can be
    // retried.
    if (!m_connection.isConnected() ||
        !m_connection.registerObject(objectPath(), this, QDBusConnection::ExportScriptableSlots))
        return false;
    if (!m_connection.registerService(QString::fromLatin1(ApplicationIdentity::id))) {
        m_connection.unregisterObject(objectPath());
        return false;
    }
    m_published = true;
    return true;
}

ApplicationActivation::LaunchTokens ApplicationActivation::LaunchTokens::fromEnvironment()
{
    return {qEnvironmentVariable("XDG_ACTIVATION_TOKEN"),
            qEnvironmentVariable("DESKTOP_STARTUP_ID")};
}

bool ApplicationActivation::waitForRunningCopy(const QDBusConnection& connection, int timeoutMs)
{
    if (!connection.isConnected())
        return false;
    const QString name = QString::fromLatin1(ApplicationIdentity::id);
    // Watched before it is asked, so that a name taken in between is not missed.
    QDBusServiceWatcher watcher(name, connection, QDBusServiceWatcher::WatchForRegistration);
    QEventLoop waiting;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &waiting,
                     &QEventLoop::quit);
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &waiting, &QEventLoop::quit);
    // With the name already owned no registration signal would come, and the loop would run until
    // the timeout.
    if (connection.interface()->isServiceRegistered(name))
        return true;
    patience.start(timeoutMs);
    waiting.exec();
    // The loop ends on a registration or on the timeout, so the bus is asked again; a name taken
    // and dropped meanwhile gives false.
    return connection.interface()->isServiceRegistered(name);
}

bool ApplicationActivation::activateRunningCopy(const QDBusConnection& connection, int timeoutMs,
                                                const QString& action, const QStringList& uris,
                                                const LaunchTokens& tokens)
{
    if (!connection.isConnected())
        return false;
    // URIs win over an action: with both given, Open is sent and the action is dropped.
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(ApplicationIdentity::id), objectPath(),
                                       QStringLiteral("org.freedesktop.Application"),
                                       !uris.isEmpty()    ? QStringLiteral("Open")
                                       : action.isEmpty() ? QStringLiteral("Activate")
                                                          : QStringLiteral("ActivateAction"));
    // The launch's activation token lets the running copy's window past focus-stealing
    // prevention.
    QVariantMap platformData;
    if (!tokens.activationToken.isEmpty())
        platformData.insert(QStringLiteral("activation-token"), tokens.activationToken);
    if (!tokens.startupId.isEmpty())
        platformData.insert(QStringLiteral("desktop-startup-id"), tokens.startupId);
    if (!uris.isEmpty())
        call << uris;
    else if (!action.isEmpty())
        call << action << QVariant::fromValue(QVariantList());
    // The platform data goes last to match the slots' signatures: Open takes (uris, data),
    // ActivateAction (name, parameters, data) and Activate (data) alone.
    call << platformData;
    // Never starts a copy through the bus: only one already running may answer.
    call.setAutoStartService(false);
    const QDBusMessage reply = connection.call(call, QDBus::Block, timeoutMs);
    // A timeout or a refused call comes back as an error message, which gives false.
    return reply.type() == QDBusMessage::ReplyMessage;
}

void ApplicationActivation::Activate(const QVariantMap& platformData)
{
    // Qt's Wayland windows take the token from the environment when they next ask to be
    // activated.
    if (const QString token = platformData.value(QStringLiteral("activation-token")).toString();
        !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    emit activated();
    // The window is up: the launch that brought it ends its startup feedback here, since Qt
    // only does so for the launch that started this process.
    if (const QString id = platformData.value(QStringLiteral("desktop-startup-id")).toString();
        !id.isEmpty())
        X11StartupNotification::complete(id);
}

void ApplicationActivation::Open(const QStringList& uris, const QVariantMap& platformData)
{
    Activate(platformData);
    emit urisOpened(uris);
}

QString ApplicationActivation::requestedAction(const QStringList& arguments)
{
    // "--action=new-task" gives "new-task". The first match wins, and a bare "--action=" gives an
    // empty string, the same as no action.
    const QString prefix = QStringLiteral("--action=");
    for (const QString& argument : arguments)
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    return {};
}

QStringList ApplicationActivation::requestedUris(const QStringList& arguments)
{
    QStringList uris;
    for (const QString& argument : arguments) {
        if (argument.startsWith(u'-'))
            continue;
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid() && url.scheme().size() > 1)
            uris << argument;
    }
    return uris;
}

// The parameter list is ignored; activateRunningCopy sends an empty one.
void ApplicationActivation::ActivateAction(const QString& actionName, const QVariantList&,
                                           const QVariantMap& platformData)
{
    Activate(platformData);
    emit actionRequested(actionName);
}

} // namespace Platform

#include "moc_ApplicationActivation.cpp"
