#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"

#include "DesignSystem/Tokens/SystemColor.h"

namespace DashboardLabels {

using namespace DesignSystem;

TintedLabel* primary(const QString& text, TextStyle style, QFont::Weight weight, QWidget* parent)
{
    auto* label =
        new TintedLabel(text, textFont(style, weight), SystemColor::primaryLabel(), parent);
    label->setWordWrap(true);
    return label;
}

TintedLabel* secondary(const QString& text, TextStyle style, QWidget* parent)
{
    auto* label = new TintedLabel(text, textFont(style), SystemColor::secondaryLabel(), parent);
    label->setWordWrap(true);
    return label;
}

TintedLabel* sectionTitle(const QString& text, QWidget* parent)
{
    return primary(text, TextStyle::title3, QFont::DemiBold, parent);
}

} // namespace DashboardLabels
