#include "Tasks/Widgets/Upcoming/UpcomingCalendarAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace {

std::optional<AccessibleCardSource::Element> cardOf(const QWidget* widget, const QString& key)
{
    const auto* source = dynamic_cast<const AccessibleCardSource*>(widget);
    if (!source)
        return std::nullopt;
    for (const AccessibleCardSource::Element& element : source->accessibleCards())
        if (element.key == key)
            return element;
    return std::nullopt;
}

class CardAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CardAccessible(QWidget* widget, QString key) : m_widget(widget), m_key(std::move(key)) {}

    bool isValid() const override { return cardOf(m_widget, m_key).has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_widget ? m_widget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_widget);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override
    {
        const auto card = cardOf(m_widget, m_key);
        if (!card)
            return {};
        if (type == QAccessible::Name)
            return card->name;
        if (type == QAccessible::Description)
            return card->hint;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const auto card = cardOf(m_widget, m_key);
        if (!card)
            return {};
        return QRect(m_widget->mapToGlobal(card->rect.topLeft()), card->rect.size());
    }
    QAccessible::Role role() const override
    {
        const auto card = cardOf(m_widget, m_key);
        return card && card->isPressable ? QAccessible::Button : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto card = cardOf(m_widget, m_key);
        state.invisible = !card;
        state.selectable = card && card->isPressable;
        state.selected = card && card->isSelected;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override
    {
        const auto card = cardOf(m_widget, m_key);
        return card && card->isPressable ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            if (auto* source = dynamic_cast<AccessibleCardSource*>(m_widget.data()))
                source->pressAccessibleCard(m_key);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> m_widget;
    QString m_key;
};

class CalendarAccessible : public QAccessibleWidget {
public:
    explicit CalendarAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}

    int childCount() const override { return int(source()->accessibleCards().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto cards = source()->accessibleCards();
        if (index < 0 || index >= cards.size())
            return nullptr;
        const QString& key = cards[index].key;
        if (!m_children.contains(key))
            m_children.insert(
                key, QAccessible::registerAccessibleInterface(new CardAccessible(widget(), key)));
        return QAccessible::accessibleInterface(m_children.value(key));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto cards = source()->accessibleCards();
        for (int i = 0; i < cards.size(); ++i)
            if (m_children.contains(cards[i].key) &&
                QAccessible::accessibleInterface(m_children.value(cards[i].key)) == child)
                return i;
        return -1;
    }

private:
    const AccessibleCardSource* source() const
    {
        return dynamic_cast<const AccessibleCardSource*>(widget());
    }
    mutable QHash<QString, QAccessible::Id> m_children;
};

QAccessibleInterface* calendarAccessibleFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType())
        if (auto* widget = static_cast<QWidget*>(object);
            dynamic_cast<AccessibleCardSource*>(widget))
            return new CalendarAccessible(widget);
    return nullptr;
}

} // namespace

namespace UpcomingCalendarAccessible {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(calendarAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace UpcomingCalendarAccessible
