// The manual task form of the quick-create popover: title, description, the schedule with
// its help line, priority and project, the deadline, and "Pedir Velmo" / "Criar e abrir".
// Every value lives in the popover's model, so switching forms keeps it.
#pragma once

#include <QWidget>

class NewTaskPopoverModel;
class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QTimeEdit;
class TaskPriorityPicker;
namespace DesignSystem {
class AppTaskFieldMenu;
class AppTaskTextField;
class StyledButton;
} // namespace DesignSystem

class QuickTaskManualForm final : public QWidget {
public:
    explicit QuickTaskManualForm(NewTaskPopoverModel& model, QWidget* parent = nullptr);
    void refresh();

    DesignSystem::AppTaskTextField* titleField() const { return m_title; }
    QPlainTextEdit* detailField() const { return m_detail; }
    QCheckBox* dateSwitch() const { return m_hasDate; }
    QCheckBox* timeSwitch() const { return m_hasTime; }
    QCheckBox* dueSwitch() const { return m_hasDue; }
    QDateEdit* datePicker() const { return m_date; }
    QTimeEdit* timePicker() const { return m_time; }
    QDateTimeEdit* duePicker() const { return m_due; }
    QLabel* helpLine() const { return m_help; }
    DesignSystem::AppTaskFieldMenu* projectMenu() const { return m_project; }
    DesignSystem::StyledButton* createButton() const { return m_create; }
    DesignSystem::StyledButton* askVelmoButton() const { return m_askVelmo; }

private:
    QWidget* makeSchedule();
    QWidget* makeChoices();
    QWidget* makeFooter();
    void fitDetailHeight();

    NewTaskPopoverModel& m_model;
    DesignSystem::AppTaskTextField* m_title;
    QPlainTextEdit* m_detail;
    QCheckBox* m_hasDate = nullptr;
    QCheckBox* m_hasTime = nullptr;
    QCheckBox* m_hasDue = nullptr;
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QDateTimeEdit* m_due = nullptr;
    QWidget* m_dateRow = nullptr;
    QLabel* m_help = nullptr;
    TaskPriorityPicker* m_priority = nullptr;
    DesignSystem::AppTaskFieldMenu* m_project = nullptr;
    DesignSystem::StyledButton* m_askVelmo = nullptr;
    DesignSystem::StyledButton* m_create = nullptr;
};
