/*
 * Builds the view once for a fixed badge; a different badge means a new view, which place swaps in
 * by deleting the old one.
 */
#include "Forum/Widgets/ForumBadgeView.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Forum/ForumLabels.h"
#include "Forum/Widgets/ForumToneColor.h"

#include <QHBoxLayout>

ForumBadgeView::ForumBadgeView(ForumBadgeState badge, QWidget* parent) : QWidget(parent)
{
    const ForumLabels::Badge label = ForumLabels::authorBadge(badge);
    const DesignSystem::AdaptiveColor color = forumToneColor(label.tone);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(new DesignSystem::SymbolLabel(label.symbol, color, 10));
    row->addWidget(new DesignSystem::TintedLabel(
        label.label, DesignSystem::textFont(DesignSystem::TextStyle::caption2, QFont::DemiBold),
        color));
    setAccessibleName(label.label);
}

void ForumBadgeView::place(QBoxLayout* row, int index, QWidget*& shown,
                           const std::optional<ForumBadgeState>& badge)
{
    // `shown` must be null or a view the caller lets go of here. Deleting the widget also takes it
    // out of its layout, so `index` counts the row without the old view.
    delete shown;
    // Cleared before the early return, so the caller is not left with a pointer to a deleted view.
    shown = nullptr;
    if (!badge)
        return;
    shown = new ForumBadgeView(*badge);
    row->insertWidget(index, shown);
    DesignSystem::showLaidOutChildren(*row);
}
