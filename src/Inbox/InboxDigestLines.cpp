/*
 * Turns the inbox into the lines the digest skill reads. InboxSummaryMetrics picks the messages
 * for each list, line writes them, and fingerprint derives the cache key from both lists.
 */
#include "Inbox/InboxDigestLines.h"

#include "Assistant/VelmoDigestCacheScope.h"
#include "Inbox/InboxPresentation.h"
#include "Inbox/InboxSummaryMetrics.h"

namespace {

QStringList linesOf(InboxSummaryKind kind, const QList<InboxMessage>& messages,
                    const QSet<QString>& newsletterSenders)
{
    QStringList lines;
    // The window sets both choice and order of the messages; an empty one gives an empty list.
    for (const InboxMessage& message :
         InboxSummaryMetrics::windowOf(kind, messages, newsletterSenders))
        lines.push_back(InboxDigestLines::line(message));
    return lines;
}

} // namespace

InboxDigestLines InboxDigestLines::of(const QList<InboxMessage>& messages,
                                      const QSet<QString>& newsletterSenders)
{
    // The lists are assigned by position, newsletters then briefing; both have the same type, so
    // swapping them would still compile.
    return {linesOf(InboxSummaryKind::newsletters, messages, newsletterSenders),
            linesOf(InboxSummaryKind::actions, messages, newsletterSenders)};
}

QString InboxDigestLines::line(const InboxMessage& message)
{
    // The subject goes in as it stands, without the subjectText step the bulletin uses, so an
    // empty one leaves nothing between the colon and the dash.
    return InboxPresentation::senderDisplayName(message.from) + QStringLiteral(": ") +
           message.subject + QStringLiteral(" — ") + message.snippet;
}

QString InboxDigestLines::fingerprint() const
{
    return Assistant::VelmoDigestCacheScope::contentFingerprint(newsletters, briefing);
}
