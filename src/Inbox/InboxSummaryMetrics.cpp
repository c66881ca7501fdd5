/*
 * Picks the messages a summary covers and counts them. The lists and the counters are computed
 * apart, but both resolve categories with the same sender set, walk the messages in input order
 * and stop at the same window. That is what keeps a summary's numbers in step with the messages it
 * lists.
 */
#include "Inbox/InboxSummaryMetrics.h"

#include <QTimeZone>

namespace {

bool isAction(EmailCategory category)
{
    return category == EmailCategory::action || category == EmailCategory::meeting ||
           category == EmailCategory::finance;
}

} // namespace

QList<InboxMessage> InboxSummaryMetrics::coveredBy(InboxSummaryKind kind,
                                                   const QList<InboxMessage>& messages,
                                                   const QSet<QString>& newsletterSenders)
{
    QList<InboxMessage> covered;
    for (const InboxMessage& message : messages) {
        const EmailCategory category = message.resolvedCategory(newsletterSenders);
        if (kind == InboxSummaryKind::newsletters ? category == EmailCategory::newsletter
                                                  : isAction(category))
            covered.push_back(message);
    }
    return covered;
}

QList<InboxMessage> InboxSummaryMetrics::windowOf(InboxSummaryKind kind,
                                                  const QList<InboxMessage>& messages,
                                                  const QSet<QString>& newsletterSenders)
{
    QList<InboxMessage> covered = coveredBy(kind, messages, newsletterSenders);
    // first() must not be asked for more than the list holds, hence the smaller of the two: 7
    // covered messages give 7, 25 give 20.
    return covered.first(std::min(window, covered.size()));
}

// One pass that resolves each message's category once: the board asks on every change of the
// page, a keystroke included.
InboxSummaryMetrics InboxSummaryMetrics::of(const QList<InboxMessage>& messages,
                                            const QSet<QString>& newsletterSenders,
                                            const QTimeZone& zone, const QDateTime& now)
{
    // Both dates are taken in the same zone. At UTC-3, a message of 01:00 UTC on the 5th belongs
    // to the 4th.
    const QDate today = now.toTimeZone(zone).date();
    InboxSummaryMetrics metrics;
    for (const InboxMessage& message : messages) {
        // Both windows must be full: after 20 newsletters the next action message still counts.
        if (metrics.newslettersAnalyzed == window && metrics.actionsAnalyzed == window)
            break;
        const EmailCategory category = message.resolvedCategory(newsletterSenders);
        if (category == EmailCategory::newsletter && metrics.newslettersAnalyzed < window) {
            ++metrics.newslettersAnalyzed;
            metrics.unreadNewsletters += message.unread ? 1 : 0;
        } else if (isAction(category) && metrics.actionsAnalyzed < window) {
            ++metrics.actionsAnalyzed;
            metrics.unreadActions += message.unread ? 1 : 0;
            // A message without a sort date is still analyzed, but never counts as today's.
            if (message.sortDate && message.sortDate->toTimeZone(zone).date() == today)
                ++metrics.actionsToday;
        }
    }
    return metrics;
}
