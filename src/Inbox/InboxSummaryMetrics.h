// The counters of the two summaries over the first 20 newsletters and the first 20 action
// messages (action, meeting, finance) of the loaded list, in its order.
#pragma once

#include "Inbox/InboxMessage.h"
#include "Inbox/InboxSummaryKind.h"

#include <QList>

struct InboxSummaryMetrics {
    static constexpr qsizetype window = 20;

    qsizetype newslettersAnalyzed = 0;
    qsizetype unreadNewsletters = 0;
    qsizetype actionsAnalyzed = 0;
    qsizetype unreadActions = 0;
    qsizetype actionsToday = 0; // sort date on the day of `now` in `zone`

    static InboxSummaryMetrics of(const QList<InboxMessage>& messages,
                                  const QSet<QString>& newsletterSenders, const QTimeZone& zone,
                                  const QDateTime& now);
    // The messages a summary of `kind` covers, in input order, all of them.
    static QList<InboxMessage> coveredBy(InboxSummaryKind kind, const QList<InboxMessage>& messages,
                                         const QSet<QString>& newsletterSenders);
    // The first `window` of them: what a summary lists and its digest reads.
    static QList<InboxMessage> windowOf(InboxSummaryKind kind,
                                        const QList<InboxMessage>& messages,
                                        const QSet<QString>& newsletterSenders);

    bool operator==(const InboxSummaryMetrics&) const = default;
};
