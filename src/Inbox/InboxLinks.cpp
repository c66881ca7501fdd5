/*
 * Builds and checks the web links of messages. validProviderURL is the gate for links to a
 * provider's web mail, while the other two functions assemble Google addresses from message
 * fields, encoding the account and the event texts so that they cannot change the structure of the
 * link.
 */
#include "Inbox/InboxLinks.h"

#include <QUrlQuery>

namespace InboxLinks {

std::optional<QUrl> validProviderURL(const QString& link, InboxProvider provider)
{
    const QUrl url(link);
    if (!url.isValid() || url.scheme().compare(u"https", Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty())
        return std::nullopt;
    const QString host = url.host().toLower();
    const QStringList allowed =
        provider == InboxProvider::microsoft
            ? QStringList{"outlook.office.com", "outlook.office365.com", "outlook.live.com"}
            : QStringList{"mail.google.com"};
    // The whole host must be equal to a listed one; a subdomain or a longer name that contains it
    // gives no link.
    if (!allowed.contains(host))
        return std::nullopt;
    return url;
}

QString gmailWebLink(const QString& accountEmail, const QString& messageId)
{
    // "@" and "+" are left as they are, so the account stays readable in the path.
    const QString account = accountEmail.isEmpty()
                                ? QStringLiteral("0")
                                : QString::fromLatin1(QUrl::toPercentEncoding(accountEmail, "@+"));
    return QStringLiteral("https://mail.google.com/mail/u/") + account + QStringLiteral("/#all/") +
           messageId;
}

std::optional<QUrl> calendarDraftURL(const QString& subject, const QString& from,
                                     const QString& snippet, const QString& webLink)
{
    QStringList details;
    for (const QString& part : {QStringLiteral("Criado a partir da Inbox do Orv-Velmo."),
                                QStringLiteral("De: ") + from, snippet, webLink}) {
        if (!part.trimmed().isEmpty())
            details.push_back(part);
    }
    const auto encoded = [](const QString& value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    const QString text = subject.isEmpty() ? QStringLiteral("Reunião a partir de e-mail") : subject;
    QUrl url(QStringLiteral("https://calendar.google.com/calendar/render"));
    // The values are encoded before they are joined, so an "&" in a subject becomes %26 and does
    // not start a new parameter. Strict mode takes the string as already encoded and does not
    // repair it.
    url.setQuery(QStringLiteral("action=TEMPLATE&text=") + encoded(text) +
                     QStringLiteral("&details=") + encoded(details.join(QStringLiteral("\n\n"))) +
                     QStringLiteral("&sf=true&output=xml"),
                 QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace InboxLinks
