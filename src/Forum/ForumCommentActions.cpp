/*
 * Turns a comment's flags into its popover rows, top to bottom.
 */
#include "Forum/ForumCommentActions.h"

namespace ForumCommentActions {

std::vector<ForumActionRow> rows(const ForumCommentActionFlags& flags)
{
    using Action = ForumActionRow::Action;
    std::vector<ForumActionRow> rows;
    if (flags.isOwnComment) {
        // Deletion gates both rows: with canEdit set but canDelete clear, the list stays empty.
        // With only canDelete set, the edit row keeps its title and icon but carries expiredEdit.
        if (flags.canDelete) {
            rows.push_back({flags.canEdit ? Action::edit : Action::expiredEdit,
                            QStringLiteral("Editar comentário"), QStringLiteral("pencil"), false});
            rows.push_back({Action::remove, QStringLiteral("Excluir comentário"),
                            QStringLiteral("trash"), true});
        }
        return rows;
    }
    ForumPostActions::addReportAndBlock(rows, flags.canReport, flags.canBlock);
    return rows;
}

} // namespace ForumCommentActions
