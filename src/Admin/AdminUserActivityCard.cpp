/*
 * Turns one backend activity record into the texts of a card, and supplies the tab labels and the
 * empty-list text. Optional parts of the record stay unset in the card when they are absent, so no
 * label appears without its value.
 */
#include "Admin/AdminUserActivityCard.h"

#include "Admin/AdminUserDirectoryCopy.h"
#include "Model/Tasks/TaskLogic.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The canonical 36-character form, in either letter case.
std::optional<QUuid> canonicalUuid(const std::optional<QString>& text)
{
    // The pattern is checked first because QUuid::fromString also accepts other spellings, such as
    // one in braces. The static expression is built once and reused.
    static const QRegularExpression form(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!text || !form.match(*text).hasMatch())
        return std::nullopt;
    return QUuid::fromString(*text);
}

std::optional<QString> prefixed(const QString& prefix, const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    return prefix + *value;
}

} // namespace

AdminUserActivityCard AdminUserActivityCard::make(const AdminUserActivityItem& item,
                                                  AdminUserActivityKind kind)
{
    AdminUserActivityCard card;
    // The title falls back to the day, then to a fixed word. Only an absent title falls back; an
    // empty one is kept.
    card.title = item.title.value_or(item.day.value_or(QStringLiteral("Registro")));
    card.createdAt = item.createdAt;
    card.body = item.body;
    card.suggestedImprovement = item.suggestedImprovement;
    // A negative count is shown as zero, while an absent one leaves the duration unset.
    if (item.trackedSeconds)
        card.duration = TaskLogic::formatDuration(std::max<qint64>(*item.trackedSeconds, 0));
    card.category = prefixed(QStringLiteral("Categoria: "), item.category);
    card.source = prefixed(QStringLiteral("Origem: "), item.source);
    // The same target comes from different fields: a post's own id, but a comment's postId, since
    // the comment's id names the comment itself.
    if (kind == AdminUserActivityKind::posts)
        card.forumPost = canonicalUuid(item.id);
    else if (kind == AdminUserActivityKind::comments)
        card.forumPost = canonicalUuid(item.postId);
    return card;
}

QString AdminUserActivityCard::kindLabel(AdminUserActivityKind kind)
{
    switch (kind) {
    case AdminUserActivityKind::posts:
        return QStringLiteral("Publicações");
    case AdminUserActivityKind::comments:
        return QStringLiteral("Comentários");
    case AdminUserActivityKind::usage:
        return QStringLiteral("Tempo de uso");
    case AdminUserActivityKind::insights:
        return QStringLiteral("Insights");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QString AdminUserActivityCard::emptyText(AdminUserActivityKind kind,
                                         const std::optional<QString>& status)
{
    const QString none = QStringLiteral("Nenhum registro disponível nesta categoria.");
    if (kind != AdminUserActivityKind::insights)
        return none;
    // Insights depend on sharing, so an empty list may mean missing consent. A missing status
    // counts as "localOnly" and gives "Não compartilhados"; "active" gives the plain empty text.
    const QString consent = status.value_or(QStringLiteral("localOnly"));
    return consent == u"active" ? none : AdminUserDirectoryCopy::consent(consent);
}
