#include "Integrations/GitHub/GitHubPRRef.h"

#include "Integrations/GitHub/GitHubPath.h"

#include <QRegularExpression>
#include <QUrl>

bool GitHubPRRef::isGitHubHost(const QString& host)
{
    const QString web = webHost();
    return host == web || host.endsWith(QLatin1Char('.') + web);
}

std::optional<GitHubPRRef> GitHubPRRef::fromPullRequestURL(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !isGitHubHost(url.host()))
        return std::nullopt;
    // Split before decoding: a "%2F" inside a name stays inside that name, and each piece is
    // decoded on its own (the client encodes it again as one path segment).
    QStringList pieces;
    for (const QString& encoded :
         url.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        pieces.push_back(QUrl::fromPercentEncoding(encoded.toUtf8()));
    if (pieces.size() < 4 || pieces[2] != QLatin1String("pull"))
        return std::nullopt;
    if (!GitHubPath::isSegment(pieces[0]) || !GitHubPath::isSegment(pieces[1]))
        return std::nullopt;
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(pieces[3]).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = pieces[3].toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return GitHubPRRef{pieces[0], pieces[1], number};
}
