/*
 * Shows a popup under an ellipsis button and turns the chosen row into one signal. A click runs
 * rebuild(), which asks the subclass's rows() for the current rows and refills the one menu the
 * button keeps, then pops it up. No row is remembered between openings, so a change in what is
 * allowed shows the next time the menu opens.
 */
#include "Forum/Widgets/ForumMoreActionsMenu.h"

#include "DesignSystem/Controls/UnavailableMenuAction.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"

#include <QMenu>

using Action = ForumActionRow::Action;

// rows() is pure virtual, so the menu is filled on a click and not here, where the subclass is not
// built yet.
ForumMoreActionsMenu::ForumMoreActionsMenu(const QString& label, int side, QWidget* parent)
    : StyledButton(DesignSystem::ButtonStyle::modernHover, parent), m_menu(new QMenu(this))
{
    setSymbol(QStringLiteral("ellipsis"), 13);
    setFixedContentSize(QSize(side, side));
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    DesignSystem::delayedTooltip(this, label);
    m_menu->setToolTipsVisible(true);
    m_menu->setAccessibleName(label);
    connect(this, &QAbstractButton::clicked, this, [this] {
        rebuild();
        m_menu->popup(mapToGlobal(QPoint(0, height())));
    });
}

void ForumMoreActionsMenu::rebuild()
{
    // Deletes the actions the menu owns, and their connections with them, so reopening does not
    // pile up rows.
    m_menu->clear();
    const std::vector<ForumActionRow> shown = rows();
    if (shown.empty()) {
        m_menu->addAction(ForumPostActions::nothingAvailable)->setEnabled(false);
        return;
    }
    for (const ForumActionRow& row : shown) {
        // The expired edit stays listed with its reason but gets no connection, so choosing it
        // emits nothing.
        if (row.action == Action::expiredEdit) {
            m_menu->addAction(new DesignSystem::UnavailableMenuAction(
                row.title, ForumPostActions::editExpired, m_menu));
            continue;
        }
        // The row's kind is captured by value below, since `shown` is gone by the time the user
        // picks an action.
        QAction* action = m_menu->addAction(row.title);
        // QMenu closes before `triggered` reaches its slot.
        connect(action, &QAction::triggered, this, [this, kind = row.action] {
            switch (kind) {
            case Action::edit:
                return emit edit();
            case Action::remove:
                return emit remove();
            case Action::report:
                return emit report();
            case Action::block:
                return emit blockAuthor();
            case Action::expiredEdit:
                break;
            }
        });
    }
}

#include "moc_ForumMoreActionsMenu.cpp"
