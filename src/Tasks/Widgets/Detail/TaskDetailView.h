// The task inspector: a fixed summary (execution status, priority, save indicator, title,
// description, dedicated time) above a scrolling column with the state banner, the save
// failure notice and the six collapsible sections. It draws its model and forwards edits; it
// saves when it is shown and when it is hidden, through the model.
#pragma once

#include "Tasks/Detail/TaskDetailModel.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class ExecutionStatusMenuButton;
class TaskDetailSaveIndicator;
class TaskDetailSectionContents;
class TaskDetailSection;
class TaskStateBanner;

class TaskDetailView final : public QWidget {
public:
    explicit TaskDetailView(std::unique_ptr<TaskDetailModel> model, QWidget* parent = nullptr);
    ~TaskDetailView() override;

    TaskDetailModel& model() const { return *m_model; }
    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* descriptionField() const { return m_description; }
    TaskDetailSaveIndicator* saveIndicator() const { return m_saveIndicator; }
    QWidget* failureNotice() const { return m_failureNotice; }
    TaskStateBanner* banner() const { return m_banner; }
    TaskDetailSection* section(TaskDetailModel::SectionID id) const;
    TaskDetailSectionContents* contents() const { return m_contents; }

    // Redraws everything from the model.
    void refresh();
    // Puts the keyboard on the inspector's first control, its status menu.
    void takeKeyboard();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildSummary();
    QWidget* buildFailureNotice();
    void refreshBanner();
    void refreshDedicatedTime();
    void settleLayouts();

    std::unique_ptr<TaskDetailModel> m_model;
    ExecutionStatusMenuButton* m_status = nullptr;
    QWidget* m_priority = nullptr;
    TaskDetailSaveIndicator* m_saveIndicator = nullptr;
    QLineEdit* m_title = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QLabel* m_dedicatedTime = nullptr;
    TaskStateBanner* m_banner = nullptr;
    QWidget* m_failureNotice = nullptr;
    QWidget* m_column = nullptr;
    QScrollArea* m_scroll = nullptr;
    TaskDetailSectionContents* m_contents = nullptr;
    QList<TaskDetailSection*> m_sections;
    QTimer* m_ticker = nullptr;
    bool m_shown = false;
};
