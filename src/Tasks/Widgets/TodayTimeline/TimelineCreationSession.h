// The creation popover of a block drawn on a timeline, from its opening to what becomes of the
// block when it closes: a block whose popover finished goes; closed unsaved, the user is asked
// whether to discard it; while a meeting is being saved the answer waits a turn, and the
// popover opens again on a block still saving. Each timeline hands it its block through hooks.
#pragma once

#include "Timeline/Creation/TimelineCreationInputs.h"
#include "Timeline/TodayTimelineDraftLogic.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QMessageBox;
class QWidget;
class TimelineCreationPopover;
namespace Platform {
class Clock;
}

class TimelineCreationSession : public QObject {
public:
    struct Hooks {
        std::function<std::optional<TimelineDraftInterval>()> draft;
        std::function<void()> discardDraft;
        std::function<void(const TimelineInterval&)> setInterval;
        std::function<TimelineCreationInputs()> inputs;
        // The widget the popover points at and the block's frame in it.
        std::function<std::pair<QWidget*, QRect>()> anchor;
    };

    // `owner` parents the popover and the question.
    TimelineCreationSession(Hooks hooks, const Platform::Clock& clock, QWidget* owner);

    // Opens the popover on the block, unless there is none or one is open already.
    void open();
    TimelineCreationPopover* popover() const;
    QMessageBox* discardConfirmation() const;

private:
    void confirmDiscard(const QUuid& draftID);
    void decideOnNextTurn(const QPointer<TimelineMeetingSubmissionCoordinator>& coordinator,
                          const QUuid& draftID);
    bool isOpenDraft(const QUuid& draftID) const;

    Hooks m_hooks;
    const Platform::Clock& m_clock;
    QWidget* m_owner;
    QPointer<TimelineCreationPopover> m_popover;
    QPointer<QMessageBox> m_discardConfirmation;
};
