/*
 * Shows the consent dialog and ties its controls to a model. The tick goes into the model, the
 * model decides whether the accept button is available, and its changed signal redraws both button
 * and message. A click on accept only asks the model; the dialog closes when the model answers
 * with its accepted signal.
 */
#include "Settings/Widgets/Sharing/VelmoInsightConsentSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Settings/Widgets/ConsentSheetLayout.h"
#include "Sharing/VelmoInsightSharing.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace DesignSystem;
using InsightSheetModel = VelmoInsightConsentSheetModel;

VelmoInsightConsentSheet::VelmoInsightConsentSheet(VelmoInsightSharing& sharing,
                                                   AccountSessionController& session,
                                                   QWidget* parent)
    : QDialog(parent), m_model(sharing, session), m_sharing(sharing)
{
    setMinimumSize(minimumSheetWidth, minimumSheetHeight);
    const ConsentSheetLayout::Parts parts = ConsentSheetLayout::build(
        *this,
        {InsightSheetModel::title, InsightSheetModel::disclosureText(),
         InsightSheetModel::checkboxLabel, InsightSheetModel::versionLine(),
         InsightSheetModel::notNowTitle, InsightSheetModel::acceptTitle,
         InsightSheetModel::acceptDisabledReason},
        [this] { m_model.accept(); });
    // Both pointers must be set before the connections and refresh() below, which use them
    // directly.
    m_acceptance = parts.tick;
    m_accept = parts.accept;
    m_message = new TintedLabel(QString(), textFont(TextStyle::caption), SemanticColor::warning());
    m_message->setWordWrap(true);
    parts.layout->addWidget(m_message);

    connect(m_acceptance, &QCheckBox::toggled, this,
            [this](bool ticked) { m_model.setDidAccept(ticked); });
    connect(&m_model, &InsightSheetModel::changed, this, &VelmoInsightConsentSheet::refresh);
    // QDialog::accept() runs from this signal and not from the click, so an attempt that does not
    // succeed leaves the dialog on screen.
    connect(&m_model, &InsightSheetModel::accepted, this, [this] { accept(); });
    refresh();
    m_acceptance->setFocus();
}

QLabel* VelmoInsightConsentSheet::messageLabel() const
{
    return m_message;
}

void VelmoInsightConsentSheet::refresh()
{
    m_accept->setAvailability(m_model.canAccept(), std::nullopt,
                              InsightSheetModel::acceptDisabledReason);
    // The text comes from the sharing service, not from the model; without a message the label is
    // hidden and takes no space.
    m_message->setText(m_sharing.message().value_or(QString()));
    m_message->setVisible(m_sharing.message().has_value());
}
