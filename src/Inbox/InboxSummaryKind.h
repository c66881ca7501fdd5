// The two summaries that open in the detail column: newsletters and the actions agent.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QString>
#include <optional>

enum class InboxSummaryKind { newsletters, actions };

namespace InboxSummaryKinds {

QString rawValue(InboxSummaryKind kind);
// Exactly "newsletters" or "actions".
std::optional<InboxSummaryKind> fromRawValue(const QString& raw);
QString title(InboxSummaryKind kind);
QString systemImage(InboxSummaryKind kind);
// The summary's colour on its card and header, and that colour for its title: the newsletters'
// accent reads below 4.5:1 as text on both appearances, so its title takes the accent's text.
const DesignSystem::AdaptiveColor& tint(InboxSummaryKind kind);
const DesignSystem::AdaptiveColor& titleColor(InboxSummaryKind kind);

} // namespace InboxSummaryKinds
