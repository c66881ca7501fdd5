/*
 * Maps each summary kind to its stored name, title, icon and colours. Apart from fromRawValue(),
 * each function tests for newsletters and treats any other value as actions, so a third kind would
 * silently take the actions' texts and colours until it is handled here.
 */
#include "Inbox/InboxSummaryKind.h"

#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"

namespace InboxSummaryKinds {

QString rawValue(InboxSummaryKind kind)
{
    return kind == InboxSummaryKind::newsletters ? QStringLiteral("newsletters")
                                                 : QStringLiteral("actions");
}

// The inverse of rawValue(); the two must keep the same strings. The comparison is case-sensitive,
// so "Actions" gives none.
std::optional<InboxSummaryKind> fromRawValue(const QString& raw)
{
    if (raw == u"newsletters")
        return InboxSummaryKind::newsletters;
    if (raw == u"actions")
        return InboxSummaryKind::actions;
    return std::nullopt;
}

QString title(InboxSummaryKind kind)
{
    return kind == InboxSummaryKind::newsletters ? QStringLiteral("Resumo de newsletters")
                                                 : QStringLiteral("Agente de ações");
}

QString systemImage(InboxSummaryKind kind)
{
    return kind == InboxSummaryKind::newsletters ? QStringLiteral("newspaper")
                                                 : QStringLiteral("sparkles");
}

const DesignSystem::AdaptiveColor& tint(InboxSummaryKind kind)
{
    return kind == InboxSummaryKind::newsletters ? DesignSystem::BrandColor::dawn()
                                                 : DesignSystem::BrandColor::glory();
}

const DesignSystem::AdaptiveColor& titleColor(InboxSummaryKind kind)
{
    // Only the newsletters need a separate text colour; the actions' title uses the same token as
    // tint().
    return kind == InboxSummaryKind::newsletters ? DesignSystem::BrandAccent::text()
                                                 : DesignSystem::BrandColor::glory();
}

} // namespace InboxSummaryKinds
