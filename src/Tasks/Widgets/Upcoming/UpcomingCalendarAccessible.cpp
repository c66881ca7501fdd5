/*
 * Gives painted cards, which are not widgets, a place in the accessibility tree and a keyboard
 * focus of their own. The widget supplies its cards as a list that is cached with an index by key;
 * the accessible objects and the key handling both read that cache. Everything refers to a card by
 * key, so a card keeps its identity when a new layout moves it. After the cards change,
 * announceCardsChanged must run, or readers keep seeing the old list.
 */
#include "Tasks/Widgets/Upcoming/UpcomingCalendarAccessible.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PressableAccessibleLeaf.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

namespace {

// The pointer leads into the cached list, so it must not be kept across forgetShownCards. A null
// widget gives null.
const AccessibleCardSource::Element* cardOf(const QWidget* widget, const QString& key)
{
    const auto* source = dynamic_cast<const AccessibleCardSource*>(widget);
    return source ? source->shownCard(key) : nullptr;
}

// Stands for one painted card. It holds no copy of the card but looks it up by key at each call,
// so name, place and state follow the latest layout, and it turns invalid once the key is gone.
class CardAccessible : public DesignSystem::PressableAccessibleLeaf {
public:
    CardAccessible(QWidget* widget, QString key) : m_widget(widget), m_key(std::move(key)) {}

    bool isValid() const override { return cardOf(m_widget, m_key) != nullptr; }
    QWindow* window() const override
    {
        return m_widget ? m_widget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_widget);
    }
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
    QRect rect() const override
    {
        const auto card = cardOf(m_widget, m_key);
        if (!card)
            return {};
        // Cards are kept in the widget's coordinates, while accessibility wants those of the
        // screen.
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
    QStringList actionNames() const override
    {
        const auto card = cardOf(m_widget, m_key);
        return card && card->isPressable ? QStringList{pressAction()} : QStringList{};
    }
    void press() override
    {
        if (auto* source = dynamic_cast<AccessibleCardSource*>(m_widget.data()))
            source->pressAccessibleCard(m_key);
    }

private:
    // Becomes null when the widget is deleted, after which each look-up finds no card.
    QPointer<QWidget> m_widget;
    QString m_key;
};

// Stands for the whole calendar. Its children are numbered with the cards first and the child
// widgets after them, and child and indexOfChild must agree on that order.
class CalendarAccessible : public QAccessibleWidget {
public:
    explicit CalendarAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}

    // The painted cards, then the widgets on the calendar (a day's "Criar compromisso" button);
    // none while the calendar is hidden.
    int childCount() const override { return int(cards().size()) + widgetCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const auto& cards = this->cards();
        // With 5 cards and one widget, index 5 is the widget's child 0, and 6 gives null.
        if (index >= cards.size())
            return index < cards.size() + widgetCount()
                       ? QAccessibleWidget::child(index - int(cards.size()))
                       : nullptr;
        if (index < 0)
            return nullptr;
        const QString& key = cards[index].key;
        // Each key is registered once and its id kept, so asking again returns the same object
        // instead of making another.
        if (!m_children.contains(key))
            m_children.insert(
                key, QAccessible::registerAccessibleInterface(new CardAccessible(widget(), key)));
        return QAccessible::accessibleInterface(m_children.value(key));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto& cards = this->cards();
        // A child with an object behind it is sought among the widgets, its index moved past the
        // cards; one without is matched against the cards already handed out.
        if (child && child->object()) {
            const int index = widgetCount() > 0 ? QAccessibleWidget::indexOfChild(child) : -1;
            return index < 0 ? -1 : int(cards.size()) + index;
        }
        for (int i = 0; i < cards.size(); ++i)
            if (m_children.contains(cards[i].key) &&
                QAccessible::accessibleInterface(m_children.value(cards[i].key)) == child)
                return i;
        return -1;
    }

private:
    int widgetCount() const { return widget()->isVisible() ? QAccessibleWidget::childCount() : 0; }
    const QList<AccessibleCardSource::Element>& cards() const
    {
        // A lasting empty list, since the method returns a reference.
        static const QList<AccessibleCardSource::Element> none;
        if (!widget()->isVisible())
            return none;
        // The cast needs no check: the factory makes this class only for widgets that are an
        // AccessibleCardSource.
        return dynamic_cast<const AccessibleCardSource*>(widget())->shownCards();
    }
    mutable QHash<QString, QAccessible::Id> m_children;
};

QAccessibleInterface* calendarAccessibleFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType())
        if (auto* widget = static_cast<QWidget*>(object);
            dynamic_cast<AccessibleCardSource*>(widget))
            return new CalendarAccessible(widget);
    // Null leaves the object to the other installed factories.
    return nullptr;
}

} // namespace

const QList<AccessibleCardSource::Element>& AccessibleCardSource::shownCards() const
{
    // The list is asked for at the first reading after a reset. Should a key come twice, the index
    // keeps the later card.
    if (!m_shownCards) {
        m_shownCards = accessibleCards();
        m_shownCardIndex.clear();
        for (qsizetype i = 0; i < m_shownCards->size(); ++i)
            m_shownCardIndex.insert(m_shownCards->at(i).key, i);
    }
    return *m_shownCards;
}

const AccessibleCardSource::Element* AccessibleCardSource::shownCard(const QString& key) const
{
    // Must come before the index is read, because this call fills it.
    const QList<Element>& cards = shownCards();
    const auto found = m_shownCardIndex.constFind(key);
    return found == m_shownCardIndex.cend() ? nullptr : &cards[*found];
}

void AccessibleCardSource::forgetShownCards()
{
    m_shownCards.reset();
    m_shownCardIndex.clear();
}

std::optional<AccessibleCardSource::Element> AccessibleCardSource::focusedCard() const
{
    // The focused key is kept even when its card is missing from the list; focus shows again if
    // the card returns.
    if (m_focusedCardKey.isEmpty())
        return std::nullopt;
    if (const Element* card = shownCard(m_focusedCardKey))
        return *card;
    return std::nullopt;
}

// Returns whether the key was used, so that the caller can pass an unused one on.
bool AccessibleCardSource::handleCardKey(QWidget* widget, int key)
{
    // A copy of its own keeps the card references below valid even if the cache is dropped
    // meanwhile.
    const QList<Element> cards = shownCards();
    QList<qsizetype> pressable;
    // A position among the pressable cards, not in the full list. With cards 0, 2 and 3 pressable
    // and card 2 focused, it is 1, and Down leads to position 2, card 3.
    qsizetype current = -1;
    for (qsizetype i = 0; i < cards.size(); ++i)
        if (cards[i].isPressable) {
            if (cards[i].key == m_focusedCardKey)
                current = pressable.size();
            pressable.append(i);
        }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (current < 0)
            return false;
        pressAccessibleCard(m_focusedCardKey);
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (current < 0)
            return false;
        m_focusedCardKey.clear();
        widget->update();
        return true;
    }
    // Without this, End would compute position -1 and the look-up below would have nothing to
    // index.
    if (pressable.isEmpty())
        return false;
    // Any arrow starts at the first card when none is focused; after that the ends stop the
    // movement instead of wrapping round.
    qsizetype next = current;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        next = current < 0 ? 0 : std::min(current + 1, pressable.size() - 1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        next = current < 0 ? 0 : std::max<qsizetype>(current - 1, 0);
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = pressable.size() - 1;
        break;
    default:
        return false;
    }
    const Element& card = cards[pressable[next]];
    m_focusedCardKey = card.key;
    widget->update();
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(above); area && area->widget()) {
            // Scrolls the nearest enclosing scroll area. Half the card plus 16 as margin around
            // its centre asks for the whole card with some space: a card 100 wide gives 66 on each
            // side.
            const QPoint center = widget->mapTo(area->widget(), card.rect.center());
            area->ensureVisible(center.x(), center.y(), card.rect.width() / 2 + 16,
                                card.rect.height() / 2 + 16);
            break;
        }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(widget, QAccessible::Focus);
        // The index in the full list is sent, as child counts the cards that are not pressable
        // too.
        event.setChild(int(pressable[next]));
        QAccessible::updateAccessibility(&event);
    }
    return true;
}

void AccessibleCardSource::paintCardFocus(QPainter& painter, const QWidget* widget) const
{
    if (!widget->hasFocus())
        return;
    const QColor ring =
        DesignSystem::BrandAccent::color().resolve(DesignSystem::colorSchemeOf(widget));
    // Without a focused card the ring goes round the whole widget, so keyboard focus stays
    // visible.
    if (const auto card = focusedCard())
        DesignSystem::strokeInside(painter, QRectF(card->rect).adjusted(-3, -3, 3, 3), 10, ring, 2);
    else
        DesignSystem::strokeInside(painter, QRectF(widget->rect()), 8, ring, 2);
}

void AccessibleCardSource::exposeCards(QWidget* widget)
{
    // The static initialiser installs the factory once, however many widgets are exposed.
    static const bool installed = [] {
        QAccessible::installFactory(calendarAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface made before the factory was in place would stay in use; deleting it lets the
    // next query build a CalendarAccessible.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<CalendarAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void AccessibleCardSource::announceCardsChanged(QWidget* widget)
{
    // The cache goes first, because a listener may ask for the children while the event is being
    // delivered.
    forgetShownCards();
    QAccessibleEvent changed(widget, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}
