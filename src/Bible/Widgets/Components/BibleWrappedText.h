// Wrapping texts of the Bible workspaces and the study sidebar. A wrapping label whose policy
// was set anew loses its height-for-width and is laid out at its height for a guessed width,
// taller than it needs across a wide panel; these take exactly the height their width gives
// them.
#pragma once

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

namespace BibleWrappedText {

DesignSystem::TintedLabel*
label(const QString& text, DesignSystem::TextStyle style, QFont::Weight weight = QFont::Normal,
      const DesignSystem::AdaptiveColor& color = DesignSystem::SystemColor::primaryLabel());
// In the secondary colour, the caption size unless told: explanations and notices.
DesignSystem::TintedLabel* note(const QString& text,
                                DesignSystem::TextStyle style = DesignSystem::TextStyle::caption);
void fitToWidth(QLabel* label);
// Selectable by mouse and keyboard, as every text of the workspaces' cards is.
void makeSelectable(QLabel* label);
inline constexpr Qt::TextInteractionFlags selectableText =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

} // namespace BibleWrappedText
