/*
 * Exposes a painted grid to assistive technology as a list with one button per card. The grid's
 * interface makes a card's interface when its index is first asked for, registers it and keeps its
 * id. A card's interface stores just the grid and an index and looks the card up in the current
 * scene at each call, so it follows a new layout without being rebuilt. Pressing goes through the
 * grid's activate, as a click does.
 */
#include "Calendar/Widgets/CalendarGridAccessible.h"

#include "Calendar/Screen/CalendarCardContent.h"
#include "Calendar/Widgets/CalendarGridView.h"
#include "DesignSystem/Controls/PressableAccessibleLeaf.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

class CardAccessible final : public DesignSystem::PressableAccessibleLeaf {
public:
    CardAccessible(QAccessibleInterface* parent, CalendarGridView* grid, int index)
        : m_parent(parent), m_grid(grid), m_index(index)
    {
    }

    // Turns false once the grid is gone or a new scene has too few cards for this index.
    bool isValid() const override { return card() != nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return m_parent; }
    QString text(QAccessible::Text t) const override
    {
        const CalendarGridScene::Card* found = card();
        if (!found)
            return {};
        switch (t) {
        case QAccessible::Name:
            return found->title;
        case QAccessible::Description:
            return found->timeText;
        case QAccessible::Help:
            return found->isEvent() ? CalendarEventCardContent::hint
                                    : CalendarTaskCardContent::hint;
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        if (!card())
            return {};
        // The shown place, with the pinned offset applied, not the place in the layout: a card in
        // the pinned band is reported where it is seen.
        const QRect local =
            m_grid->scene().shownRect(m_index, m_grid->pinnedOffset()).toAlignedRect();
        return QRect(m_grid->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.invisible = !m_grid || !m_grid->isVisible();
        if (const CalendarGridScene::Card* found = card())
            state.selected = m_grid->isCardSelected(*found);
        return state;
    }

    void press() override
    {
        if (m_grid)
            m_grid->activate(m_index);
    }

private:
    const CalendarGridScene::Card* card() const
    {
        // Each query comes through here, because the scene may have shrunk since this interface
        // was made: index 7 has no card in a scene of 7.
        if (!m_grid || m_index >= m_grid->scene().cards().size())
            return nullptr;
        return &m_grid->scene().cards()[m_index];
    }

    QAccessibleInterface* m_parent;
    QPointer<CalendarGridView> m_grid;
    int m_index;
};

class GridAccessible final : public QAccessibleWidget {
public:
    explicit GridAccessible(CalendarGridView* grid)
        : QAccessibleWidget(grid, QAccessible::List), m_grid(grid)
    {
    }
    ~GridAccessible() override
    {
        // The registered card interfaces belong to this one and are deleted with it.
        for (const QAccessible::Id id : std::as_const(m_cards))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(m_grid->scene().cards().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Handing out the registered interface again keeps one identity per index across calls.
        if (const auto found = m_cards.constFind(index); found != m_cards.cend())
            return QAccessible::accessibleInterface(*found);
        // The cast is needed because child is const while a card's parent pointer is not; the
        // cache is mutable for the same reason.
        auto* made = new CardAccessible(const_cast<GridAccessible*>(this), m_grid, index);
        m_cards.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Searches only the interfaces made so far; one that was never handed out cannot be asked
        // about.
        for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Screen coordinates become the grid's own, and the pinned offset makes the hit test agree
        // with what is painted.
        const auto card =
            m_grid->scene().cardAt(m_grid->mapFromGlobal(QPoint(x, y)), m_grid->pinnedOffset());
        return card ? child(*card) : nullptr;
    }

private:
    CalendarGridView* m_grid;
    mutable QHash<int, QAccessible::Id> m_cards;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // Matches the class name from the meta-object, so renaming the widget class means changing
    // this string too. Null leaves other classes to the remaining factories.
    if (className == QLatin1String("CalendarGridView"))
        return new GridAccessible(static_cast<CalendarGridView*>(object));
    return nullptr;
}

} // namespace

void CalendarGridAccessible::install()
{
    static bool installed = false;
    if (!installed) {
        // Reached on the first call only; later calls change nothing.
        QAccessible::installFactory(factory);
        installed = true;
    }
}
