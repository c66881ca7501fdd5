/*
 * Makes and configures widgets and menu values for the editing forms, holding no state of its own.
 * The widgets come back without a parent, so the caller owns them until a layout or parent takes
 * them over.
 */
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QCheckBox>

using namespace DesignSystem;

namespace EditingWidgetParts {

AppTaskFieldMenu::Values fieldMenuValues(const QString& title,
                                         const QList<AppTaskMenuEntry>& entries,
                                         const QString& selectedID, bool usesMonospacedDigits)
{
    // The braces fill Values by position, so this order has to follow the order of its members.
    return {title,
            entries,
            selectedID,
            std::nullopt,
            TaskFieldColor::background(),
            SystemColor::primaryLabel(),
            usesMonospacedDigits};
}

void showValues(AppTaskFieldMenu& menu, AppTaskFieldMenu::Values values)
{
    // values belongs to this call, so it can be moved into the menu once the comparison is done.
    if (menu.values() != values)
        menu.setValues(std::move(values));
}

StyledButton* popoverAction(const QString& text, const QString& systemImage)
{
    auto* button = new StyledButton(ButtonStyle::popoverAction);
    button->setText(text);
    button->setSymbol(systemImage, 12);
    button->setForeground(SystemColor::primaryLabel());
    // No vertical padding, since the fixed height below settles that dimension.
    button->setContentPadding(QMargins(10, 0, 10, 0));
    button->setFixedHeight(34);
    return button;
}

QCheckBox* pointerSwitch(const QString& text)
{
    auto* toggle = new QCheckBox(text);
    ControlOutlineStyle::apply(toggle);
    pointerCursor(toggle, true, false);
    return toggle;
}

TintedLabel* tintedText(const QString& text, TextStyle style, const AdaptiveColor& color,
                        QFont::Weight weight)
{
    return new TintedLabel(text, textFont(style, weight), color);
}

} // namespace EditingWidgetParts
