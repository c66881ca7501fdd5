/*
 * Talks to accessible objects over D-Bus, each addressed by the service and object path in an
 * AtSpiNode. Calls block until the reply or an error arrives, and most failures come back as an
 * empty list, false or an invalid value. The tree is fetched afresh on every walk, since nodes are
 * plain addresses and nothing is cached.
 */
#include "AtSpiReader.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QUuid>

namespace TestSupport {

namespace {

const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");

} // namespace

// Qt keeps connections in a table by name, so a random name lets several readers exist at once
// without sharing one.
AtSpiReader::AtSpiReader(const QString& busAddress)
    : m_name(QStringLiteral("atspi-reader-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_bus(QDBusConnection::connectToBus(busAddress, m_name))
{
}

AtSpiReader::~AtSpiReader()
{
    // The connection stays in Qt's table until it is removed by name; destroying m_bus alone would
    // leave it there.
    QDBusConnection::disconnectFromBus(m_name);
}

QDBusMessage AtSpiReader::call(const AtSpiNode& node, const QString& method,
                               const QVariantList& arguments, const QString& interface)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    return m_bus.call(message);
}

QList<AtSpiNode> AtSpiReader::applications()
{
    return children({QStringLiteral("org.a11y.atspi.Registry"),
                     QStringLiteral("/org/a11y/atspi/accessible/root")});
}

QList<AtSpiNode> AtSpiReader::children(const AtSpiNode& node)
{
    // The reply is one array of (service, path) structures. A child may name another service than
    // its parent, so both parts are kept.
    const QDBusMessage reply = call(node, QStringLiteral("GetChildren"));
    QList<AtSpiNode> children;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    // QDBusArgument is read in sequence: each begin needs its matching end, and the fields must be
    // taken in their wire order.
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        children.append({service, path.path()});
    }
    list.endArray();
    return children;
}

QString AtSpiReader::roleName(const AtSpiNode& node)
{
    return call(node, QStringLiteral("GetRoleName")).arguments().value(0).toString();
}

bool AtSpiReader::hasState(const AtSpiNode& node, AtSpiState state)
{
    // Two 32-bit words, the first holding states 0 to 31.
    const QDBusMessage reply = call(node, QStringLiteral("GetState"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const QList<uint> words = qdbus_cast<QList<uint>>(reply.arguments().constFirst());
    const int bit = int(state);
    // State 25 is bit 25 of word 0; a state 40 would be bit 8 of word 1. The size check comes
    // first, so a short reply reads as state not set.
    return bit / 32 < words.size() && (words[bit / 32] >> (bit % 32)) & 1u;
}

bool AtSpiReader::doAction(const AtSpiNode& node, const QString& action)
{
    const QString interface = QStringLiteral("org.a11y.atspi.Action");
    // A failed property read gives an invalid QVariant, which toInt turns into 0, so the loop is
    // skipped and the result is false.
    const int count = property(node, interface, QStringLiteral("NActions")).toInt();
    for (int i = 0; i < count; ++i) {
        const QString name =
            call(node, QStringLiteral("GetName"), {i}, interface).arguments().value(0).toString();
        if (name.compare(action, Qt::CaseInsensitive) != 0)
            continue;
        const QDBusMessage done = call(node, QStringLiteral("DoAction"), {i}, interface);
        return done.type() == QDBusMessage::ReplyMessage && done.arguments().value(0).toBool();
    }
    return false;
}

QVariant AtSpiReader::property(const AtSpiNode& node, const QString& interface, const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << interface << name;
    const QDBusMessage reply = m_bus.call(get);
    // An error reply holds no QDBusVariant, so the cast yields an empty one and the caller gets an
    // invalid QVariant.
    return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant();
}

QString AtSpiReader::name(const AtSpiNode& node)
{
    return property(node, accessible, QStringLiteral("Name")).toString();
}

QString AtSpiReader::description(const AtSpiNode& node)
{
    return property(node, accessible, QStringLiteral("Description")).toString();
}

std::optional<AtSpiNode> AtSpiReader::find(const AtSpiNode& root,
                                           const std::function<bool(const AtSpiNode&)>& matches,
                                           int depth)
{
    if (matches(root))
        return root;
    // The root itself is tested before the depth, so depth 0 still looks at one node. The limit
    // also ends the walk if the tree loops back on itself.
    if (depth == 0)
        return std::nullopt;
    for (const AtSpiNode& child : children(root))
        if (const auto found = find(child, matches, depth - 1))
            return found;
    return std::nullopt;
}

} // namespace TestSupport
