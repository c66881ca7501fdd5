// The sheet in which the user turns one meeting into a task: the prefilled title and detail,
// the priority, whether the meeting's date and time are copied, and, where the on-device model
// is available, its suggestion. "Criar tarefa" hands the draft to the host's action and closes
// only when the task was made.
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Calendar/Screen/CalendarTaskReviewModel.h"
#include "Platform/Async/CancellationSource.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;
class TaskCreator;
namespace DesignSystem {
class AppActionButton;
class AppSegmentedTabs;
class AppSwitch;
class StyledButton;
} // namespace DesignSystem

class CalendarTaskReviewSheet : public QDialog {
    Q_OBJECT
public:
    CalendarTaskReviewSheet(const CalendarEventSummary& event, TaskCreator& taskCreator,
                            Assistant::VelmoSkillContext skills, const QDateTime& now,
                            const QTimeZone& zone, QWidget* parent = nullptr);
    ~CalendarTaskReviewSheet() override;

    const CalendarTaskReviewModel& model() const { return m_model; }
    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* detailField() const { return m_detail; }
    DesignSystem::AppSwitch* dateSwitch() const { return m_hasDate; }
    DesignSystem::AppSwitch* timeSwitch() const { return m_hasTime; }
    DesignSystem::AppSegmentedTabs* priorityPicker() const { return m_priority; }
    // None while the model is unavailable.
    DesignSystem::StyledButton* suggestButton() const { return m_suggest; }
    DesignSystem::AppActionButton* createButton() const { return m_create; }

    void suggest();

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void create();
    void refresh();
    void readFields();
    void writeFields();
    // The editor's rounded outline in the separator colour of the current appearance.
    void outlineDetail();

    CalendarTaskReviewModel m_model;
    TaskCreator& m_taskCreator;
    Assistant::VelmoSkillContext m_skills;
    std::optional<Platform::CancellationSource> m_suggestion;
    QLineEdit* m_title;
    DesignSystem::AppSegmentedTabs* m_priority;
    DesignSystem::AppSwitch* m_hasDate;
    DesignSystem::AppSwitch* m_hasTime;
    QWidget* m_dateRow;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    QLabel* m_explanation;
    QPlainTextEdit* m_detail;
    QLabel* m_message;
    DesignSystem::StyledButton* m_suggest = nullptr;
    DesignSystem::AppActionButton* m_create;
};
