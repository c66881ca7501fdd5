/*
 * Builds request paths as lists of segments, splitting the fixed text at slashes and keeping the
 * caller's values whole.
 */
#include "Integrations/Backend/ForumBackendRequest.h"

namespace {

QStringList pieces(QStringView fixed)
{
    QStringList found;
    for (const QStringView piece : fixed.split(u'/', Qt::SkipEmptyParts))
        found.append(piece.toString());
    return found;
}

} // namespace

QStringList ForumBackendRequest::segments(QStringView fixed, const QStringList& more,
                                          QStringView tail)
{
    // "v1/forum/posts/", {"a/b"} and "/comments" give five segments, with "a/b" as one.
    return pieces(fixed) + more + pieces(tail);
}
