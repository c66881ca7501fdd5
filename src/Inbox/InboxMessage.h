// One e-mail of the inbox, the same for Gmail and Outlook: display fields, the sort date, the
// safe web link and unsubscribe plan, the Gmail calendar draft and the summary it was made
// from. In memory only. Its identity is provider, account and provider id; equality and
// hashing use that alone, so a message whose read state changed is still the same message.
#pragma once

#include "Inbox/EmailCategory.h"
#include "Inbox/InboxProvider.h"
#include "Inbox/UnsubscribePlan.h"
#include "Integrations/Google/GmailMessageSummary.h"
#include "Integrations/Microsoft/OutlookMessageSummary.h"

#include <QDateTime>
#include <QSet>
#include <QUrl>
#include <optional>

struct InboxMessage {
    InboxProvider provider = InboxProvider::google;
    QString providerMessageID;
    QString accountEmail;
    QString from;
    QString subject;
    QString snippet;
    QString date; // as the provider sent it
    std::optional<QDateTime> sortDate;
    bool unread = false;
    QStringList labelIds; // Gmail only
    std::optional<QUrl> webURL;
    UnsubscribePlan unsubscribePlan;
    std::optional<QUrl> calendarDraftURL; // Gmail only
    std::optional<EmailCategory> resolvedCategorySnapshot;
    std::optional<GmailMessageSummary> gmail;
    std::optional<OutlookMessageSummary> outlook;

    InboxMessage() = default;
    InboxMessage(const GmailMessageSummary& summary, const QString& account);
    InboxMessage(const OutlookMessageSummary& summary, const QString& account);

    QString id() const;
    // The web mail link, only when it is https on the provider's own host.
    std::optional<QUrl> providerLink() const;
    bool canReply() const { return provider == InboxProvider::google && gmail.has_value(); }
    bool canModify() const
    {
        return provider == InboxProvider::microsoft ? outlook.has_value() : gmail.has_value();
    }
    EmailCategory localCategory() const;
    // The snapshot, else newsletter for a sender in `newsletterSenders`, else the local one.
    EmailCategory resolvedCategory(const QSet<QString>& newsletterSenders) const;
    // A copy that keeps the category it has now, whatever the senders become.
    InboxMessage snapshottingResolvedCategory(const QSet<QString>& newsletterSenders) const;

    bool operator==(const InboxMessage& other) const { return id() == other.id(); }
};

inline size_t qHash(const InboxMessage& message, size_t seed = 0)
{
    return qHash(message.id(), seed);
}
