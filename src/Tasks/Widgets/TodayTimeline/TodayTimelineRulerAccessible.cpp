/*
 * Gives the ruler a tree of accessible children that have no widgets of their own. The installed
 * factory wraps a ruler in a pane interface, which creates one child interface per element key on
 * first request and keeps its id. A child stores only the ruler and its key, and looks its element
 * up again for each text, rectangle, role or state query. A key that has disappeared therefore
 * yields empty answers and an invalid, invisible child instead of stale data.
 */
#include "Tasks/Widgets/TodayTimeline/TodayTimelineRulerAccessible.h"

#include "Tasks/Widgets/TodayTimeline/TodayTimelineRuler.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// Returns a copy, so callers hold nothing that points into the list. A destroyed ruler and an
// unknown key both give nullopt.
std::optional<TodayTimelineRuler::AccessibleElement> elementOf(const TodayTimelineRuler* ruler,
                                                               const QString& key)
{
    if (!ruler)
        return std::nullopt;
    for (const auto& element : ruler->accessibleElements()) {
        if (element.key == key)
            return element;
    }
    return std::nullopt;
}

class RulerElementAccessible : public QAccessibleInterface {
public:
    RulerElementAccessible(TodayTimelineRuler* ruler, QString key)
        : m_ruler(ruler), m_key(std::move(key))
    {
    }

    // There is no QObject behind a child, so validity rests on the ruler still existing and still
    // listing the key.
    bool isValid() const override { return elementOf(m_ruler, m_key).has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_ruler ? m_ruler->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_ruler);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override
    {
        const auto element = elementOf(m_ruler, m_key);
        if (!element)
            return {};
        if (type == QAccessible::Name)
            return element->label;
        if (type == QAccessible::Description)
            return element->hint;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const auto element = elementOf(m_ruler, m_key);
        if (!element)
            return {};
        // Element rectangles are in ruler coordinates, while accessibility expects screen
        // coordinates; only the corner needs mapping.
        return QRect(m_ruler->mapToGlobal(element->rect.topLeft()), element->rect.size());
    }
    QAccessible::Role role() const override
    {
        const auto element = elementOf(m_ruler, m_key);
        // The free space, the work boundaries and the now line are read as what they say.
        return element && element->isButton ? QAccessible::Button : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto element = elementOf(m_ruler, m_key);
        state.invisible = !element;
        state.selectable = element && element->isButton;
        state.selected = element && element->isSelected;
        return state;
    }

private:
    QPointer<TodayTimelineRuler> m_ruler;
    QString m_key;
};

class RulerAccessible : public QAccessibleWidget {
public:
    explicit RulerAccessible(TodayTimelineRuler* ruler)
        : QAccessibleWidget(ruler, QAccessible::Pane)
    {
    }

    int childCount() const override { return int(ruler()->accessibleElements().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto elements = ruler()->accessibleElements();
        if (index < 0 || index >= elements.size())
            return nullptr;
        const QString& key = elements[index].key;
        // Keyed by element and not by index: a card that moves from position 2 to 0 keeps its
        // interface and id. Registering hands the interface to Qt's accessibility cache, which
        // owns it from then on.
        if (!m_children.contains(key)) {
            auto* element = new RulerElementAccessible(ruler(), key);
            m_children.insert(key, QAccessible::registerAccessibleInterface(element));
        }
        return QAccessible::accessibleInterface(m_children.value(key));
    }
    // Creates nothing: only children already handed out by child() can match, and others give -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto elements = ruler()->accessibleElements();
        for (int i = 0; i < elements.size(); ++i) {
            if (m_children.contains(elements[i].key) &&
                QAccessible::accessibleInterface(m_children.value(elements[i].key)) == child)
                return i;
        }
        return -1;
    }

private:
    TodayTimelineRuler* ruler() const { return static_cast<TodayTimelineRuler*>(widget()); }
    mutable QHash<QString, QAccessible::Id> m_children;
};

QAccessibleInterface* rulerAccessibleFactory(const QString& className, QObject* object)
{
    // The class name is what justifies the static_cast. Returning null for other objects lets Qt
    // go on to its other factories.
    if (className == QLatin1String("TodayTimelineRuler") && object && object->isWidgetType())
        return new RulerAccessible(static_cast<TodayTimelineRuler*>(object));
    return nullptr;
}

} // namespace

void installTodayTimelineRulerAccessibility()
{
    // The static's initialiser runs on the first call only, so repeated calls do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(rulerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void updateTodayTimelineRulerAccessibility(QWidget* ruler)
{
    // Without an active accessibility client no event is built or sent.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(ruler, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
