/*
 * Leaves counting to the content policy, since QString::size would count UTF-16 units, and prints
 * plain digits without grouping, so 1200 stays "1200".
 */
#include "Forum/ForumTextCounter.h"

#include "Integrations/Backend/ForumContentPolicy.h"

ForumTextCounter ForumTextCounter::of(const QString& text, qsizetype limit)
{
    return {ForumContentPolicy::characterCount(text), limit};
}

QString ForumTextCounter::text() const
{
    return QString::number(count) + u'/' + QString::number(limit);
}

QString ForumTextCounter::accessibleName() const
{
    return QString::number(count) + QStringLiteral(" de ") + QString::number(limit) +
           QStringLiteral(" caracteres");
}
