/*
 * Builds the rows by appending to one vector, so the order of the pushes is the order of the rows.
 */
#include "Forum/ForumPostActions.h"

namespace ForumPostActions {

std::vector<ForumActionRow> rows(const ForumPostActionFlags& flags)
{
    using Action = ForumActionRow::Action;
    std::vector<ForumActionRow> rows;
    // The edit row hangs on canDelete, and canEdit only picks its action. Own post, canDelete true
    // and canEdit false give expiredEdit, then remove; with canDelete false neither row appears,
    // whatever canEdit says.
    if (flags.isOwnPost && flags.canDelete) {
        rows.push_back({flags.canEdit ? Action::edit : Action::expiredEdit,
                        QStringLiteral("Editar publicação"), QStringLiteral("pencil"), false});
        rows.push_back(
            {Action::remove, QStringLiteral("Excluir publicação"), QStringLiteral("trash"), true});
    }
    addReportAndBlock(rows, flags.canReport, flags.canBlock);
    return rows;
}

void addReportAndBlock(std::vector<ForumActionRow>& rows, bool canReport, bool canBlock)
{
    using Action = ForumActionRow::Action;
    if (canReport)
        rows.push_back({Action::report, QStringLiteral("Denunciar"),
                        QStringLiteral("exclamationmark.bubble"), false});
    if (canBlock)
        rows.push_back({Action::block, QStringLiteral("Bloquear perfil"),
                        QStringLiteral("person.2.slash"), true});
}

} // namespace ForumPostActions
