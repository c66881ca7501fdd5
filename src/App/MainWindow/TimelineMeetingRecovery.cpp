/*
 * Turns the shared coordinator's phase into what this window shows for a meeting attempt, and
 * passes the user's choices back to it. While an attempt is retryable or confirmed, either the
 * sheet or the banner shows, as the banner is defined as recovery without the sheet. Answers are
 * worked out afresh on each call, and the coordinator's `changed` is relayed so that listeners
 * know to ask again. The coordinator may be absent or destroyed first, so its uses follow a null
 * check.
 */
#include "App/MainWindow/TimelineMeetingRecovery.h"

#include "App/MainWindow/MainWindowState.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"

using Phase = TimelineMeetingSubmissionPhase;

TimelineMeetingRecovery::TimelineMeetingRecovery(
    TimelineMeetingSubmissionCoordinator* coordinator, QUuid windowID, MainWindowState& state,
    TimelineMeetingSaveAction saveMeeting,
    std::function<QList<TimelineMeetingDestination>()> destinations, QObject* parent)
    : QObject(parent), m_coordinator(coordinator), m_windowID(windowID), m_state(state),
      m_saveMeeting(std::move(saveMeeting)), m_destinations(std::move(destinations))
{
    if (coordinator)
        connect(coordinator, &TimelineMeetingSubmissionCoordinator::changed, this,
                &TimelineMeetingRecovery::changed);
}

bool TimelineMeetingRecovery::isRecovering() const
{
    return m_coordinator && (m_coordinator->phase() == Phase::retryable ||
                             m_coordinator->phase() == Phase::confirmed);
}

bool TimelineMeetingRecovery::isSheetPresented() const
{
    return isRecovering() && !m_coordinator->isRecoveryPresentationDeferred() &&
           m_coordinator->canPresentRecovery(m_windowID);
}

bool TimelineMeetingRecovery::isBannerShown() const
{
    return isRecovering() && !isSheetPresented();
}

QString TimelineMeetingRecovery::bannerMessage() const
{
    if (!m_coordinator)
        return {};
    // Tested before the presenter, so a conflicting open draft decides the message whoever
    // presents the recovery. `bannerButton` tests it first too and then offers no button, which
    // keeps text and button in step.
    if (m_coordinator->hasConflictingOpenCreationDraft(m_windowID))
        return QStringLiteral(
            "Conclua ou feche o bloco aberto nesta janela para retomar a reunião protegida.");
    if (!m_coordinator->recoveryPresenterID())
        return QStringLiteral(
            "A janela de origem foi fechada. Retome aqui usando a mesma identidade protegida.");
    if (m_coordinator->recoveryPresenterID() == m_windowID)
        return QStringLiteral("Revise a conexão e retome usando a mesma identidade.");
    return QStringLiteral("A recuperação está aberta na janela que iniciou a reunião.");
}

TimelineMeetingRecovery::BannerButton TimelineMeetingRecovery::bannerButton() const
{
    if (!m_coordinator || m_coordinator->hasConflictingOpenCreationDraft(m_windowID))
        return BannerButton::none;
    if (m_coordinator->recoveryPresenterID() == m_windowID)
        return BannerButton::resume;
    if (!m_coordinator->recoveryPresenterID())
        return BannerButton::takeOver;
    return BannerButton::none;
}

void TimelineMeetingRecovery::pressBannerButton()
{
    // The button is worked out again at the press, so a click on a banner that is out of date,
    // after another window claimed the attempt, does nothing.
    switch (bannerButton()) {
    case BannerButton::none:
        return;
    case BannerButton::takeOver:
        // The claim comes first and then falls through to the resume, which is not told the
        // window.
        m_coordinator->claimRecoveryPresentation(m_windowID);
        [[fallthrough]];
    case BannerButton::resume:
        m_coordinator->resumeRecoveryPresentation();
        return;
    }
}

QString TimelineMeetingRecovery::destinationTitle(const TimelineMeetingDraft& draft) const
{
    // Named before the lookup, so a pinned system calendar has a title even when the destinations
    // are empty. An identifier found nowhere is shown as it is rather than left blank.
    if (TimelineMeetingDestinationCatalog::isPinnedSystemCalendar(draft.destinationID))
        return QStringLiteral("Calendário do sistema");
    const auto found = TimelineMeetingDestinationCatalog::destination(
        draft.destinationID,
        m_destinations ? m_destinations() : QList<TimelineMeetingDestination>{});
    return found ? found->title : draft.destinationID;
}

TimelineMeetingRecovery::SheetInputs TimelineMeetingRecovery::sheetInputs() const
{
    if (!m_coordinator)
        return {};
    const auto& draft = m_coordinator->pendingDraft();
    // Filled in the declaration order of `SheetInputs`; a field added in the middle there would
    // shift these values.
    return {draft,
            m_coordinator->failureMessage().value_or(
                QStringLiteral("Não foi possível confirmar o resultado remoto.")),
            draft ? destinationTitle(*draft) : QStringLiteral("Destino não recuperado"),
            m_coordinator->phase() == Phase::confirmed, m_coordinator->pendingRetryAllowed()};
}

void TimelineMeetingRecovery::retry()
{
    // The pending draft is sent again as the coordinator holds it, so its `creationAttemptID` is
    // the one already used. It is checked here because it is dereferenced below.
    if (!m_coordinator || !m_coordinator->pendingRetryAllowed() || !m_coordinator->pendingDraft())
        return;
    (void)m_coordinator->submit(*m_coordinator->pendingDraft(), std::nullopt, m_saveMeeting);
}

void TimelineMeetingRecovery::repairConnection()
{
    if (!m_coordinator || m_coordinator->phase() != Phase::retryable)
        return;
    // The sheet is put off before the window moves, so that it does not stay over the connected
    // apps page; the banner's button resumes it later.
    m_coordinator->deferRecoveryPresentation();
    m_state.clearDetailSelection();
    m_state.setSelectedFilter(TaskFilter(ConnectedAppsPages::connectedApps));
}

void TimelineMeetingRecovery::acknowledge()
{
    // The notice depends on the coordinator accepting the acknowledgement; a refusal shows
    // nothing.
    if (m_coordinator && m_coordinator->acknowledgeConfirmedAttempt())
        m_state.setInfoMessage(QStringLiteral("Reunião criada no calendário."));
}

void TimelineMeetingRecovery::discard()
{
    if (m_coordinator && m_coordinator->discardPendingAttempt())
        m_state.setInfoMessage(QStringLiteral(
            "Tentativa de reunião descartada. Um evento remoto ainda pode existir; confira o calendário antes de criar outro."));
}

#include "moc_TimelineMeetingRecovery.cpp"
