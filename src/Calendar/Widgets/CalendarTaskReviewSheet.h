// The review sheet that turns one meeting into a task, with the meeting's schedule under the
// headline; its suggestion asks about the meeting and ends when the sheet is hidden.
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Calendar/Screen/CalendarTaskReviewModel.h"
#include "Platform/Async/CancellationSource.h"
#include "Screens/Widgets/TaskReviewSheet.h"

class CalendarTaskReviewSheet final : public TaskReviewSheet {
public:
    CalendarTaskReviewSheet(const CalendarEventSummary& event, TaskCreator& taskCreator,
                            Assistant::VelmoSkillContext skills, const QDateTime& now,
                            const QTimeZone& zone, QWidget* parent = nullptr);
    ~CalendarTaskReviewSheet() override;

    const CalendarTaskReviewModel& model() const { return m_model; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::optional<TaskDraft> draft() const override;
    void suggest() override;
    std::optional<QString> suggestionDisabledReason() const override;

    // Bound to the base before it is built; the base only keeps the reference until
    // `showForm()`.
    CalendarTaskReviewModel m_model;
    Assistant::VelmoSkillContext m_skills;
    std::optional<Platform::CancellationSource> m_suggestion;
};
