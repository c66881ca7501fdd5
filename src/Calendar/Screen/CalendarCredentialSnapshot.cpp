/*
 * Builds the scope text by lower-casing the e-mails, sorting the Microsoft ones and joining
 * length-prefixed parts.
 */
#include "Calendar/Screen/CalendarCredentialSnapshot.h"

#include <algorithm>

QString CalendarCredentialSnapshot::cacheScope(const std::optional<QString>& googleAccountEmail,
                                               const QStringList& microsoftAccountEmails)
{
    QStringList parts{QStringLiteral("calendar-cache-v2"),
                      googleAccountEmail ? QStringLiteral("google:") + googleAccountEmail->toLower()
                                         : QStringLiteral("google:-")};
    QStringList microsoft;
    for (const QString& email : microsoftAccountEmails)
        microsoft.append(email.toLower());
    // Sorted after lower-casing, since capitals could otherwise change the order.
    std::sort(microsoft.begin(), microsoft.end());
    for (const QString& email : microsoft)
        parts.append(QStringLiteral("microsoft:") + email);
    // The length marks where a part ends, so a "|" inside an e-mail cannot be taken for a
    // separator.
    QStringList written;
    for (const QString& part : parts)
        written.append(QString::number(part.toUtf8().size()) + u':' + part);
    return written.join(u'|');
}
