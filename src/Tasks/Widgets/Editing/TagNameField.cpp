/*
 * Wraps a line edit and checks each user edit before the host hears of it. An accepted edit
 * becomes the new baseline in m_accepted and is passed on through textEdited; a refused one puts
 * the baseline back and shows the message. setText() moves the baseline too, so later edits are
 * judged against what the host last set.
 */
#include "Tasks/Widgets/Editing/TagNameField.h"

#include "Commands/TagCommands.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace DesignSystem;

TagNameField::TagNameField(const QString& placeholder, QWidget* parent)
    : QWidget(parent), m_field(new AppTaskTextField),
      m_message(EditingWidgetParts::tintedText(tooLongMessage, TextStyle::caption,
                                               SemanticColor::danger()))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    m_field->setPlaceholderText(placeholder);
    m_field->setAccessibleName(placeholder);
    column->addWidget(m_field);
    column->addWidget(m_message);
    m_message->hide();
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (IssueCommands::isTooLongTagName(text, m_accepted)) {
            // Restores the last accepted text without a textChanged signal. If "Casa" was accepted
            // and a long paste is refused, the field reads "Casa" again and the host gets no
            // textEdited.
            const QSignalBlocker blocker(m_field);
            m_field->setText(m_accepted);
            m_message->show();
            m_field->setAccessibleDescription(tooLongMessage);
            return;
        }
        m_accepted = text;
        m_message->hide();
        m_field->setAccessibleDescription(QString());
        emit textEdited(text);
    });
    connect(m_field, &QLineEdit::returnPressed, this, &TagNameField::submitted);
}

QString TagNameField::text() const
{
    return m_field->text();
}

void TagNameField::setText(const QString& text)
{
    // Updated even when the field already shows this text, since a later refusal goes back to
    // m_accepted. The length is not tested here.
    m_accepted = text;
    if (m_field->text() != text) {
        const QSignalBlocker blocker(m_field);
        m_field->setText(text);
    }
}

bool TagNameField::showsTooLong() const
{
    // Asks for the explicit hidden flag, so the answer does not depend on whether the window
    // itself is on screen.
    return !m_message->isHidden();
}
