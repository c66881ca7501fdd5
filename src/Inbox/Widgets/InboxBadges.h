// The provider and category capsules of the inbox row and the message detail, and their
// colours.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Inbox/EmailCategory.h"
#include "Inbox/InboxProvider.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace InboxBadges {

QColor providerColor(InboxProvider provider, DesignSystem::ColorScheme scheme);
QColor categoryColor(EmailCategory category, DesignSystem::ColorScheme scheme);

QSizeF providerSize(InboxProvider provider);
QSizeF categorySize(EmailCategory category);
void paintProvider(QPainter& painter, QPointF topLeft, InboxProvider provider,
                   DesignSystem::ColorScheme scheme);
void paintCategory(QPainter& painter, QPointF topLeft, EmailCategory category,
                   DesignSystem::ColorScheme scheme);

} // namespace InboxBadges

// One capsule as a widget, for the detail's facts.
class InboxBadgeLabel final : public QWidget {
public:
    explicit InboxBadgeLabel(InboxProvider provider, QWidget* parent = nullptr);
    explicit InboxBadgeLabel(EmailCategory category, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<InboxProvider> m_provider;
    EmailCategory m_category = EmailCategory::other;
};
