// The window's view of the one process-wide coordinator that saves meetings created from the
// timeline. Until that coordinator exists the windows are given none, which reads as a
// coordinator that is always `editing`: nothing is being saved, so nothing locks.
#pragma once

#include <QObject>
#include <QUuid>

enum class TimelineMeetingSubmissionPhase { editing, saving, retryable, confirmed };

class TimelineMeetingSubmission : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual TimelineMeetingSubmissionPhase phase() const = 0;
    // The recovery prompt of a pending submission, shown by one window at a time.
    virtual void claimRecoveryPresentation(const QUuid& windowID) = 0;
    virtual void releaseRecoveryPresentation(const QUuid& windowID) = 0;
    // The creation draft a window left open on its timeline.
    virtual void clearOpenCreationDraft(const QUuid& windowID) = 0;
    // Cancels a running submission and forgets every pending one, for a local-account reset.
    virtual void clearAfterAccountReset() = 0;

signals:
    void phaseChanged(TimelineMeetingSubmissionPhase oldPhase,
                      TimelineMeetingSubmissionPhase newPhase);
};
