// The review sheet that turns one e-mail into a task, with the sender under the headline and
// the button that fetches the body into the detail.
#pragma once

#include "Screens/Widgets/TaskReviewSheet.h"

class EmailTaskReviewModel;

class EmailTaskReviewSheet final : public TaskReviewSheet {
public:
    EmailTaskReviewSheet(EmailTaskReviewModel& model, TaskCreator& taskCreator,
                         QWidget* parent = nullptr);

    EmailTaskReviewModel& model() const { return m_model; }

private:
    std::optional<TaskDraft> draft() const override;
    void suggest() override;
    std::optional<QString> suggestionDisabledReason() const override;
    void refreshActions() override;

    EmailTaskReviewModel& m_model;
    DesignSystem::AppActionButton* m_body;
};
