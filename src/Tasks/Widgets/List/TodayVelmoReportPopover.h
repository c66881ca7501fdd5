// The Today page's day report: the reading of the day, a word for the day, the well-being
// tiles and the next routine still to come. It shows what it is given and changes nothing.
#pragma once

#include "Tasks/List/TodayVelmoReport.h"

#include <QWidget>

class QLabel;

class TodayVelmoReportPopover : public QWidget {
public:
    static constexpr int popoverWidth = 412;

    // `routines` in their stored order; `occurs` says whether one occurs on a day.
    TodayVelmoReportPopover(const QList<IssueTask*>& tasks, const QList<Routine>& routines,
                            const QDateTime& now, const TaskCalendar& calendar,
                            const TodayVelmoReport::RoutineOccurrence& occurs,
                            QWidget* parent = nullptr);

    QString daySummary() const;
    QString nextRoutineTitle() const;
    QString nextRoutineName() const;
    QString completedText() const;

private:
    QLabel* m_summary = nullptr;
    QLabel* m_nextTitle = nullptr;
    QLabel* m_nextName = nullptr;
    QLabel* m_completed = nullptr;
};
