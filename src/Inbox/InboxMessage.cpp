/*
 * Brings the Gmail and Outlook summaries into one message form and answers questions about its
 * identity, link and category. The constructors keep the summary, whose presence canReply and
 * canModify test. A category comes from a stored snapshot first, then from the sender, then from
 * the local rules.
 */
#include "Inbox/InboxMessage.h"

#include "Inbox/InboxLinks.h"
#include "Inbox/LocalCategoryRules.h"
#include "Inbox/MailDates.h"
#include "Inbox/NewsletterSenderIdentity.h"

InboxMessage::InboxMessage(const GmailMessageSummary& summary, const QString& account)
    : provider(InboxProvider::google), providerMessageID(summary.id), accountEmail(account),
      from(summary.from), subject(summary.subject), snippet(summary.snippet), date(summary.date),
      sortDate(MailDates::fromHeader(summary.date)), unread(summary.unread),
      labelIds(summary.labelIds),
      unsubscribePlan(UnsubscribePlan::from(summary.unsubscribe, summary.unsubscribePost)),
      gmail(summary)
{
    // The same link serves as web address and as part of the calendar draft's details.
    const QString link = InboxLinks::gmailWebLink(account, summary.id);
    if (const QUrl url(link); url.isValid())
        webURL = url;
    calendarDraftURL = InboxLinks::calendarDraftURL(subject, from, snippet, link);
}

InboxMessage::InboxMessage(const OutlookMessageSummary& summary, const QString& account)
    : provider(InboxProvider::microsoft), providerMessageID(summary.id), accountEmail(account),
      from(summary.from), subject(summary.subject), snippet(summary.snippet), date(summary.date),
      sortDate(MailDates::fromInternetDateTime(summary.date)), unread(summary.unread),
      webURL(InboxLinks::validProviderURL(summary.webLink, InboxProvider::microsoft)),
      unsubscribePlan(UnsubscribePlan::from(summary.unsubscribe, summary.unsubscribePost)),
      outlook(summary)
{
}

QString InboxMessage::id() const
{
    // Provider and account are part of the id, so equal message ids in two accounts stay apart.
    return rawValue(provider) + u':' + accountEmail + u':' + providerMessageID;
}

std::optional<QUrl> InboxMessage::providerLink() const
{
    // Checked again on reading because webURL is a public field and the Gmail constructor tests
    // just its validity. A missing one becomes an empty string, which gives no link.
    return InboxLinks::validProviderURL(webURL ? webURL->toString(QUrl::FullyEncoded) : QString(),
                                        provider);
}

EmailCategory InboxMessage::localCategory() const
{
    return LocalCategoryRules::categoryOf(labelIds, from, subject, snippet);
}

EmailCategory InboxMessage::resolvedCategory(const QSet<QString>& newsletterSenders) const
{
    if (resolvedCategorySnapshot)
        return *resolvedCategorySnapshot;
    if (!newsletterSenders.isEmpty()) {
        // A sender without a usable address falls through to the local rules.
        const auto address = NewsletterSenderIdentity::normalizedAddress(from);
        if (address && newsletterSenders.contains(*address))
            return EmailCategory::newsletter;
    }
    return localCategory();
}

InboxMessage
InboxMessage::snapshottingResolvedCategory(const QSet<QString>& newsletterSenders) const
{
    InboxMessage copy = *this;
    // A message that already has a snapshot keeps it, since resolvedCategory returns that first.
    copy.resolvedCategorySnapshot = resolvedCategory(newsletterSenders);
    return copy;
}
