/*
 * Drives the portal's asynchronous handshake over D-Bus: bind() asks for a session,
 * sessionCreated() stores its handle and asks for the binding, shortcutsBound() completes it, and
 * activated() then turns matching signals into presses. The outcome of a request arrives as a
 * Response signal on a request object, so expectAnswer() has to subscribe before request() sends.
 * m_state tells which step is awaited, and the handlers drop signals that come in another state.
 * Failures go through fail(), which returns to idle so that bind() can be tried again.
 */
#include "Platform/HotKey/PortalGlobalShortcut.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QRandomGenerator>

namespace {

constexpr const char* requestInterface = "org.freedesktop.portal.Request";

// One entry of BindShortcuts' a(sa{sv}): the shortcut's id and its properties.
struct PortalShortcutEntry {
    QString id;
    QVariantMap properties;
};

} // namespace

Q_DECLARE_METATYPE(PortalShortcutEntry)

namespace {

// Writing and reading must keep the same field order, id then properties, which gives the D-Bus
// signature (sa{sv}).
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& entry)
{
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& entry)
{
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

// The token ends up as an element of an object path, which D-Bus limits to letters, digits and
// underscores; the random number tells one request from the next.
QString freshToken()
{
    return QStringLiteral("orvvelmo%1").arg(QRandomGenerator::global()->generate());
}

// The portal's answer 1 is the user's refusal, 2 anything else that stopped it.
QString refusal(uint response)
{
    return response == 1 ? QStringLiteral("o atalho global foi recusado na área de trabalho")
                         : QStringLiteral("o portal da área de trabalho não concluiu o pedido (%1)")
                               .arg(response);
}

} // namespace

namespace Platform {

PortalGlobalShortcut::PortalGlobalShortcut(QDBusConnection bus, Shortcut shortcut, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_shortcut(std::move(shortcut))
{
    // A static initializer runs once per process, however many objects are made. The list needs
    // registering as well as the entry, or the QVariant built in sessionCreated() could not be
    // marshalled.
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalShortcutEntry>();
        qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
        return true;
    }();
    Q_UNUSED(registered);
    // Subscribed once for the object's whole life rather than per session, which is why
    // activated() has to filter by state, session and id.
    m_bus.connect(QString::fromLatin1(service), QString::fromLatin1(path),
                  QString::fromLatin1(interface), QStringLiteral("Activated"), this,
                  SLOT(activated(QDBusMessage)));
}

PortalGlobalShortcut::~PortalGlobalShortcut()
{
    unbind();
}

bool PortalGlobalShortcut::isReachable() const
{
    QDBusConnectionInterface* daemon = m_bus.interface();
    if (!daemon)
        return false;
    const QString name = QString::fromLatin1(service);
    if (daemon->isServiceRegistered(name))
        return true;
    // A portal that is not running yet still counts when the bus can start it on demand.
    const QDBusReply<QStringList> startable = daemon->call(QStringLiteral("ListActivatableNames"));
    return startable.isValid() && startable.value().contains(name);
}

void PortalGlobalShortcut::bind()
{
    if (m_state != State::idle)
        return;
    // Set before request() is called, because request() captures the state to judge its reply by.
    m_state = State::creating;
    const QString token = expectAnswer(SLOT(sessionCreated(uint, QVariantMap)));
    request(QStringLiteral("CreateSession"),
            {QVariantMap{{QStringLiteral("handle_token"), token},
                         {QStringLiteral("session_handle_token"), freshToken()}}});
}

// Also runs from the destructor and from fail(), so it has to work in every state: without a
// pending request or a session those steps are skipped. Close is sent without waiting for its
// reply.
void PortalGlobalShortcut::unbind()
{
    stopExpecting();
    if (!m_session.isEmpty())
        m_bus.asyncCall(QDBusMessage::createMethodCall(
            QString::fromLatin1(service), m_session,
            QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
    m_session.clear();
    m_state = State::idle;
}

QString PortalGlobalShortcut::expectAnswer(const char* slot)
{
    stopExpecting();
    const QString token = freshToken();
    // The portal derives the request path from the caller's unique bus name, without the colon and
    // with dots turned into underscores: ":1.42" becomes "1_42".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_request = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    // Disconnecting needs the same slot string as connecting. Only the pointer is kept, so callers
    // must pass text that outlives the request, as a SLOT() literal does.
    m_requestSlot = slot;
    m_bus.connect(QString::fromLatin1(service), m_request, QString::fromLatin1(requestInterface),
                  QStringLiteral("Response"), this, slot);
    return token;
}

// An empty m_request means nothing is subscribed, so a second call in a row does nothing.
void PortalGlobalShortcut::stopExpecting()
{
    if (m_request.isEmpty())
        return;
    m_bus.disconnect(QString::fromLatin1(service), m_request, QString::fromLatin1(requestInterface),
                     QStringLiteral("Response"), this, m_requestSlot);
    m_request.clear();
}

void PortalGlobalShortcut::request(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                       QString::fromLatin1(interface), method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The state at the time of sending. If the Response has already moved the binding on when the
    // method reply is handled, that reply must not subscribe again to a finished request.
    const State expected = m_state;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, expected](QDBusPendingCallWatcher* finished) {
                // The watcher's parent is this object, so without this each finished one would
                // stay until the parent is destroyed.
                finished->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                if (m_state != expected)
                    return;
                if (reply.isError()) {
                    fail(QStringLiteral("o portal da área de trabalho não oferece atalhos globais (%1)")
                             .arg(reply.error().name()));
                    return;
                }
                // An older portal answers at a path of its own choosing.
                if (const QString handle = reply.value().path(); handle != m_request) {
                    // The old path must be disconnected before m_request is replaced, since
                    // stopExpecting() reads the path from it.
                    const char* slot = m_requestSlot;
                    stopExpecting();
                    m_request = handle;
                    m_requestSlot = slot;
                    m_bus.connect(QString::fromLatin1(service), m_request,
                                  QString::fromLatin1(requestInterface), QStringLiteral("Response"),
                                  this, slot);
                }
            });
}

void PortalGlobalShortcut::sessionCreated(uint response, const QVariantMap& results)
{
    if (m_state != State::creating)
        return;
    stopExpecting();
    // Stored before the response is judged, so that fail() also closes a session whose handle came
    // with a refusal.
    m_session = results.value(QStringLiteral("session_handle")).toString();
    // A response of 0 is not enough: BindShortcuts needs the session handle, so a missing one
    // fails the binding too.
    if (response != 0 || m_session.isEmpty()) {
        fail(refusal(response));
        return;
    }
    m_state = State::binding;
    // The second request has its own token and request object, so the subscription is made anew.
    const QString token = expectAnswer(SLOT(shortcutsBound(uint, QVariantMap)));
    const QList<PortalShortcutEntry> shortcuts{
        {m_shortcut.id,
         {{QStringLiteral("description"), m_shortcut.description},
          {QStringLiteral("preferred_trigger"), m_shortcut.preferredTrigger}}}};
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts),
             QString(), QVariantMap{{QStringLiteral("handle_token"), token}}});
}

// The results are left unread: a response of 0 alone counts as success, whatever trigger the
// desktop chose.
void PortalGlobalShortcut::shortcutsBound(uint response, const QVariantMap&)
{
    if (m_state != State::binding)
        return;
    stopExpecting();
    if (response != 0) {
        fail(refusal(response));
        return;
    }
    // Set before the signal, so a receiver of `bound` already finds isBound() true.
    m_state = State::bound;
    emit bound();
}

// Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options)
void PortalGlobalShortcut::activated(const QDBusMessage& signal)
{
    // value() gives an invalid QVariant past the end of the list, so missing arguments turn into
    // empty strings; an empty session cannot match, as m_session is never empty while bound.
    const QVariantList arguments = signal.arguments();
    const QString session = arguments.value(0).value<QDBusObjectPath>().path();
    const QString id = arguments.value(1).toString();
    if (m_state == State::bound && session == m_session && id == m_shortcut.id)
        emit pressed();
}

// unbind() comes first, so a receiver of `failed` finds the state idle and may call bind() again
// at once.
void PortalGlobalShortcut::fail(const QString& reason)
{
    unbind();
    emit failed(reason);
}

} // namespace Platform

#include "moc_PortalGlobalShortcut.cpp"
