/*
 * Reduces calendar tokens to a list of accounts in one pass, with a list to keep the order and a
 * set to recognise repeats.
 */
#include "Calendar/Feed/ExternalCalendarFeedAccountLogic.h"

#include <QSet>

namespace ExternalCalendarFeedAccountLogic {

namespace {

QStringList uniqueAccounts(const QStringList& emails)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString& email : emails) {
        const QString trimmed = email.trimmed();
        // An e-mail that is blank after trimming names no account and is dropped.
        if (trimmed.isEmpty())
            continue;
        // The lower-case form serves only for comparison: "Work" followed by " work " yields just
        // "Work".
        const QString key = trimmed.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(trimmed);
    }
    return kept;
}

} // namespace

QStringList googleCalendarAccounts(const QList<GoogleToken>& tokens)
{
    QStringList emails;
    for (const GoogleToken& token : tokens)
        if (token.feature == ConnectedAppFeature::calendar)
            emails.append(token.email);
    return uniqueAccounts(emails);
}

} // namespace ExternalCalendarFeedAccountLogic
