/*
 * Builds a card's texts from the arguments alone, with no state kept between calls.
 */
#include "Forum/ForumPostCardText.h"

#include "Forum/ForumLabels.h"
#include "Platform/Core/CountPhrase.h"

#include <QStringList>

namespace ForumPostCardText {

QString accessibilityValue(const ForumPost& post)
{
    QStringList parts{ForumLabels::category(post.category).label, post.author.displayName};
    // The three tests are independent, so a post that is both locked and moderated gets both
    // phrases, in this order.
    if (post.status == ForumPostStatus::locked)
        parts << QStringLiteral("Comentários bloqueados");
    if (post.isModerated())
        parts << QStringLiteral("Conteúdo moderado");
    if (post.isTombstone())
        parts << QStringLiteral("Conteúdo excluído");
    return parts.join(QStringLiteral(", "));
}

QString commentCountName(qint64 count)
{
    return CountPhrase::of(count, QStringLiteral("comentário"), QStringLiteral("comentários"));
}

} // namespace ForumPostCardText
