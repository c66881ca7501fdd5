// The trigger and action rows of the new-rule form and of a rule's editor. One builder per
// kind of row draws the same choices, labels and bounds over an accessor of either a draft
// or a stored record; the caller says whether it is a form card with a remove button.
#pragma once

#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Rules/AttributionRuleField.h"
#include "Model/Rules/MatchOperator.h"
#include "Model/Rules/RuleActionKind.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskPriority.h"

#include <QList>
#include <QString>
#include <functional>

class IssueTask;
class Project;
class QWidget;

namespace RuleRowWidgets {

struct TriggerAccess {
    std::function<AttributionRuleField()> field;
    // Picking a field runs the row's clean-up.
    std::function<void(AttributionRuleField)> changeField;
    std::function<MatchOperator()> matchOperator;
    std::function<void(MatchOperator)> setMatchOperator;
    std::function<QString()> value;
    std::function<void(const QString&)> setValue;
    std::function<int()> startHour;
    std::function<void(int)> setStartHour;
    std::function<int()> endHour;
    std::function<void(int)> setEndHour;
};

struct ActionAccess {
    std::function<RuleActionKind()> kind;
    std::function<void(RuleActionKind)> changeKind;
    std::function<IssueTask*()> task;
    std::function<void(IssueTask*)> setTask;
    std::function<Project*()> project;
    std::function<void(Project*)> setProject;
    std::function<double()> confidence;
    std::function<void(double)> setConfidence;
    std::function<ActivityReviewStatus()> reviewStatus;
    std::function<void(ActivityReviewStatus)> setReviewStatus;
    std::function<QString()> text; // tag, message
    std::function<void(const QString&)> setText;
    std::function<QString()> title; // of the task to create
    std::function<void(const QString&)> setTitle;
    std::function<TaskPriority()> priority;
    std::function<void(TaskPriority)> setPriority;
    std::function<ExecutionStatus()> executionStatus;
    std::function<void(ExecutionStatus)> setExecutionStatus;
};

// What a row does besides editing: redraw after a field or kind change, note an edit, and
// the remove button of a form card (none for an editor row).
struct RowHooks {
    std::function<void()> rebuild;
    std::function<void()> edited;
    std::function<void()> remove;
    bool isFormCard = true;
};

QWidget* triggerRow(const TriggerAccess& access, const RowHooks& hooks);
QWidget* actionRow(const ActionAccess& access, const QList<IssueTask*>& tasks,
                   const QList<Project*>& projects, const RowHooks& hooks);

} // namespace RuleRowWidgets
