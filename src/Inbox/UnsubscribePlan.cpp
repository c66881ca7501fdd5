/*
 * Chooses one way to leave a list from two header texts. The first header is split into URLs,
 * which are filtered by kind: the first acceptable https address wins, then the first usable
 * mailto address, else a plan with a reason. The second header decides just whether the https
 * address is posted to or opened as a page.
 */
#include "Inbox/UnsubscribePlan.h"

#include "Inbox/NewsletterSenderIdentity.h"
#include "Platform/Http/PublicAddress.h"

#include <QRegularExpression>

namespace {

QList<QUrl> addressesOf(const QString& header)
{
    const QString value = header.trimmed();
    if (value.isEmpty())
        return {};
    static const QRegularExpression bracketed(QStringLiteral("<([^>]+)>"));
    QStringList pieces;
    for (auto it = bracketed.globalMatch(value); it.hasNext();)
        pieces.push_back(it.next().captured(1));
    // Splitting at commas is for headers without brackets. Bracketed addresses are taken whole, so
    // a comma inside one does not cut it.
    if (pieces.isEmpty())
        pieces = value.split(u',', Qt::SkipEmptyParts);
    QList<QUrl> addresses;
    for (const QString& piece : pieces) {
        const QUrl url(piece.trimmed(), QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty() || !url.userName().isEmpty() ||
            !url.password().isEmpty())
            continue;
        addresses.push_back(url);
    }
    return addresses;
}

// The leading dots make these match whole labels: "printer.local" is local, "mylocal" is not.
bool isLocalName(const QString& host)
{
    return host == u"localhost" || host.endsWith(u".localhost") || host.endsWith(u".local") ||
           host.endsWith(u".internal");
}

bool isUsableMailAddress(const QUrl& url)
{
    if (url.scheme().compare(u"mailto", Qt::CaseInsensitive) != 0)
        return false;
    return NewsletterSenderIdentity::normalizedAddress(url.path()).has_value();
}

} // namespace

UnsubscribePlan UnsubscribePlan::unavailable()
{
    return {std::nullopt,
            QStringLiteral("Este e-mail não informa um método válido de cancelamento.")};
}

bool UnsubscribePlan::isSafeWebAddress(const QUrl& url)
{
    if (url.scheme().compare(u"https", Qt::CaseInsensitive) != 0)
        return false;
    const QString host = Platform::PublicAddress::canonicalHost(url.host());
    if (host.isEmpty() || isLocalName(host))
        return false;
    // A literal can be judged here without the network. A name passes on its text alone; the
    // addresses behind it are checked by UnsubscribeExecutor when the request is sent.
    if (const auto address = Platform::PublicAddress::literal(host))
        return Platform::PublicAddress::isPublic(*address);
    return true;
}

UnsubscribePlan UnsubscribePlan::from(const QString& listUnsubscribe,
                                      const QString& listUnsubscribePost)
{
    const QList<QUrl> addresses = addressesOf(listUnsubscribe);
    const auto web = std::find_if(addresses.begin(), addresses.end(), isSafeWebAddress);
    // The whole trimmed value must match, in any letter case. It has no effect when the plan falls
    // back to mailto.
    const bool oneClick = listUnsubscribePost.trimmed().compare(u"List-Unsubscribe=One-Click",
                                                                Qt::CaseInsensitive) == 0;
    if (web != addresses.end()) {
        const auto kind =
            oneClick ? UnsubscribeMethod::Kind::oneClickPost : UnsubscribeMethod::Kind::openWebPage;
        return {UnsubscribeMethod{kind, *web}, {}};
    }
    const auto mail = std::find_if(addresses.begin(), addresses.end(), isUsableMailAddress);
    if (mail != addresses.end())
        return {UnsubscribeMethod{UnsubscribeMethod::Kind::composeEmail, *mail}, {}};
    return unavailable();
}
