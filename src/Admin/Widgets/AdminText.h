// The texts the directory's views are built from: a tinted wrapped line named by its own words
// for screen readers, and a value the owner can select and copy.
#pragma once

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QLabel>

namespace AdminText {

inline DesignSystem::TintedLabel*
line(const QString& text, DesignSystem::TextStyle style,
     const DesignSystem::AdaptiveColor& color = DesignSystem::SystemColor::primaryLabel(),
     QFont::Weight weight = QFont::Normal)
{
    auto* label = new DesignSystem::TintedLabel(text, DesignSystem::textFont(style, weight), color);
    label->setWordWrap(true);
    label->setAccessibleName(text);
    return label;
}

// Drawn in the palette's text colour, so that a selection shows.
inline QLabel* selectable(const QString& text, const QFont& font, const QString& accessibleName)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAccessibleName(accessibleName);
    return label;
}

} // namespace AdminText
