/*
 * Lets the user consent to usage sharing, with all state kept in the section's model: a tick goes
 * to the model, and its changed signal returns to refresh, which updates the "Ativar" button.
 */
#include "Settings/Widgets/Sharing/ProfileUsageDisclosureSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "Settings/Widgets/ConsentSheetLayout.h"
#include "Sharing/ProfileUsageSharingSectionModel.h"

#include <QCheckBox>

using UsageModel = ProfileUsageSharingSectionModel;

ProfileUsageDisclosureSheet::ProfileUsageDisclosureSheet(UsageModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setMinimumSize(minimumSheetWidth, minimumSheetHeight);
    const ConsentSheetLayout::Parts parts = ConsentSheetLayout::build(
        *this,
        {UsageModel::sheetTitle, UsageModel::disclosureText, UsageModel::consentLabel,
         UsageModel::versionLine(), UsageModel::notNowTitle, UsageModel::activateTitle,
         UsageModel::activateReason},
        [this] {
            // Asks the model again at the moment of acceptance, so a call while activation is
            // unavailable does nothing and leaves the sheet open.
            if (!m_model.canActivate())
                return;
            m_model.activate();
            accept();
        });
    m_consent = parts.tick;
    m_activate = parts.accept;
    // Set before the connection below, so restoring the tick does not write it back.
    m_consent->setChecked(m_model.didRead());

    connect(m_consent, &QCheckBox::toggled, this,
            [this](bool ticked) { m_model.setDidRead(ticked); });
    connect(&m_model, &UsageModel::changed, this, &ProfileUsageDisclosureSheet::refresh);
    // finished follows both accept and reject, so the model hears of every ending.
    connect(this, &QDialog::finished, this, [this] { m_model.closeDisclosure(); });
    refresh();
    m_consent->setFocus();
}

void ProfileUsageDisclosureSheet::refresh()
{
    m_activate->setAvailability(m_model.canActivate(), std::nullopt, UsageModel::activateReason);
}
