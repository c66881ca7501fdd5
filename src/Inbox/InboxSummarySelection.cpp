/*
 * Builds a selection whose counters and references come from the same messages and senders, so the
 * two agree.
 */
#include "Inbox/InboxSummarySelection.h"

InboxSummarySelection InboxSummarySelection::make(
    InboxSummaryKind kind, const std::optional<Assistant::VelmoInboxDigest>& digest,
    const QList<InboxMessage>& messages, const QSet<QString>& newsletterSenders,
    const QTimeZone& zone, const QDateTime& now)
{
    InboxSummarySelection selection;
    selection.kind = kind;
    selection.metrics = InboxSummaryMetrics::of(messages, newsletterSenders, zone, now);
    selection.references = InboxSummaryMetrics::windowOf(kind, messages, newsletterSenders);
    // Without a digest the text stays empty and the time unset, while counters and references are
    // still filled.
    if (digest) {
        selection.markdown = kind == InboxSummaryKind::newsletters ? digest->news : digest->velmo;
        selection.generatedAt = digest->generatedAt;
    }
    return selection;
}
