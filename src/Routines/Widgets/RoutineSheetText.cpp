/*
 * Builds a word-wrapping label with its font taken from the style and weight and its tint from the
 * secondary flag; no parent is passed, so the caller has to give it one.
 */
#include "Routines/Widgets/RoutineSheetText.h"

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Tokens/SystemColor.h"

DesignSystem::TintedLabel* routineSheetText(const QString& value, DesignSystem::TextStyle style,
                                            bool secondary, QFont::Weight weight)
{
    auto* label =
        new DesignSystem::TintedLabel(value, DesignSystem::textFont(style, weight),
                                      secondary ? DesignSystem::SystemColor::secondaryLabel()
                                                : DesignSystem::SystemColor::primaryLabel());
    label->setWordWrap(true);
    return label;
}
