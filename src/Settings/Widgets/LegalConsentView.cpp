/*
 * Builds the consent card once, then keeps it a mirror of LegalConsentModel. A tick in the box
 * goes to the model, the button asks the model to accept, and the model's changed signal runs
 * refresh, which writes box, button and error line anew. The view holds no acceptance state of its
 * own. The document buttons take a separate path through present, which opens one sheet at a time
 * over the window.
 */
#include "Settings/Widgets/LegalConsentView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Settings/LegalAcceptanceStore.h"
#include "Settings/LegalConsentModel.h"
#include "Settings/Widgets/LegalDocumentSheet.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr int consentCardWidth = 650;

} // namespace

// The model is kept by reference, so it must outlive the view. The widgets stand in the card from
// top to bottom in the order they are added here.
LegalConsentView::LegalConsentView(LegalConsentModel& model, QWidget* parent)
    : GateScreen(consentCardWidth, parent), m_model(model)
{
    setAccessibleName(QStringLiteral("Antes de começar"));
    QVBoxLayout* stack = cardLayout();

    // The accent marks the symbol; the title itself is in the label colour, readable on both
    // appearances.
    auto* title = new TintedLabel(QStringLiteral("Antes de começar"), BrandFonts::serifTitle(),
                                  SystemColor::primaryLabel());
    title->setAccessibleName(title->text());
    stack->addWidget(
        GateScreen::symbolRow(QStringLiteral("checkmark.shield"), title, BrandColor::ink(), 22));

    auto* intro = new TintedLabel(
        QStringLiteral(
            "O Orv-Velmo funciona em modo local. Leia os documentos abaixo antes de continuar; permissões opcionais serão pedidas separadamente quando necessárias."),
        textFont(TextStyle::title3), SystemColor::secondaryLabel());
    intro->setWordWrap(true);
    stack->addWidget(intro);

    auto* links = new QHBoxLayout;
    links->setSpacing(12);
    // The lambda copies its document, since the loop variable is gone by the time a button is
    // clicked.
    for (const LegalDocument document :
         {LegalDocument::terms, LegalDocument::privacy, LegalDocument::sources}) {
        const QString name = LegalDocuments::title(document);
        links->addWidget(
            new AppActionButton(name,
                                {.variant = AppActionButtonVariant::quiet,
                                 .controlSize = ControlSize::small,
                                 .accessibilityHint = QStringLiteral("Abre %1").arg(name)},
                                [this, document] { present(document); }));
    }
    links->addStretch(1);
    stack->addLayout(links);

    m_acceptBox = new QCheckBox(
        QStringLiteral("Li e aceito os Termos de Uso e declaro que li a Política de Privacidade."));
    m_acceptBox->setFont(textFont(TextStyle::body));
    ControlOutlineStyle::apply(m_acceptBox);
    // The tick travels to the model and can come back through refresh as setChecked with the same
    // value. Qt emits toggled on a real change of state alone, so that answer ends the round.
    connect(m_acceptBox, &QCheckBox::toggled, &m_model, &LegalConsentModel::setDidReadAndAccept);
    stack->addWidget(m_acceptBox);

    auto* limits = new TintedLabel(
        QStringLiteral(
            "Este aceite não autoriza IA externa, sincronização ou integrações, nem inicia o rastreamento."),
        textFont(TextStyle::caption), SystemColor::secondaryLabel());
    limits->setWordWrap(true);
    stack->addWidget(GateScreen::symbolRow(QStringLiteral("hand.raised"), limits,
                                           SystemColor::secondaryLabel(), 14));

    m_saveError = new TintedLabel(QString(), textFont(TextStyle::caption), SemanticColor::danger());
    m_saveError->setWordWrap(true);
    m_saveError->hide();
    stack->addWidget(m_saveError);

    auto* bottom = new QHBoxLayout;
    auto* footer = new TintedLabel(QStringLiteral("Modo local • alpha ") +
                                       LegalAcceptanceStore::currentTermsVersion,
                                   monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal),
                                   SystemColor::tertiaryLabel());
    bottom->addWidget(footer, 0, Qt::AlignVCenter);
    bottom->addStretch(1);
    // Starts disabled; the refresh at the end of the constructor sets the real availability from
    // the model.
    m_acceptButton =
        new AppActionButton(QStringLiteral("Aceitar e continuar"),
                            {.variant = AppActionButtonVariant::primary, .isEnabled = false},
                            [this] { m_model.accept(); });
    bottom->addWidget(m_acceptButton, 0, Qt::AlignVCenter);
    stack->addLayout(bottom);

    // refresh comes last because it uses the box, the button and the error label, whose pointers
    // have no value until the lines above set them.
    connect(&m_model, &LegalConsentModel::changed, this, &LegalConsentView::refresh);
    refresh();
}

QLabel* LegalConsentView::saveErrorLabel() const
{
    // Defined here and not in the header, where TintedLabel is just declared: turning it into a
    // QLabel pointer needs its full definition.
    return m_saveError;
}

LegalDocumentSheet* LegalConsentView::presentedSheet() const
{
    return m_sheet;
}

// While a sheet exists, a further call does nothing. Closing the sheet deletes it, which also
// clears the QPointer, so the next call opens a new one. The sheet's open returns at once, without
// waiting for the reader.
void LegalConsentView::present(LegalDocument document)
{
    if (m_sheet)
        return;
    m_sheet = new LegalDocumentSheet(document, window());
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet->open();
}

// The keyboard given to the screen goes on to the box. Not as a focus proxy: the screen would
// then report itself focused with the box, and a screen reader would name the heading instead.
void LegalConsentView::focusInEvent(QFocusEvent* event)
{
    GateScreen::focusInEvent(event);
    m_acceptBox->setFocus(event->reason());
}

void LegalConsentView::refresh()
{
    m_acceptBox->setChecked(m_model.didReadAndAccept());
    m_acceptButton->setAvailability(m_model.canAccept(), m_model.acceptHint(),
                                    m_model.disabledReason());
    // Without an error the label is hidden and both its text and its accessible name are emptied,
    // so no earlier failure stays behind for a screen reader.
    const std::optional<QString> error = m_model.saveError();
    m_saveError->setVisible(error.has_value());
    m_saveError->setText(error.value_or(QString()));
    m_saveError->setAccessibleName(m_model.saveErrorAccessibleName().value_or(QString()));
}
