// Reads accessible trees over the accessibility bus as a screen reader does: from the
// registry's desktop to each registered application and down its children, asking each node
// for its role, name and description.
#pragma once

#include <QDBusConnection>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace TestSupport {

struct AtSpiNode {
    QString service;
    QString path;
    bool operator==(const AtSpiNode&) const = default;
};

// The states of AT-SPI's state set this reader is asked about, numbered as AT-SPI numbers them.
enum class AtSpiState {
    focusable = 11,
    focused = 12,
    selectable = 22,
    selected = 23,
    showing = 25
};

class AtSpiReader {
public:
    explicit AtSpiReader(const QString& busAddress);
    ~AtSpiReader();
    AtSpiReader(const AtSpiReader&) = delete;
    AtSpiReader& operator=(const AtSpiReader&) = delete;

    bool isConnected() const { return m_bus.isConnected(); }
    // The applications registered on the desktop.
    QList<AtSpiNode> applications();
    QList<AtSpiNode> children(const AtSpiNode& node);
    // The role's name as AT-SPI spells it ("chart", "push button").
    QString roleName(const AtSpiNode& node);
    QString name(const AtSpiNode& node);
    QString description(const AtSpiNode& node);
    bool hasState(const AtSpiNode& node, AtSpiState state);
    // Runs the node's action named `action` ("Press"), as a screen reader's activate key does;
    // false when it has no such action or the call fails.
    bool doAction(const AtSpiNode& node, const QString& action);
    // A property of one of the node's interfaces ("org.a11y.atspi.Value", "CurrentValue").
    QVariant property(const AtSpiNode& node, const QString& interface, const QString& name);
    // The first node, depth first from `root`, that `matches`.
    std::optional<AtSpiNode> find(const AtSpiNode& root,
                                  const std::function<bool(const AtSpiNode&)>& matches,
                                  int depth = 40);

private:
    QDBusMessage call(const AtSpiNode& node, const QString& method,
                      const QVariantList& arguments = {},
                      const QString& interface = QStringLiteral("org.a11y.atspi.Accessible"));

    QString m_name;
    QDBusConnection m_bus;
};

} // namespace TestSupport
