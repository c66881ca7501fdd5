/*
 * Builds the card for sharing profile usage, which shows one of three offers: a request to sign
 * in, a button to enable, or the active state with its switch-off. The constructor creates the
 * widgets of all three once, and refresh() then shows those that match the model's current offer.
 * A click goes to the model, whose changed signal leads back to refresh(), so the buttons never
 * alter the card themselves. The same path opens and closes the consent sheet.
 */
#include "Settings/Widgets/Sharing/ProfileUsageSharingSection.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"
#include "Settings/Widgets/Sharing/ProfileUsageDisclosureSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;
using UsageModel = ProfileUsageSharingSectionModel;

ProfileUsageSharingSection::ProfileUsageSharingSection(SettingsPageModel& page,
                                                       ProfileUsageSharing& sharing,
                                                       AccountSessionController& session,
                                                       Store::ModelContext& modelContext,
                                                       QObject* sessionSignals, QWidget* parent)
    : SettingsFormSection(page, UsageModel::header, UsageModel::footer, parent),
      m_model(sharing, session, modelContext, sessionSignals)
{
    // One row holds whichever offer applies, so the card never opens with a hidden row's
    // hairline.
    auto* offer = new QVBoxLayout;
    offer->setSpacing(10);
    m_signIn = makeCaption(UsageModel::signInText);
    offer->addWidget(m_signIn);
    m_enable =
        new AppActionButton(UsageModel::enableTitle, {.disabledReason = UsageModel::busyReason},
                            [this] { m_model.openDisclosure(); });
    offer->addWidget(m_enable, 0, Qt::AlignLeading);
    m_stateRow = new QWidget;
    auto* state = new QHBoxLayout(m_stateRow);
    state->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(UsageModel::stateLabel);
    auto* value = new QLabel(UsageModel::stateValue);
    value->setForegroundRole(QPalette::PlaceholderText);
    state->addWidget(label);
    state->addStretch(1);
    state->addWidget(value);
    m_stateRow->setAccessibleName(UsageModel::stateLabel);
    m_stateRow->setAccessibleDescription(UsageModel::stateValue);
    offer->addWidget(m_stateRow);
    m_stateDivider = new Divider;
    offer->addWidget(m_stateDivider);
    m_disable = new AppActionButton(
        UsageModel::disableTitle,
        {.variant = AppActionButtonVariant::destructive, .disabledReason = UsageModel::busyReason},
        [this] { m_model.disable(); });
    offer->addWidget(m_disable, 0, Qt::AlignLeading);
    addRowLayout(offer);
    m_message = addCaption(QString());
    // The connection and the first refresh() come after the widgets are built, because refresh()
    // uses them without null checks. The direct call is needed as well, since the signal reports
    // only later changes.
    connect(&m_model, &UsageModel::changed, this, &ProfileUsageSharingSection::refresh);
    refresh();
}

void ProfileUsageSharingSection::addTo(SettingsSectionRegistry& registry,
                                       ProfileUsageSharing& sharing, AccountSession& session,
                                       Store::ModelContext& modelContext)
{
    // The factory keeps references, so the sharing service, the session and the model context must
    // outlive its use by the registry.
    registry.add(SettingsSection::tracking, SettingsSectionOrder::usageSharing,
                 [&sharing, &session, &modelContext](SettingsPageModel& page) {
                     // The one session fills two parameters: the controller that the model reads
                     // and the QObject for its signals.
                     return new ProfileUsageSharingSection(page, sharing, session, modelContext,
                                                           &session);
                 });
}

ProfileUsageDisclosureSheet* ProfileUsageSharingSection::sheet() const
{
    return m_sheet;
}

void ProfileUsageSharingSection::refresh()
{
    const UsageModel::Offer offer = m_model.offer();
    m_signIn->setVisible(offer == UsageModel::Offer::signInFirst);
    m_enable->setVisible(offer == UsageModel::Offer::enable);
    // The cast gives the braced list a single element type; without it the loop would not compile,
    // as m_disable is an AppActionButton pointer.
    for (QWidget* active : {m_stateRow, m_stateDivider, static_cast<QWidget*>(m_disable)})
        active->setVisible(offer == UsageModel::Offer::active);
    m_enable->setAvailability(!m_model.isBusy(), std::nullopt, UsageModel::busyReason);
    m_disable->setAvailability(!m_model.isBusy(), std::nullopt, UsageModel::busyReason);
    const std::optional<QString> message = m_model.message();
    m_message->setText(message.value_or(QString()));
    // The row is hidden as well as emptied, so a missing message leaves no blank row.
    setRowVisible(m_message, message.has_value());

    // refresh() can run many times while the sheet is open, so the sheet is created only when
    // m_sheet is null. m_sheet is a QPointer and clears itself once the closed sheet is deleted,
    // which lets a later request build a new one.
    if (m_model.showsDisclosure() && !m_sheet) {
        m_sheet = new ProfileUsageDisclosureSheet(m_model, window());
        m_sheet->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once, unlike exec(), so this refresh() finishes while the sheet is
        // showing.
        m_sheet->open();
    } else if (!m_model.showsDisclosure() && m_sheet) {
        m_sheet->close();
    }
}

#include "moc_ProfileUsageSharingSection.cpp"
