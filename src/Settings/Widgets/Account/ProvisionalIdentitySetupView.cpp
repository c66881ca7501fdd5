/*
 * Builds the name form once, in the constructor, and then mirrors the model. Typing, Return and
 * the two buttons call the model; its changed() signal brings control back to refresh(), which
 * reads message, validity, title and availability again. The view keeps no form state beyond its
 * widgets, and the model, held by reference, must outlive it.
 */
#include "Settings/Widgets/Account/ProvisionalIdentitySetupView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Integrations/AccountSession/ProvisionalIdentitySetupModel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr int setupCardWidth = 620;

} // namespace

ProvisionalIdentitySetupView::ProvisionalIdentitySetupView(ProvisionalIdentitySetupModel& model,
                                                           QWidget* parent)
    : GateScreen(setupCardWidth, parent), m_model(model)
{
    const QString heading = QStringLiteral("Como devemos chamar você?");
    setAccessibleName(heading);
    QVBoxLayout* stack = cardLayout();
    stack->setSpacing(18);

    auto* title = new TintedLabel(heading, BrandFonts::serifTitle(), SystemColor::primaryLabel());
    title->setAccessibleName(heading);
    stack->addWidget(
        GateScreen::symbolRow(QStringLiteral("person.crop.circle"), title, BrandColor::ink(), 22));

    auto* purpose = new TintedLabel(
        QStringLiteral(
            "Esse nome aparecerá nas suas publicações do Fórum e identificará somente insights do Velmo que você autorizar a compartilhar."),
        textFont(TextStyle::title3), SystemColor::secondaryLabel());
    purpose->setWordWrap(true);
    stack->addWidget(purpose);

    m_name = new AppTaskTextField;
    m_name->setPlaceholderText(QStringLiteral("Seu nome"));
    m_name->setAccessibleName(QStringLiteral("Nome público"));
    // textEdited reports typing but not setText(), so a name put in the field by code would not
    // reach the model this way.
    connect(m_name, &QLineEdit::textEdited, &m_model,
            &ProvisionalIdentitySetupModel::setDisplayName);
    connect(m_name, &QLineEdit::returnPressed, &m_model, &ProvisionalIdentitySetupModel::submit);
    stack->addWidget(m_name);

    auto* sent = new TintedLabel(
        QStringLiteral(
            "O app cria uma credencial aleatória neste computador e a protege no chaveiro. Nenhum e-mail, tarefa, nota ou conversa é enviado por este cadastro."),
        textFont(TextStyle::caption), SystemColor::secondaryLabel());
    sent->setWordWrap(true);
    stack->addWidget(GateScreen::symbolRow(QStringLiteral("hand.raised"), sent,
                                           SystemColor::secondaryLabel(), 14));

    // Created empty; refresh() decides its text, colour and visibility.
    m_message = new TintedLabel(QString(), textFont(TextStyle::caption), SemanticColor::danger());
    m_message->setWordWrap(true);
    stack->addWidget(m_message);

    auto* buttons = new QHBoxLayout;
    m_continueLocally = new AppActionButton(QStringLiteral("Continuar só neste computador"), {},
                                            [this] { m_model.continueLocally(); });
    buttons->addWidget(m_continueLocally, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    // Disabled only until the refresh() that ends the constructor, which applies the model's own
    // availability.
    m_submit = new AppActionButton(m_model.submitTitle(),
                                   {.variant = AppActionButtonVariant::primary, .isEnabled = false},
                                   [this] { m_model.submit(); });
    buttons->addWidget(m_submit, 0, Qt::AlignVCenter);
    stack->addLayout(buttons);

    // Focus given to the screen as a whole lands in the name field.
    setFocusProxy(m_name);
    connect(&m_model, &ProvisionalIdentitySetupModel::changed, this,
            &ProvisionalIdentitySetupView::refresh);
    // The first fill is done by hand, because changed() covers only what happens after the
    // connection. It has to follow the creation of the field, message and buttons, since refresh()
    // dereferences all of them.
    refresh();
}

// Rewrites each model-dependent property on every call, so it can run at any time and does not
// need to know what changed. The field's text is left alone, so a refresh set off by typing does
// not overwrite it.
void ProvisionalIdentitySetupView::refresh()
{
    m_name->setInvalid(m_model.isFieldInvalid());
    m_message->setVisible(m_model.message().has_value());
    // No message becomes an empty string, so the hidden label does not keep the previous one.
    m_message->setText(m_model.message().value_or(QString()));
    // canContinueLocally() drives two things together: when true, the warning colour and the
    // button for going on locally; when false, the danger colour and no such button.
    m_message->setColor(m_model.canContinueLocally() ? SemanticColor::warning()
                                                     : SemanticColor::danger());
    m_continueLocally->setVisible(m_model.canContinueLocally());
    m_submit->setTitle(m_model.submitTitle());
    m_submit->setAvailability(m_model.canSubmit());
}
