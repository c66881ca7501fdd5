#include "Inbox/InboxSummarySelection.h"

InboxSummarySelection InboxSummarySelection::make(
    InboxSummaryKind kind, const std::optional<Assistant::VelmoInboxDigest>& digest,
    const QList<InboxMessage>& messages, const QSet<QString>& newsletterSenders,
    const QTimeZone& zone, const QDateTime& now)
{
    InboxSummarySelection selection;
    selection.kind = kind;
    selection.metrics = InboxSummaryMetrics::of(messages, newsletterSenders, zone, now);
    const QList<InboxMessage> covered =
        InboxSummaryMetrics::coveredBy(kind, messages, newsletterSenders);
    selection.references = covered.first(std::min(InboxSummaryMetrics::window, covered.size()));
    if (digest) {
        selection.markdown = kind == InboxSummaryKind::newsletters ? digest->news : digest->velmo;
        selection.generatedAt = digest->generatedAt;
    }
    return selection;
}
