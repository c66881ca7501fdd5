/*
 * Supplies the rows for the shared menu, derived from the flags last set each time they are asked
 * for.
 */
#include "Forum/Widgets/ForumCommentActionsMenu.h"

ForumCommentActionsMenu::ForumCommentActionsMenu(QWidget* parent)
    : ForumMoreActionsMenu(QStringLiteral("Ações do comentário"), 26, parent)
{
}

std::vector<ForumActionRow> ForumCommentActionsMenu::rows() const
{
    return ForumCommentActions::rows(m_flags);
}

#include "moc_ForumCommentActionsMenu.cpp"
