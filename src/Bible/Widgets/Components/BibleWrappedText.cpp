#include "Bible/Widgets/Components/BibleWrappedText.h"

#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"

namespace BibleWrappedText {

DesignSystem::TintedLabel* label(const QString& text, DesignSystem::TextStyle style,
                                 QFont::Weight weight, const DesignSystem::AdaptiveColor& color)
{
    auto* made = BibleSidebarLabels::label(text, style, weight, color);
    fitToWidth(made);
    return made;
}

DesignSystem::TintedLabel* note(const QString& text, DesignSystem::TextStyle style)
{
    return label(text, style, QFont::Normal, DesignSystem::SystemColor::secondaryLabel());
}

void fitToWidth(QLabel* label)
{
    label->setWordWrap(true);
    // A new policy drops the height-for-width flag that word wrap set; it is what the
    // layouts need to give the label its height at its width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
}

void makeSelectable(QLabel* label)
{
    label->setTextInteractionFlags(selectableText);
}

} // namespace BibleWrappedText
