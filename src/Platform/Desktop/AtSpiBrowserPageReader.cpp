#include "Platform/Desktop/AtSpiBrowserPageReader.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QQueue>

#include <future>

namespace Platform {

namespace {

using BrowserAutomation::ProbeOutcome;

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// From the AT-SPI2 role and state enumerations.
constexpr uint roleDocumentWeb = 95;
constexpr uint stateActive = 1;
constexpr uint stateShowing = 25;
// Enough for a browser's window furniture above its page.
constexpr int nodeLimit = 1500;

struct AccessibleNode {
    QString service;
    QString path;
};

// One reading, against its deadline.
class AtSpiReading {
public:
    AtSpiReading(QDBusConnection sessionBus, QDeadlineTimer deadline)
        : m_session(std::move(sessionBus)), m_deadline(deadline)
    {
    }

    ProbeOutcome read(qint64 processId)
    {
        const std::optional<QVariant> enabled =
            property(m_session, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                     QStringLiteral("org.a11y.Status"), QStringLiteral("IsEnabled"));
        if (!enabled)
            return ProbeOutcome::unavailable();
        if (!enabled->toBool())
            return ProbeOutcome::denied();
        if (!connectToAccessibilityBus())
            return ProbeOutcome::unavailable();
        for (const QString& service : servicesOf(processId)) {
            for (const AccessibleNode& frame : framesInFront(service)) {
                if (const auto document = showingDocument(frame))
                    return page(*document);
            }
        }
        return ProbeOutcome::unavailable();
    }

private:
    int remainingMs() const { return int(std::max<qint64>(m_deadline.remainingTime(), 1)); }

    QDBusMessage call(QDBusConnection& bus, const QString& service, const QString& path,
                      const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        if (m_deadline.hasExpired())
            return {};
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = bus.call(message, QDBus::Block, remainingMs());
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                   ? reply
                   : QDBusMessage();
    }

    std::optional<QVariant> property(QDBusConnection& bus, const QString& service,
                                     const QString& path, const QString& interface,
                                     const QString& name)
    {
        const QDBusMessage reply =
            call(bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), {interface, name});
        if (reply.arguments().isEmpty())
            return std::nullopt;
        return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
    }

    bool connectToAccessibilityBus()
    {
        QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
        if (address.isEmpty()) {
            const QDBusMessage reply =
                call(m_session, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
            if (!reply.arguments().isEmpty())
                address = reply.arguments().constFirst().toString();
        }
        if (address.isEmpty())
            return false;
        // Kept open for later readings: the name carries the address, which changes only
        // with a new accessibility bus.
        m_bus =
            QDBusConnection::connectToBus(address, QStringLiteral("orv-velmo-atspi@") + address);
        return m_bus.isConnected();
    }

    // The bus clients of the process: a browser may hold more than one.
    QStringList servicesOf(qint64 processId)
    {
        const QDBusMessage names = call(
            m_bus, QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
        QStringList services;
        for (const QString& name : names.arguments().value(0).toStringList()) {
            if (!name.startsWith(QLatin1Char(':')))
                continue;
            const QDBusMessage pid = call(m_bus, QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("GetConnectionUnixProcessID"), {name});
            if (!pid.arguments().isEmpty() &&
                pid.arguments().constFirst().toLongLong() == processId)
                services.append(name);
        }
        return services;
    }

    QList<AccessibleNode> children(const AccessibleNode& node)
    {
        const QDBusMessage reply = call(m_bus, node.service, node.path, accessibleInterface,
                                        QStringLiteral("GetChildren"));
        QList<AccessibleNode> found;
        if (reply.arguments().isEmpty())
            return found;
        const QDBusArgument list = qvariant_cast<QDBusArgument>(reply.arguments().constFirst());
        if (list.currentSignature() != QLatin1String("a(so)"))
            return found;
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            found.append({service, path.path()});
        }
        list.endArray();
        return found;
    }

    bool hasState(const AccessibleNode& node, uint state)
    {
        const QDBusMessage reply =
            call(m_bus, node.service, node.path, accessibleInterface, QStringLiteral("GetState"));
        if (reply.arguments().isEmpty())
            return false;
        QList<uint> words;
        const QVariant value = reply.arguments().constFirst();
        if (value.canConvert<QDBusArgument>())
            qvariant_cast<QDBusArgument>(value) >> words;
        else
            words = qvariant_cast<QList<uint>>(value);
        const qsizetype word = state / 32;
        return word < words.size() && (words[word] >> (state % 32)) & 1u;
    }

    std::optional<uint> role(const AccessibleNode& node)
    {
        const QDBusMessage reply =
            call(m_bus, node.service, node.path, accessibleInterface, QStringLiteral("GetRole"));
        if (reply.arguments().isEmpty())
            return std::nullopt;
        return reply.arguments().constFirst().toUInt();
    }

    // The active windows first; all of them when none says it is active.
    QList<AccessibleNode> framesInFront(const QString& service)
    {
        const QList<AccessibleNode> frames = children({service, rootPath});
        QList<AccessibleNode> active;
        for (const AccessibleNode& frame : frames) {
            if (hasState(frame, stateActive))
                active.append(frame);
        }
        return active.isEmpty() ? frames : active;
    }

    // Breadth first below the window, into showing parts only: a tab in the background
    // holds its document hidden.
    std::optional<AccessibleNode> showingDocument(const AccessibleNode& frame)
    {
        QQueue<AccessibleNode> queue;
        queue.enqueue(frame);
        int visited = 0;
        while (!queue.isEmpty() && ++visited <= nodeLimit && !m_deadline.hasExpired()) {
            const AccessibleNode node = queue.dequeue();
            const bool isWindow = visited == 1;
            if (!isWindow && !hasState(node, stateShowing))
                continue;
            if (role(node) == roleDocumentWeb)
                return node;
            for (const AccessibleNode& child : children(node))
                queue.enqueue(child);
        }
        return std::nullopt;
    }

    ProbeOutcome page(const AccessibleNode& document)
    {
        const QDBusMessage reply =
            call(m_bus, document.service, document.path, QStringLiteral("org.a11y.atspi.Document"),
                 QStringLiteral("GetAttributes"));
        if (reply.arguments().isEmpty())
            return ProbeOutcome::unavailable();
        QMap<QString, QString> attributes;
        qvariant_cast<QDBusArgument>(reply.arguments().constFirst()) >> attributes;
        // Firefox names the address DocURL, Chromium URI.
        const QString url =
            attributes.value(QStringLiteral("DocURL"), attributes.value(QStringLiteral("URI")));
        const QString title = property(m_bus, document.service, document.path, accessibleInterface,
                                       QStringLiteral("Name"))
                                  .value_or(QVariant())
                                  .toString();
        return ProbeOutcome::answered(url, title);
    }

    QDBusConnection m_session;
    QDBusConnection m_bus{QString()};
    QDeadlineTimer m_deadline;
};

} // namespace

AtSpiBrowserPageReader::AtSpiBrowserPageReader(QDBusConnection sessionBus, Limits limits)
    : m_sessionBus(std::move(sessionBus)), m_limits(limits)
{
    m_worker.setMaxThreadCount(1);
}

AtSpiBrowserPageReader::~AtSpiBrowserPageReader()
{
    m_worker.waitForDone();
}

ProbeOutcome AtSpiBrowserPageReader::probe(const QString& applicationId, qint64 processId)
{
    if (!BrowserAutomation::supported().contains(applicationId) || processId <= 0)
        return ProbeOutcome::unavailable();
    // A reading that overran its limit is still running: the bus is slow, do not queue more.
    if (m_reading->exchange(true))
        return ProbeOutcome::unavailable();
    auto answer = std::make_shared<std::promise<ProbeOutcome>>();
    std::future<ProbeOutcome> outcome = answer->get_future();
    // The reading may go on past the limit; its deadline ends it soon after.
    const QDeadlineTimer deadline(m_limits.reading);
    m_worker.start([answer, reading = m_reading, bus = m_sessionBus, deadline, processId] {
        // Whatever the reading does, the next one may start and this one has an answer: an
        // exception leaving the worker would end the process. The next may start before the
        // answer is given, so a probe made as soon as this one returns is not turned away.
        ProbeOutcome read = ProbeOutcome::unavailable();
        try {
            read = AtSpiReading(bus, deadline).read(processId);
        } catch (...) {
        }
        reading->store(false);
        answer->set_value(std::move(read));
    });
    if (outcome.wait_for(m_limits.heartbeatWait) != std::future_status::ready)
        return ProbeOutcome::unavailable();
    return outcome.get();
}

bool AtSpiBrowserPageReader::allowPageReading()
{
    QDBusMessage set = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
        << QVariant::fromValue(QDBusVariant(true));
    return m_sessionBus.call(set, QDBus::Block, int(m_limits.switchAnswer.count())).type() ==
           QDBusMessage::ReplyMessage;
}

} // namespace Platform
