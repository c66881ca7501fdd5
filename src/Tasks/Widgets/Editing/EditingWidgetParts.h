// Builders the editing controls share: the values of a task-field menu on the field surface,
// a labelled popover action button, a switch with the pointing-hand cursor, and tinted text.
#pragma once

#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Theme/TextStyle.h"

class QCheckBox;
namespace DesignSystem {
class StyledButton;
class TintedLabel;
} // namespace DesignSystem

namespace EditingWidgetParts {

// On the task-field background in the primary colour, showing the selected entry's title.
DesignSystem::AppTaskFieldMenu::Values
fieldMenuValues(const QString& title, const QList<DesignSystem::AppTaskMenuEntry>& entries,
                const QString& selectedID, bool usesMonospacedDigits = false);
// Hands the menu new values only when they differ, so that a long menu is not rebuilt on
// every refresh of its screen.
void showValues(DesignSystem::AppTaskFieldMenu& menu,
                DesignSystem::AppTaskFieldMenu::Values values);
// A popover action: symbol and text, 10 points of inset, 34 high, in the primary colour.
DesignSystem::StyledButton* popoverAction(const QString& text, const QString& systemImage);
QCheckBox* pointerSwitch(const QString& text);
DesignSystem::TintedLabel* tintedText(const QString& text, DesignSystem::TextStyle style,
                                      const DesignSystem::AdaptiveColor& color,
                                      QFont::Weight weight = QFont::Normal);

} // namespace EditingWidgetParts
