// The two summaries that open in the detail column: newsletters and the actions agent.
#pragma once

#include <QString>
#include <optional>

enum class InboxSummaryKind { newsletters, actions };

namespace InboxSummaryKinds {

QString rawValue(InboxSummaryKind kind);
// Exactly "newsletters" or "actions".
std::optional<InboxSummaryKind> fromRawValue(const QString& raw);
QString title(InboxSummaryKind kind);
QString systemImage(InboxSummaryKind kind);

} // namespace InboxSummaryKinds
