/*
 * Turns links to GitHub and Bitbucket repositories into comparable keys and uses the keys to drop
 * duplicates. Free text enters through repositoryURLs, which finds links by pattern and hands them
 * to normalizedRepositoryURLs; that asks repositoryKey about each URL and keeps the first one per
 * key. The key serves only for comparison, so the lists hold URLs and not keys.
 */
#include "Integrations/ExternalTasks/ExternalTaskRepositoryAutomation.h"

#include "Integrations/ExternalTasks/ExternalTaskText.h"

#include <QRegularExpression>
#include <QSet>

namespace {

const QString gitHubHost = QStringLiteral("github.com");
const QString bitbucketHost = QStringLiteral("bitbucket.org");

// The text a key is computed from: the URL as written, the short "git@" form included.
QString textOf(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

namespace ExternalTaskRepositoryAutomation {

std::optional<QString> repositoryKey(const QString& text)
{
    QString address = ExternalTaskText::trimmed(text);
    if (address.startsWith(QLatin1String("git@"))) {
        const QString rest = address.mid(4);
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        address =
            QStringLiteral("https://") + rest.left(colon) + QLatin1Char('/') + rest.mid(colon + 1);
    } else if (!address.contains(QLatin1String("://"))) {
        // Without a scheme "github.com/owner/app" would parse as a bare path with an empty host
        // and be refused below.
        address.prepend(QStringLiteral("https://"));
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString host = url.host().toLower();
    if (host != gitHubHost && host != bitbucketHost)
        return std::nullopt;
    QString path = url.path();
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // Runs after the trailing slashes are gone, so that "app.git/" loses its suffix too.
    if (path.toLower().endsWith(QLatin1String(".git")))
        path.chop(4);
    const QStringList pieces = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return std::nullopt;
    // Later pieces are ignored, so a link to "owner/app/issues/5" has the same key as the
    // repository itself.
    return host + QLatin1Char('/') + pieces[0].toLower() + QLatin1Char('/') + pieces[1].toLower();
}

QList<QUrl> normalizedRepositoryURLs(const QList<QUrl>& urls)
{
    QList<QUrl> kept;
    QSet<QString> seen;
    for (const QUrl& url : urls) {
        const auto key = repositoryKey(textOf(url));
        if (!key || seen.contains(*key))
            continue;
        seen.insert(*key);
        kept.push_back(url);
    }
    return kept;
}

QList<QUrl> repositoryURLs(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return {};
    static const QRegularExpression links(
        QStringLiteral(
            R"((?:https?://|git@)(?:%1|%2)[/:][A-Za-z0-9_.-]+/[A-Za-z0-9_.-]+(?:\.git)?)")
            .arg(QRegularExpression::escape(gitHubHost), QRegularExpression::escape(bitbucketHost)),
        QRegularExpression::CaseInsensitiveOption);
    QList<QUrl> found;
    for (auto match = links.globalMatch(*text); match.hasNext();) {
        QString matched = match.next().captured();
        // "git@host:owner/repo" is no URL; the ssh URL of the same repository stands for it.
        if (matched.startsWith(QLatin1String("git@"), Qt::CaseInsensitive))
            matched = QStringLiteral("ssh://") + matched.left(4) +
                      QString(matched.mid(4)).replace(QLatin1Char(':'), QLatin1Char('/'));
        const QUrl url(matched, QUrl::TolerantMode);
        if (url.isValid())
            found.push_back(url);
    }
    return normalizedRepositoryURLs(found);
}

} // namespace ExternalTaskRepositoryAutomation
