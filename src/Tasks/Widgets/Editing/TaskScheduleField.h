// The typed schedule field ("Execução"): the date text, and below it, once a date is typed,
// the "Com horário" checkbox with the time text. Invalid drafts show the warning symbol and the
// danger look and are never written.
#pragma once

#include "Tasks/Editing/TaskScheduleFieldModel.h"

#include <QWidget>

class QCheckBox;
class DateDraftFocus;
namespace DesignSystem {
class AppTaskTextField;
class SymbolLabel;
} // namespace DesignSystem

class TaskScheduleField final : public QWidget {
public:
    TaskScheduleField(const QString& title, TaskScheduleFieldModel::Binding schedule,
                      std::function<void(bool)> onDraftValidationChange,
                      QTimeZone timeZone = QTimeZone::systemTimeZone(), QWidget* parent = nullptr);
    ~TaskScheduleField() override;

    TaskScheduleFieldModel& model() { return m_model; }
    DesignSystem::AppTaskTextField* dateField() const { return m_date; }
    DesignSystem::AppTaskTextField* timeField() const { return m_time; }
    QCheckBox* timeToggle() const { return m_hasTime; }
    DesignSystem::SymbolLabel* warning() const { return m_warning; }

private:
    void refresh();

    TaskScheduleFieldModel m_model;
    DesignSystem::AppTaskTextField* m_date;
    DesignSystem::AppTaskTextField* m_time;
    QCheckBox* m_hasTime;
    DesignSystem::SymbolLabel* m_warning;
    DateDraftFocus* m_focus;
    QWidget* m_timeRow;
};
