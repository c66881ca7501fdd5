/*
 * Checks and percent-encodes path pieces, giving up the whole path at the first refused one.
 */
#include "Integrations/GitHub/GitHubPath.h"

#include <QUrl>

bool GitHubPath::isSegment(const QString& piece)
{
    return !piece.isEmpty() && piece != QLatin1String(".") && piece != QLatin1String("..");
}

// The pieces "a" and "b/c" give "/a/b%2Fc"; an empty list gives an empty path, not none.
std::optional<QString> GitHubPath::join(const QStringList& pieces)
{
    QString path;
    for (const QString& piece : pieces) {
        if (!isSegment(piece))
            return std::nullopt;
        path += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(piece));
    }
    return path;
}
