/*
 * Joins text fields and warning symbol to a shared drafts object. textField sends the user's
 * typing into the drafts; the two show functions carry the drafts' state back and have to be
 * called after each change.
 */
#include "Tasks/Widgets/Editing/TypedDateParts.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QSignalBlocker>

using namespace DesignSystem;

namespace TypedDateParts {

AppTaskTextField* textField(const QString& placeholder, int width, TaskDateDrafts& drafts,
                            void (TaskDateDrafts::*edit)(const QString&))
{
    auto* field = new AppTaskTextField;
    field->setPlaceholderText(placeholder);
    field->setFixedWidth(width);
    // Equal-width digits: Qt 6.4 cannot ask a face for tabular figures.
    field->setFont(monospacedFont(textStyleSize(TextStyle::body), QFont::Normal));
    // textEdited fires for the user's typing but not for setText, so text written by show does not
    // return as an edit. The member pointer lets one builder serve both date and time.
    QObject::connect(field, &QLineEdit::textEdited, &drafts,
                     [&drafts, edit](const QString& text) { (drafts.*edit)(text); });
    QObject::connect(field, &QLineEdit::returnPressed, &drafts, [&drafts] { drafts.submit(); });
    return field;
}

SymbolLabel* warningSymbol()
{
    return new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), SemanticColor::danger(),
                           14);
}

void show(AppTaskTextField& field, const QString& text, const TaskDateDrafts& drafts,
          TaskDateDrafts::Field which, const QString& accessibleName, const QString& hint)
{
    // Writing only a differing text leaves the cursor alone while the user edits mid-text. If the
    // draft turns "1203" into "12/03", the field is rewritten and the cursor goes to the end,
    // position 5.
    if (field.text() != text) {
        const QSignalBlocker blocker(field);
        field.setText(text);
        field.setCursorPosition(int(text.size()));
    }
    // The drafts hold one validation result, so date and time look invalid together; `which` only
    // decides the focused look.
    field.setInvalid(drafts.validation().has_value());
    field.setExternalFocus(drafts.focusedField() == which);
    field.setAccessibleName(accessibleName);
    field.setAccessibleDescription(drafts.validation().value_or(hint));
}

void show(SymbolLabel& warning, const TaskDateDrafts& drafts)
{
    warning.setVisible(drafts.validation().has_value());
    warning.setToolTip(drafts.validation().value_or(QString()));
    warning.setAccessibleName(drafts.validation().value_or(QString()));
}

} // namespace TypedDateParts
