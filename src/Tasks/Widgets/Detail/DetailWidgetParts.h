// Small builders shared by the inspector's widgets: captions in a style and colour, a field row
// (title leading, editor trailing), and a text field that takes new text from the model without
// echoing it back as an edit.
#pragma once

#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QString>

class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace DetailWidgetParts {

QLabel* caption(const QString& text, DesignSystem::TextStyle style,
                const DesignSystem::AdaptiveColor& color, QFont::Weight weight = QFont::Normal);
QLabel* secondaryCaption(const QString& text);
// A field row whose editor is also disabled when the row is not enabled or is blocked, the
// reason then being the row's tooltip.
QWidget* fieldRow(const QString& title, QWidget* editor, bool enabled = true,
                  const std::optional<QString>& blockedReason = std::nullopt);
// Replaces the text unless it is already there, without emitting an edit.
void showText(QLineEdit& field, const QString& text);
void showText(QPlainTextEdit& field, const QString& text);
// Deletes every item and widget of the layout.
void clear(QLayout& layout);

} // namespace DetailWidgetParts
