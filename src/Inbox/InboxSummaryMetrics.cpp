#include "Inbox/InboxSummaryMetrics.h"

#include <QTimeZone>

namespace {

bool isAction(EmailCategory category)
{
    return category == EmailCategory::action || category == EmailCategory::meeting ||
           category == EmailCategory::finance;
}

qsizetype unreadIn(const QList<InboxMessage>& messages)
{
    return std::count_if(messages.begin(), messages.end(),
                         [](const InboxMessage& message) { return message.unread; });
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
    return covered.first(std::min(window, covered.size()));
}

InboxSummaryMetrics InboxSummaryMetrics::of(const QList<InboxMessage>& messages,
                                            const QSet<QString>& newsletterSenders,
                                            const QTimeZone& zone, const QDateTime& now)
{
    const QList<InboxMessage> newsletters =
        windowOf(InboxSummaryKind::newsletters, messages, newsletterSenders);
    const QList<InboxMessage> actions =
        windowOf(InboxSummaryKind::actions, messages, newsletterSenders);
    const QDate today = now.toTimeZone(zone).date();
    InboxSummaryMetrics metrics;
    metrics.newslettersAnalyzed = newsletters.size();
    metrics.unreadNewsletters = unreadIn(newsletters);
    metrics.actionsAnalyzed = actions.size();
    metrics.unreadActions = unreadIn(actions);
    metrics.actionsToday =
        std::count_if(actions.begin(), actions.end(), [&](const InboxMessage& message) {
            return message.sortDate && message.sortDate->toTimeZone(zone).date() == today;
        });
    return metrics;
}
