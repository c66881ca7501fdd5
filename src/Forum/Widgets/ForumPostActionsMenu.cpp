#include "Forum/Widgets/ForumPostActionsMenu.h"

#include "DesignSystem/Feedback/DelayedTooltip.h"

#include <QMenu>

using Action = ForumActionRow::Action;

ForumPostActionsMenu::ForumPostActionsMenu(QWidget* parent)
    : StyledButton(DesignSystem::ButtonStyle::modernHover, parent), m_menu(new QMenu(this))
{
    setSymbol(QStringLiteral("ellipsis"), 13);
    setFixedContentSize(QSize(28, 28));
    setAccessibleName(QStringLiteral("Ações da publicação"));
    setCursor(Qt::PointingHandCursor);
    DesignSystem::delayedTooltip(this, QStringLiteral("Ações da publicação"));
    m_menu->setToolTipsVisible(true);
    m_menu->setAccessibleName(QStringLiteral("Ações da publicação"));
    connect(this, &QAbstractButton::clicked, this, [this] {
        rebuild();
        m_menu->popup(mapToGlobal(QPoint(0, height())));
    });
}

void ForumPostActionsMenu::rebuild()
{
    m_menu->clear();
    const std::vector<ForumActionRow> rows = ForumPostActions::rows(m_flags);
    if (rows.empty()) {
        m_menu->addAction(ForumPostActions::nothingAvailable)->setEnabled(false);
        return;
    }
    for (const ForumActionRow& row : rows) {
        QAction* action = m_menu->addAction(row.title);
        if (row.action == Action::expiredEdit) {
            action->setEnabled(false);
            action->setToolTip(ForumPostActions::editExpired);
            action->setStatusTip(ForumPostActions::editExpired);
            continue;
        }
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
