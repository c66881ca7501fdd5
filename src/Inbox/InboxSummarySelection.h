// An open inbox summary: its kind, the digest's text for it, when that was made, the counters
// of both kinds and the first 20 messages it covers. A snapshot; the screen makes a new one
// when the messages, the senders or the digest change. One selection per kind: `id` is the
// kind's raw value.
#pragma once

#include "Assistant/VelmoInboxDigest.h"
#include "Inbox/InboxSummaryMetrics.h"

struct InboxSummarySelection {
    InboxSummaryKind kind = InboxSummaryKind::newsletters;
    QString markdown;
    std::optional<QDateTime> generatedAt;
    InboxSummaryMetrics metrics;
    QList<InboxMessage> references;

    QString id() const { return InboxSummaryKinds::rawValue(kind); }

    static InboxSummarySelection make(InboxSummaryKind kind,
                                      const std::optional<Assistant::VelmoInboxDigest>& digest,
                                      const QList<InboxMessage>& messages,
                                      const QSet<QString>& newsletterSenders, const QTimeZone& zone,
                                      const QDateTime& now);

    bool operator==(const InboxSummarySelection&) const = default;
};
