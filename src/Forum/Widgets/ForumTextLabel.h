// The wrapped, tinted text every forum view builds its lines from, named for screen readers
// by its own words; a word too long for its line breaks anywhere, and a line of text from the
// backend longer than a body's first part is cut there, so that no label holds the window.
#pragma once

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Forum/ForumBreakableText.h"
#include "Forum/ForumLongText.h"

// A new text, which the label is also named by.
inline void setForumText(QLabel* label, const QString& text)
{
    QString shown = ForumLongText::head(text, ForumLongText::step);
    if (shown.size() < text.size())
        shown += QChar(0x2026);
    label->setText(ForumBreakableText::breakableAnywhere(shown));
    label->setAccessibleName(shown);
}

inline DesignSystem::TintedLabel*
forumText(const QString& text, DesignSystem::TextStyle style,
          const DesignSystem::AdaptiveColor& color = DesignSystem::SystemColor::primaryLabel(),
          QFont::Weight weight = QFont::Normal)
{
    auto* label =
        new DesignSystem::TintedLabel(QString(), DesignSystem::textFont(style, weight), color);
    label->setWordWrap(true);
    setForumText(label, text);
    return label;
}
