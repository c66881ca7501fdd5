/*
 * Edits an OAuth client ID through an OAuthClientIDForm, which holds the texts, the value and the
 * rules for saving and removing. Typing passes the text to the form and then asks it which buttons
 * may be pressed, so the form must be updated before `refreshButtons` runs. Saving and removing
 * both emit `saved`, but only saving closes the sheet.
 */
#include "Integrations/Widgets/ConnectedApps/OAuthClientIDSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace DesignSystem;

// The base class needs the title before `m_form` exists, so a temporary form is built just to read
// it; `m_form` is then made from the same arguments.
OAuthClientIDSheet::OAuthClientIDSheet(ConnectedAppID app, Platform::UserDefaults& defaults,
                                       QWidget* parent)
    : ConnectedAppSheet(OAuthClientIDForm(app, defaults).texts().title, 520, parent),
      m_form(app, defaults)
{
    const OAuthClientIDForm::Texts& texts = m_form.texts();
    auto* label = new QLabel(texts.fieldLabel, this);
    label->setFont(textFont(TextStyle::caption, QFont::DemiBold));
    label->setForegroundRole(QPalette::PlaceholderText);
    // The text is set before `textChanged` is connected below, so filling the field does not write
    // back to the form.
    m_field = new QLineEdit(m_form.clientID(), this);
    m_field->setPlaceholderText(texts.placeholder);
    m_field->setAccessibleName(texts.fieldLabel);
    ControlOutlineStyle::apply(m_field);
    label->setBuddy(m_field);
    auto* fieldBlock = new QVBoxLayout;
    fieldBlock->setSpacing(6);
    fieldBlock->addWidget(label);
    fieldBlock->addWidget(m_field);
    body()->addLayout(fieldBlock);
    addExplanation(texts.help, true);
    // The row is left out for an app without a redirect URI.
    if (!texts.redirectURI.isEmpty()) {
        auto* redirect = new QLabel(QStringLiteral("Redirect URI  ") + texts.redirectURI, this);
        redirect->setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal));
        redirect->setTextInteractionFlags(Qt::TextSelectableByMouse);
        body()->addWidget(redirect);
    }
    auto* buttons = new QHBoxLayout;
    m_remove = new AppActionButton(
        QStringLiteral("Remover"),
        {.systemImage = QStringLiteral("trash"),
         .variant = AppActionButtonVariant::destructive,
         .disabledReason = OAuthClientIDForm::removeReason},
        [this] {
            m_form.remove();
            // Clearing a field that holds text fires `textChanged`, which gives the form the empty
            // value and refreshes both buttons.
            m_field->clear();
            emit saved(m_form.texts().savedMessage);
        },
        this);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(new AppActionButton(
        QStringLiteral("Cancelar"), {}, [this] { reject(); }, this));
    m_save = new AppActionButton(
        QStringLiteral("Salvar"),
        {.systemImage = QStringLiteral("tray.and.arrow.down"),
         .variant = AppActionButtonVariant::primary,
         .disabledReason = texts.saveReason},
        [this] {
            // Stored first, so listeners of `saved` find the new value in place, and closed last.
            m_form.save();
            emit saved(m_form.texts().savedMessage);
            accept();
        },
        this);
    buttons->addWidget(m_save);
    body()->addLayout(buttons);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_form.setClientID(text);
        refreshButtons();
    });
    // Sets the starting state of both buttons, since the initial text raised no signal.
    refreshButtons();
    m_field->setFocus();
}

void OAuthClientIDSheet::refreshButtons()
{
    m_save->setAvailability(m_form.canSave(), std::nullopt, m_form.texts().saveReason);
    m_remove->setAvailability(m_form.canRemove(), std::nullopt, OAuthClientIDForm::removeReason);
}

#include "moc_OAuthClientIDSheet.cpp"
