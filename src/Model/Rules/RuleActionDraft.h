// The rule editor's value for one action of a rule not made yet. It holds the fields of
// every kind at once; the rule creation keeps only those of its kind.
#pragma once

#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Rules/RuleActionKind.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskPriority.h"

#include <QString>
#include <QUuid>

class IssueTask;
class Project;

struct RuleActionDraft {
    QUuid id = QUuid::createUuid();
    RuleActionKind kind = RuleActionKind::assign;
    IssueTask* task = nullptr;
    Project* project = nullptr;
    double confidence = 0.95;
    ActivityReviewStatus reviewStatus = ActivityReviewStatus::accepted;
    // The tag name, the title of the task to create or the notification's own message.
    QString tagValue;
    TaskPriority createTaskPriority = TaskPriority::medium;
    ExecutionStatus createTaskExecutionStatus = ExecutionStatus::todo;

    friend bool operator==(const RuleActionDraft&, const RuleActionDraft&) = default;
};
