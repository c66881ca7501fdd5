// The rows of a post's actions popover, from the card's flags: edit (or its expired form) and
// delete on one's own post when it may be deleted, then report and block, and a line saying
// there is nothing to do when no row is left. The caller clears report and block for its own
// posts.
#pragma once

#include <QString>
#include <vector>

struct ForumPostActionFlags {
    bool isOwnPost = false;
    bool canEdit = false;
    bool canDelete = false;
    bool canReport = false;
    bool canBlock = false;
};

struct ForumActionRow {
    enum class Action { edit, expiredEdit, remove, report, block };

    Action action;
    QString title;
    QString symbol;
    bool isDestructive = false;

    bool operator==(const ForumActionRow&) const = default;
};

namespace ForumPostActions {

inline const QString nothingAvailable = QStringLiteral("Nenhuma ação disponível");
inline const QString editExpired = QStringLiteral("Tempo para edição excedido");

// Empty when nothing may be done: the popover then shows `nothingAvailable`.
std::vector<ForumActionRow> rows(const ForumPostActionFlags& flags);
// "Denunciar" and "Bloquear perfil", as allowed: what a post or comment of another offers.
void addReportAndBlock(std::vector<ForumActionRow>& rows, bool canReport, bool canBlock);

} // namespace ForumPostActions
