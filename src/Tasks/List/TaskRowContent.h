// Everything one task row shows, worked out from the task and the host's facts: the accent,
// the status glyph, the title, the metadata line and the repository, focus and time markers.
// The row's painter draws it as it is; selection only changes the colours it paints in.
#pragma once

#include "DesignSystem/Rules/PriorityLevel.h"
#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskCardAppearance.h"
#include "Model/Tasks/TaskPriority.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

class IssueTask;
class TaskChecklistItem;
namespace DesignSystem {
struct TaskCardFacts;
}

struct TaskRowContent {
    struct Tag {
        QString text;      // "#" and the tag as written
        QString colorName; // palette name, "blue" without an entry
    };
    struct Marker {
        QString icon;
        DesignSystem::AdaptiveColor color;
        QString label;
    };

    std::optional<DesignSystem::AdaptiveColor> accentColor;
    ExecutionStatus status = ExecutionStatus::todo;
    DesignSystem::AdaptiveColor glyphTint;
    QString title;
    bool isStruckThrough = false;
    DesignSystem::PriorityLevel priority = DesignSystem::PriorityLevel::medium;
    std::optional<QString> completionText;
    struct Deadline {
        QString text;
        std::optional<DesignSystem::AdaptiveColor> tint;
    };
    std::optional<Deadline> deadline;
    QStringList cardChips;
    QList<Tag> tags;
    std::optional<QString> blockedText;
    std::optional<Marker> inProgress;
    std::optional<Marker> inFocus;
    std::optional<Marker> checks;
    std::optional<Marker> pullRequest; // no icon: a dot
    std::optional<QString> trackedTime;
    bool isComfortable = true;

    struct Inputs {
        QList<TaskChecklistItem*> checklistItems;
        bool isTimerActive = false;
        TaskCardAppearance appearance;
        bool showsCompletionDate = false;
        // Lower-cased tag name to palette name.
        QHash<QString, QString> tagColorNames;
        QDateTime now;
    };
    static TaskRowContent make(const IssueTask& task, const Inputs& inputs);
    // The badge level of a task's priority.
    static DesignSystem::PriorityLevel priorityLevel(TaskPriority priority);

    // The card rules' view of a task.
    static DesignSystem::TaskCardFacts cardFacts(const IssueTask& task,
                                                 const QList<TaskChecklistItem*>& checklistItems);
    // "Horário indisponível" without a completion time, else its time alone, as 14:05.
    // A date-only open task whose day has passed: "Atrasada · " and the day, since no time or
    // deadline chip says it.
    static std::optional<QString> lateDayText(const IssueTask& task, const QDateTime& now);
    static QString completionTimeText(const IssueTask& task);
};
