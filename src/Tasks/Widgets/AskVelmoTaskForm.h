// The capture form's widget: draws AskVelmoTaskFormModel and forwards the user's edits to it.
#pragma once

#include <QWidget>

// Names that are only declared here can serve as pointers and references, which is all this header
// does with them; code that calls into them needs their own headers.
class AskVelmoTaskFormModel;
class CaptureSentenceField;
class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QTimeEdit;
class QVBoxLayout;
namespace DesignSystem {
class AppTaskFieldMenu;
class StyledButton;
class TintedLabel;
} // namespace DesignSystem

// The form keeps a reference to its model and plain pointers to its widgets. refresh takes no
// argument, so what it works from has to be reachable through these members.
class AskVelmoTaskForm : public QWidget {
public:
    // The model must outlive the form, because a reference to it is stored and not a copy.
    explicit AskVelmoTaskForm(AskVelmoTaskFormModel& model, QWidget* parent = nullptr);

    // These accessors return the members as they stand, with no check, so each gives null until
    // its member has been assigned.
    CaptureSentenceField* textField() const { return m_text; }
    DesignSystem::StyledButton* addButton() const { return m_add; }
    DesignSystem::StyledButton* backButton() const { return m_back; }
    QWidget* preview() const { return m_preview; }
    QWidget* hint() const { return m_hint; }

private:
    QWidget* makeHeader();
    QWidget* makeHint();
    QWidget* makePreview();
    QWidget* makeActions();
    void refresh();

    // A reference cannot be bound anew, so a form serves the same model for its whole life.
    AskVelmoTaskFormModel& m_model;
    QLabel* m_status = nullptr;
    QLabel* m_explanation = nullptr;
    CaptureSentenceField* m_text = nullptr;
    QWidget* m_hint = nullptr;
    QLabel* m_hintTitle = nullptr;
    QLabel* m_hintConventions = nullptr;
    QWidget* m_preview = nullptr;
    DesignSystem::TintedLabel* m_title = nullptr;
    QLabel* m_detail = nullptr;
    DesignSystem::AppTaskFieldMenu* m_priority = nullptr;
    DesignSystem::AppTaskFieldMenu* m_project = nullptr;
    QCheckBox* m_hasDate = nullptr;
    QDateEdit* m_date = nullptr;
    QLabel* m_noDate = nullptr;
    QWidget* m_timeLabel = nullptr;
    QWidget* m_timeRow = nullptr;
    QCheckBox* m_hasTime = nullptr;
    QTimeEdit* m_time = nullptr;
    QLabel* m_noTime = nullptr;
    QCheckBox* m_hasDue = nullptr;
    QDateTimeEdit* m_due = nullptr;
    QLabel* m_noDue = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QLabel* m_destination = nullptr;
    DesignSystem::StyledButton* m_back = nullptr;
    DesignSystem::StyledButton* m_add = nullptr;
};
