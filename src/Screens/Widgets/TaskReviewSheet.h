// The sheet in which the user reviews a task before it is made from something else: the
// headline and what it is made from, the title, the priority, whether a day and time are kept,
// the detail, the form's line of news and, where the on-device model is there, its suggestion.
// "Criar tarefa" hands the draft to the task creator and closes only when the task was made.
// Each review derives from it for what is its own: the draft's origin, how a suggestion runs
// and any further button.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;
class TaskCreator;
class TaskReviewForm;
struct TaskDraft;
namespace DesignSystem {
class AppActionButton;
class AppSegmentedTabs;
class AppSwitch;
} // namespace DesignSystem

class TaskReviewSheet : public QDialog {
public:
    struct Presentation {
        // The window's title and the headline.
        QString heading;
        QString symbol;
        // The lines under the headline.
        QStringList captions;
        // What the date switch says it does when left off.
        QString dateHint;
        bool offersSuggestion = false;
    };

    QLineEdit* titleField() const { return m_title; }
    DesignSystem::AppSwitch* dateSwitch() const { return m_hasDate; }
    DesignSystem::AppSwitch* timeSwitch() const { return m_hasTime; }
    // None while the model is unavailable.
    DesignSystem::AppActionButton* suggestButton() const { return m_suggest; }
    DesignSystem::AppActionButton* createButton() const { return m_create; }

protected:
    // Only builds the fields: the review calls `showForm()` once its form is there.
    TaskReviewSheet(TaskReviewForm& form, TaskCreator& taskCreator,
                    const Presentation& presentation, QWidget* parent);

    // Puts the form's values in the fields, the pickers included.
    void showForm();
    // A button of the review's own, drawn left of "Criar tarefa" and met before it by Tab and
    // a screen reader.
    void addAction(QWidget* button);
    // Shows the form: its texts and priority where the fields differ, the switches and lines.
    void refresh();
    // Takes every field into the form, then refreshes.
    void readFields();

    // What "Criar tarefa" hands on: the form's draft with the review's origin; none while the
    // task cannot be made.
    virtual std::optional<TaskDraft> draft() const = 0;
    virtual void suggest() {}
    // None while a suggestion can start.
    virtual std::optional<QString> suggestionDisabledReason() const { return std::nullopt; }
    // The review's own buttons, on every refresh.
    virtual void refreshActions() {}

    void changeEvent(QEvent* event) override;

private:
    void create();
    void writeFields();
    // The editor's rounded outline in the separator colour of the current appearance.
    void outlineDetail();

    TaskReviewForm& m_form;
    TaskCreator& m_taskCreator;
    QLineEdit* m_title;
    DesignSystem::AppSegmentedTabs* m_priority;
    DesignSystem::AppSwitch* m_hasDate;
    DesignSystem::AppSwitch* m_hasTime;
    QWidget* m_dateRow;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    QLabel* m_explanation;
    QPlainTextEdit* m_detail;
    QLabel* m_status;
    QHBoxLayout* m_actions;
    DesignSystem::AppActionButton* m_suggest = nullptr;
    DesignSystem::AppActionButton* m_create;
};
