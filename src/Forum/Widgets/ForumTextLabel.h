// The wrapped, tinted text every forum view builds its lines from, named for screen readers
// by its own words.
#pragma once

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

inline DesignSystem::TintedLabel*
forumText(const QString& text, DesignSystem::TextStyle style,
          const DesignSystem::AdaptiveColor& color = DesignSystem::SystemColor::primaryLabel(),
          QFont::Weight weight = QFont::Normal)
{
    auto* label = new DesignSystem::TintedLabel(text, DesignSystem::textFont(style, weight), color);
    label->setWordWrap(true);
    label->setAccessibleName(text);
    return label;
}

// A new text, which the label is also named by.
inline void setForumText(DesignSystem::TintedLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
}
