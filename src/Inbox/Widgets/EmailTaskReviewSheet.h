// The modal sheet that turns one e-mail into a task: title, priority, an optional day or day
// and time, and the detail, with the body fetched on request. "Criar tarefa" hands the draft to
// the window and closes only when the task was made.
#pragma once

#include <QDialog>

class EmailTaskReviewModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;
class TaskCreator;
namespace DesignSystem {
class AppActionButton;
class AppSwitch;
} // namespace DesignSystem

class EmailTaskReviewSheet final : public QDialog {
    Q_OBJECT
public:
    EmailTaskReviewSheet(EmailTaskReviewModel& model, TaskCreator& taskCreator,
                         QWidget* parent = nullptr);

    EmailTaskReviewModel& model() const { return m_model; }

private:
    void refresh();
    void create();

    EmailTaskReviewModel& m_model;
    TaskCreator& m_taskCreator;
    QLineEdit* m_title;
    QComboBox* m_priority;
    DesignSystem::AppSwitch* m_hasDate;
    DesignSystem::AppSwitch* m_hasTime;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    QLabel* m_explanation;
    QPlainTextEdit* m_detail;
    QLabel* m_bodyMessage;
    DesignSystem::AppActionButton* m_suggest = nullptr;
    DesignSystem::AppActionButton* m_body;
    DesignSystem::AppActionButton* m_create;
};
