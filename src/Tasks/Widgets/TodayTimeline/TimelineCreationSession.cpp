/*
 * Takes a drafted block from its popover to an outcome: open() shows the popover on the hooks'
 * draft, the close handler asks TimelineDraftClosing what follows, and the answer discards the
 * draft, asks the user, waits one event loop turn or does nothing more. The draft lives behind the
 * hooks; the session holds guarded pointers to its two windows and passes the draft's id along.
 * Each later step compares that id with the current draft, so an answer about an old block does
 * not touch a newer one.
 */
#include "Tasks/Widgets/TodayTimeline/TimelineCreationSession.h"

#include "Tasks/TodayTimeline/TimelineDraftClosing.h"
#include "Timeline/Widgets/Creation/TimelineCreationPopover.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

TimelineCreationSession::TimelineCreationSession(Hooks hooks, const Platform::Clock& clock,
                                                 QWidget* owner)
    : QObject(owner), m_hooks(std::move(hooks)), m_clock(clock), m_owner(owner)
{
}

TimelineCreationPopover* TimelineCreationSession::popover() const
{
    return m_popover;
}

QMessageBox* TimelineCreationSession::discardConfirmation() const
{
    return m_discardConfirmation;
}

// False both when the hooks hold no draft and when they hold a different one, so a late callback
// can tell that its block is gone or replaced.
bool TimelineCreationSession::isOpenDraft(const QUuid& draftID) const
{
    const auto draft = m_hooks.draft();
    return draft && draft->id == draftID;
}

void TimelineCreationSession::open()
{
    const auto draft = m_hooks.draft();
    if (!draft || m_popover)
        return;
    TimelineCreationInputs inputs = m_hooks.inputs();
    // Copied out now because inputs is moved into the popover below, while the close handler still
    // needs the coordinator, the window and the draft's id.
    const QPointer<TimelineMeetingSubmissionCoordinator> coordinator = inputs.meetingSubmission;
    const std::optional<QUuid> windowID = inputs.meetingPresenterID;
    const QUuid draftID = draft->id;
    if (coordinator && windowID)
        coordinator->registerOpenCreationDraft(draftID, *windowID);
    auto* popover = new TimelineCreationPopover(*draft, std::move(inputs), m_clock, m_owner);
    m_popover = popover;
    connect(&popover->model(), &TimelineCreationPopoverModel::intervalChanged, this,
            [this](const TimelineInterval& interval) { m_hooks.setInterval(interval); });
    connect(popover, &TimelineCreationPopover::closed, this,
            [this, popover, coordinator, windowID, draftID] {
                // Hidden without closing (its window went away) it would stay alive and block
                // the next one.
                popover->deleteLater();
                // Cleared at once instead of waiting for the deferred deletion, since open()
                // refuses while m_popover is set. The comparison leaves alone a popover that has
                // taken this one's place.
                if (m_popover == popover)
                    m_popover = nullptr;
                if (coordinator && windowID)
                    coordinator->unregisterOpenCreationDraft(draftID, *windowID);
                // Without a coordinator no meeting save can be under way, so the phase counts as
                // editing.
                switch (TimelineDraftClosing::afterPopoverClosed(
                    popover->wasFinished(), isOpenDraft(draftID),
                    coordinator ? coordinator->phase() : TimelineMeetingSubmissionPhase::editing)) {
                case TimelineDraftClosing::Outcome::clearDraft:
                    m_hooks.discardDraft();
                    break;
                case TimelineDraftClosing::Outcome::confirmDiscard:
                    confirmDiscard(draftID);
                    break;
                case TimelineDraftClosing::Outcome::decideNextTurn:
                    // The coordinator is captured as a guarded pointer: should it go away within
                    // this turn, decideOnNextTurn() sees null and again assumes editing.
                    QTimer::singleShot(0, this, [this, coordinator, draftID] {
                        decideOnNextTurn(coordinator, draftID);
                    });
                    break;
                // Nothing happens here for either outcome; a reopen outcome is acted on in
                // decideOnNextTurn().
                case TimelineDraftClosing::Outcome::reopen:
                case TimelineDraftClosing::Outcome::keep:
                    break;
                }
            });
    const auto [anchor, frame] = m_hooks.anchor();
    popover->popUp(anchor, frame);
}

void TimelineCreationSession::decideOnNextTurn(
    const QPointer<TimelineMeetingSubmissionCoordinator>& coordinator, const QUuid& draftID)
{
    // A resolution counts only if it belongs to this draft; one left by another creation attempt
    // must not settle it.
    const bool settled = coordinator && coordinator->resolution() &&
                         coordinator->resolution()->creationAttemptID == draftID;
    switch (TimelineDraftClosing::onNextTurn(
        isOpenDraft(draftID), settled,
        coordinator ? coordinator->phase() : TimelineMeetingSubmissionPhase::editing)) {
    case TimelineDraftClosing::Outcome::clearDraft:
        m_hooks.discardDraft();
        break;
    case TimelineDraftClosing::Outcome::reopen:
        open();
        break;
    default:
        break;
    }
}

// Asked on the next turn: the popover that closed is still going away.
void TimelineCreationSession::confirmDiscard(const QUuid& draftID)
{
    auto* box =
        new QMessageBox(QMessageBox::Warning, TimelineDraftClosing::confirmationTitle,
                        TimelineDraftClosing::confirmationTitle, QMessageBox::NoButton, m_owner);
    box->setInformativeText(TimelineDraftClosing::confirmationMessage);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton* discard =
        box->addButton(TimelineDraftClosing::discardButton, QMessageBox::DestructiveRole);
    QPushButton* keepEditing =
        box->addButton(TimelineDraftClosing::keepEditingButton, QMessageBox::RejectRole);
    // Both Enter and Escape keep the block, so discarding it takes a deliberate choice of the
    // other button.
    box->setDefaultButton(keepEditing);
    box->setEscapeButton(keepEditing);
    m_discardConfirmation = box;
    connect(box, &QMessageBox::finished, this, [this, box, discard, draftID] {
        // The draft may have gone or been replaced while the question stood open; the answer then
        // concerns nothing that still exists.
        if (!isOpenDraft(draftID))
            return;
        // Whatever ends the box other than the discard button counts as keeping the block, and the
        // popover returns on it once this handler has finished.
        if (box->clickedButton() == discard)
            m_hooks.discardDraft();
        else
            QTimer::singleShot(0, this, &TimelineCreationSession::open);
    });
    QTimer::singleShot(0, box, [box] { box->open(); });
}
