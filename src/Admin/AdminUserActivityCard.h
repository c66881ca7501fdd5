// What one activity card of the detail shows, line by line, and the forum post it opens (a
// post's own id, or a comment's post; none for usage and insights and for text that is no
// UUID). Also the kind tabs' labels and the text of an empty list.
#pragma once

#include "Integrations/Backend/AdminDirectoryRecords.h"

#include <QUuid>
#include <optional>

struct AdminUserActivityCard {
    QString title;
    QString createdAt;
    std::optional<QString> body;
    std::optional<QString> suggestedImprovement;
    std::optional<QString> duration;
    std::optional<QString> category;
    std::optional<QString> source;
    std::optional<QUuid> forumPost;

    static AdminUserActivityCard make(const AdminUserActivityItem& item,
                                      AdminUserActivityKind kind);

    static QString kindLabel(AdminUserActivityKind kind);
    // An empty list of `kind`, whose page reported `status`.
    static QString emptyText(AdminUserActivityKind kind, const std::optional<QString>& status);
};
