/*
 * Holds the choice and time of one correction, bounded by a `now` fixed at construction, and turns
 * them into a target on request.
 */
#include "Routines/RoutineCorrectionForm.h"

#include <algorithm>

RoutineCorrectionForm::RoutineCorrectionForm(RoutineNotificationRecord record, const QDateTime& now)
    : m_record(std::move(record)), m_now(now),
      m_choice(m_record.state == RoutineResponseState::done ? RoutineCorrectionChoice::done
                                                            : RoutineCorrectionChoice::noResponse)
{
    // With a first notice at 10:00:00, opening at 10:30:00 proposes 10:29:00; opening at 10:00:20
    // proposes 10:00:00, as 09:59:20 would precede the notice.
    QDateTime start =
        m_record.completedAt.value_or(std::max(now.addSecs(-60), m_record.originalScheduledAt));
    m_completedAt = std::min(start, now);
}

void RoutineCorrectionForm::setCompletedAt(const QDateTime& at)
{
    // `std::clamp` needs a lower bound not above the upper, so a first notice later than now
    // lowers it to now.
    m_completedAt = std::clamp(at, std::min(earliest(), latest()), latest());
}

RoutineCorrectionTarget RoutineCorrectionForm::target() const
{
    return m_choice == RoutineCorrectionChoice::done ? RoutineCorrectionTarget::done(m_completedAt)
                                                     : RoutineCorrectionTarget::ignored();
}

QString RoutineCorrectionForm::label(RoutineCorrectionChoice choice)
{
    return choice == RoutineCorrectionChoice::done ? QStringLiteral("Feito")
                                                   : QStringLiteral("Não foi feito");
}
