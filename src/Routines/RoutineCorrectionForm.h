// The correction of one occurrence: done at a real time, or not done. The time starts at the
// recorded completion, else a minute before now (not before the first notice), and never after
// now; it can be picked from the first notice through now.
#pragma once

#include "Model/Routines/RoutineCorrectionTarget.h"
#include "Model/Routines/RoutineNotificationRecord.h"

enum class RoutineCorrectionChoice { done, noResponse };

class RoutineCorrectionForm {
public:
    static inline const QString title = QStringLiteral("Corrigir ocorrência");

    RoutineCorrectionForm(RoutineNotificationRecord record, const QDateTime& now);

    const RoutineNotificationRecord& record() const { return m_record; }
    RoutineCorrectionChoice choice() const { return m_choice; }
    void setChoice(RoutineCorrectionChoice choice) { m_choice = choice; }
    const QDateTime& completedAt() const { return m_completedAt; }
    // Kept within the range.
    void setCompletedAt(const QDateTime& at);
    const QDateTime& earliest() const { return m_record.originalScheduledAt; }
    const QDateTime& latest() const { return m_now; }

    RoutineCorrectionTarget target() const;

    static QString label(RoutineCorrectionChoice choice);

private:
    RoutineNotificationRecord m_record;
    QDateTime m_now;
    RoutineCorrectionChoice m_choice;
    QDateTime m_completedAt;
};
