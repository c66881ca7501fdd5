// A meeting coordinator whose phase the test sets, recording the windows' claims.
#pragma once

#include "Timeline/Creation/TimelineMeetingSubmission.h"

#include <QList>

// Claims, releases and cleared drafts are only appended to lists, in call order and with
// duplicates kept, and none of them moves the phase; only setPhase does.
class FakeMeetingSubmission : public TimelineMeetingSubmission {
public:
    TimelineMeetingSubmissionPhase phase() const override { return m_phase; }
    void setPhase(TimelineMeetingSubmissionPhase phase)
    {
        // The new phase is stored before the signal, so a slot that calls phase() already sees it.
        // Setting the same phase again still emits.
        const auto old = m_phase;
        m_phase = phase;
        emit phaseChanged(old, phase);
    }
    void claimRecoveryPresentation(const QUuid& id) override { claims.append(id); }
    void releaseRecoveryPresentation(const QUuid& id) override { releases.append(id); }
    void clearOpenCreationDraft(const QUuid& id) override { clearedDrafts.append(id); }
    void clearAfterAccountReset() override { ++resets; }

    QList<QUuid> claims;
    QList<QUuid> releases;
    QList<QUuid> clearedDrafts;
    int resets = 0;

private:
    TimelineMeetingSubmissionPhase m_phase = TimelineMeetingSubmissionPhase::editing;
};
