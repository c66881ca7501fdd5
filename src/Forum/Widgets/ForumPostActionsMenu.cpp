/*
 * Supplies the shared menu with a post's rows, worked out from the last flags set whenever the
 * menu is rebuilt.
 */
#include "Forum/Widgets/ForumPostActionsMenu.h"

ForumPostActionsMenu::ForumPostActionsMenu(QWidget* parent)
    : ForumMoreActionsMenu(QStringLiteral("Ações da publicação"), 28, parent)
{
}

std::vector<ForumActionRow> ForumPostActionsMenu::rows() const
{
    return ForumPostActions::rows(m_flags);
}

#include "moc_ForumPostActionsMenu.cpp"
