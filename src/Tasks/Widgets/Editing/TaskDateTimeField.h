// The typed deadline field ("Prazo"): the date text, the time text when the field includes
// the time, and the warning symbol of an invalid draft, on one row.
#pragma once

#include "Tasks/Editing/TaskDateTimeFieldModel.h"

#include <QWidget>

class DateDraftFocus;
namespace DesignSystem {
class AppTaskTextField;
class SymbolLabel;
} // namespace DesignSystem

class TaskDateTimeField final : public QWidget {
public:
    TaskDateTimeField(const QString& title, TaskDateTimeFieldModel::Binding date, bool includesTime,
                      std::function<void(bool)> onDraftValidationChange,
                      QTimeZone timeZone = QTimeZone::systemTimeZone(), QWidget* parent = nullptr);
    ~TaskDateTimeField() override;

    TaskDateTimeFieldModel& model() { return m_model; }
    DesignSystem::AppTaskTextField* dateField() const { return m_date; }
    DesignSystem::SymbolLabel* warning() const { return m_warning; }

private:
    void refresh();

    TaskDateTimeFieldModel m_model;
    DesignSystem::AppTaskTextField* m_date;
    DesignSystem::AppTaskTextField* m_time;
    DesignSystem::SymbolLabel* m_warning;
    DateDraftFocus* m_focus;
};
