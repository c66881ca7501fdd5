// A value of the directory's views that the owner can select and copy (the tinted lines are the
// forum's own, `forumText`).
#pragma once

#include <QLabel>

namespace AdminText {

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
