// The typed schedule field: a day, or with "Com horário" a day and a start time. Every valid
// keystroke writes the schedule at once; an invalid draft is never written and shows why.
#pragma once

#include "Model/Tasks/TaskSchedule.h"
#include "Tasks/Editing/TaskDateDrafts.h"

class TaskScheduleFieldModel final : public TaskDateDrafts {
public:
    struct Binding {
        std::function<TaskSchedule()> get;
        std::function<void(const TaskSchedule&)> set;
    };

    TaskScheduleFieldModel(QString title, Binding schedule, QTimeZone timeZone,
                           std::function<void(bool)> onDraftValidationChange,
                           QObject* parent = nullptr);

    QString title() const { return m_title; }
    bool hasTime() const { return m_hasTime; }
    // On with no time typed fills 09:00; off clears the time. Both write.
    void setHasTime(bool hasTime);
    void reload() override;

private:
    void commit() override;
    void clearDate() override;

    QString m_title;
    Binding m_schedule;
    bool m_hasTime = false;
};
