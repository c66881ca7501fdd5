// The wrapped, tinted text every forum view builds its lines from, named for screen readers
// by its own words; a word too long for its line breaks anywhere.
#pragma once

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Forum/ForumBreakableText.h"

inline DesignSystem::TintedLabel*
forumText(const QString& text, DesignSystem::TextStyle style,
          const DesignSystem::AdaptiveColor& color = DesignSystem::SystemColor::primaryLabel(),
          QFont::Weight weight = QFont::Normal)
{
    auto* label = new DesignSystem::TintedLabel(ForumBreakableText::breakableAnywhere(text),
                                                DesignSystem::textFont(style, weight), color);
    label->setWordWrap(true);
    label->setAccessibleName(text);
    return label;
}

// A new text, which the label is also named by.
inline void setForumText(QLabel* label, const QString& text)
{
    label->setText(ForumBreakableText::breakableAnywhere(text));
    label->setAccessibleName(text);
}
