/*
 * Makes captions and field rows, and updates text fields and layouts that are already on screen.
 * The builders return widgets without a parent, which the layout they are added to adopts.
 */
#include "Tasks/Widgets/Detail/DetailWidgetParts.h"

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Widgets/Editing/TaskDetailFieldRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

using namespace DesignSystem;

namespace DetailWidgetParts {

QLabel* caption(const QString& text, TextStyle style, const AdaptiveColor& color,
                QFont::Weight weight)
{
    auto* label = new TintedLabel(text, textFont(style, weight), color);
    label->setWordWrap(true);
    return label;
}

QLabel* secondaryCaption(const QString& text)
{
    return caption(text, TextStyle::caption, SystemColor::secondaryLabel());
}

QWidget* fieldRow(const QString& title, QWidget* editor, bool enabled,
                  const std::optional<QString>& blockedReason)
{
    auto* row = new TaskDetailFieldRow(title, enabled, editor);
    // Runs after the row is built, so it has the last word on the editor. A blocked row is still
    // created as enabled; only its editor is switched off.
    editor->setEnabled(enabled && !blockedReason);
    if (blockedReason) {
        row->setToolTip(*blockedReason);
        row->setAccessibleDescription(*blockedReason);
    }
    return row;
}

void showText(QLineEdit& field, const QString& text)
{
    // Setting equal text would still move the cursor and drop the undo history while the user
    // types.
    if (field.text() == text)
        return;
    const QSignalBlocker blocker(field);
    field.setText(text);
}

void showText(QPlainTextEdit& field, const QString& text)
{
    if (field.toPlainText() == text)
        return;
    const QSignalBlocker blocker(field);
    field.setPlainText(text);
}

void clear(QLayout& layout)
{
    while (QLayoutItem* item = layout.takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide(); // it stays a child until deleted; it must not draw meanwhile
            widget->deleteLater();
        }
        // Deleting a layout does not delete the widgets in it, so a nested one is emptied before
        // its item goes.
        if (QLayout* inner = item->layout())
            clear(*inner);
        delete item;
    }
}

} // namespace DetailWidgetParts
