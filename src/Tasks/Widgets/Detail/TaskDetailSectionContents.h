// The contents of the inspector's six sections, drawn from its model: organisation, planning,
// checklist, reference, repository and activity. Text fields live as long as the inspector so
// typing never loses focus; lists are rebuilt on every refresh.
#pragma once

#include "Tasks/Detail/TaskDetailModel.h"

#include <QWidget>

class QComboBox;
class TaskDateTimeField;
class TaskDependencyPicker;
class TaskDetailFieldRow;
class TaskDurationPicker;
class TaskPriorityPicker;
class TaskProjectPicker;
class TaskRepositoryPicker;
class TaskScheduleField;
class TaskTagPicker;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
class AppIconButton;
class AppSegmentedTabs;
} // namespace DesignSystem

class TaskDetailSectionContents final : public QObject {
public:
    TaskDetailSectionContents(TaskDetailModel& model, QWidget* owner);

    // These six return the same widgets for the life of this object, so they need placing only
    // once; a refresh changes what is inside them.
    QWidget* organization() const { return m_organization; }
    QWidget* planning() const { return m_planning; }
    QWidget* checklist() const { return m_checklist; }
    QWidget* reference() const { return m_reference; }
    QWidget* repository() const { return m_repository; }
    QWidget* activity() const { return m_activity; }

    // Nothing here connects to a signal of the model, so whoever holds this object has to call
    // this once after construction and again when the model changes.
    void refresh();

    // The accessors from here on give out controls that survive a refresh. Those on checklist
    // cards and in the actual-time row have none, as their pointers would go stale.
    QLineEdit* newChecklistField() const { return m_newChecklistItem; }
    QPlainTextEdit* commentField() const { return m_comment; }
    DesignSystem::AppActionButton* syncButton() const { return m_syncButton; }
    TaskPriorityPicker* priorityPicker() const { return m_priority; }
    TaskProjectPicker* projectPicker() const { return m_project; }
    TaskDependencyPicker* dependencyPicker() const { return m_dependency; }
    TaskTagPicker* tagPicker() const { return m_tags; }
    TaskRepositoryPicker* repositoryPicker() const { return m_repositoryPicker; }
    TaskScheduleField* scheduleField() const { return m_schedule; }
    TaskDateTimeField* deadlineField() const { return m_deadline; }
    TaskDurationPicker* estimatePicker() const { return m_estimate; }

private:
    void buildOrganization();
    void buildPlanning();
    void buildChecklist();
    void buildReference();
    void buildRepository();
    void buildActivity();
    void refreshOrganization();
    void refreshPlanning();
    void refreshChecklist();
    void refreshRepository();
    void refreshActivity();
    void confirmDeletion();

    // Signal handlers and button callbacks use this reference unchecked, so the model has to be
    // alive whenever they can run. Pickers and date fields go through a QPointer instead.
    TaskDetailModel& m_model;
    // Parent of the confirmation box and the widget whose appearance decides the accent colour.
    QWidget* m_owner;
    QWidget* m_organization;
    QWidget* m_planning;
    QWidget* m_checklist;
    QWidget* m_reference;
    QWidget* m_repository;
    QWidget* m_activity;
    // The five QVBoxLayout members are slots whose contents are replaced at each refresh; do not
    // keep pointers to widgets found in them.
    QVBoxLayout* m_statusNotice = nullptr;
    QVBoxLayout* m_actualRow = nullptr;
    TaskPriorityPicker* m_priority = nullptr;
    TaskProjectPicker* m_project = nullptr;
    TaskDependencyPicker* m_dependency = nullptr;
    TaskTagPicker* m_tags = nullptr;
    TaskScheduleField* m_schedule = nullptr;
    TaskDateTimeField* m_deadline = nullptr;
    TaskDurationPicker* m_estimate = nullptr;
    TaskDetailFieldRow* m_estimateRow = nullptr;
    QVBoxLayout* m_checklistItems = nullptr;
    QVBoxLayout* m_repositoryState = nullptr;
    QVBoxLayout* m_activityRows = nullptr;
    QLineEdit* m_newChecklistItem = nullptr;
    DesignSystem::AppIconButton* m_addChecklistItem = nullptr;
    QLineEdit* m_link = nullptr;
    QLineEdit* m_branch = nullptr;
    QLineEdit* m_pullRequest = nullptr;
    QLineEdit* m_commit = nullptr;
    TaskRepositoryPicker* m_repositoryPicker = nullptr;
    QWidget* m_repositoryPickerRow = nullptr;
    QWidget* m_repositoryHint = nullptr;
    DesignSystem::AppActionButton* m_syncButton = nullptr;
    // A plain QWidget is enough, as refreshing only changes its visibility, enabled state and
    // tooltip.
    QWidget* m_openPullRequest = nullptr;
    DesignSystem::AppSegmentedTabs* m_tabs = nullptr;
    QPlainTextEdit* m_comment = nullptr;
    DesignSystem::AppIconButton* m_sendComment = nullptr;
    // True from just before the deletion box is made until its finished signal, which allows one
    // box at a time.
    bool m_confirming = false;
};
