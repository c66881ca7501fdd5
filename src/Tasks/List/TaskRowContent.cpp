/*
 * Works out everything one task card displays, as plain values ready to draw. `make` first reduces
 * the task to the facts the shared card rules understand, lets those rules choose the accent,
 * deadline and chips, and then adds what it decides itself: tags, blocker, markers and tracked
 * time. The result depends on the task, the inputs and, for late days, the current calendar.
 * Optional parts stay unset when they do not apply.
 */
#include "Tasks/List/TaskRowContent.h"

#include "DesignSystem/Rules/TaskCardRules.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskLogic.h"
#include "Model/Tasks/TaskScheduleDay.h"
#include "Tasks/Board/ExecutionStatusMenu.h"
#include "Tasks/List/RepoStatusStyle.h"

using DesignSystem::AdaptiveColor;
using DesignSystem::SemanticColor;

namespace {

// Tags beyond the third are left off the card.
constexpr int shownTagCount = 3;

// Handed to the deadline rules as their date formatter, so they decide whether the day appears
// beside the time.
QString cardDate(const QDateTime& date, bool includesDate)
{
    return formattedPTBR(date, includesDate ? DateStyle::abbreviated : DateStyle::omitted,
                         TimeStyle::shortened);
}

} // namespace

DesignSystem::PriorityLevel TaskRowContent::priorityLevel(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::low:
        return DesignSystem::PriorityLevel::low;
    case TaskPriority::medium:
        // Medium shares the final return, which also catches a value outside the enumeration. With
        // no default case, compilers can warn when a new priority is left unhandled.
        break;
    case TaskPriority::high:
        return DesignSystem::PriorityLevel::high;
    case TaskPriority::urgent:
        return DesignSystem::PriorityLevel::urgent;
    }
    return DesignSystem::PriorityLevel::medium;
}

DesignSystem::TaskCardFacts
TaskRowContent::cardFacts(const IssueTask& task, const QList<TaskChecklistItem*>& checklistItems)
{
    DesignSystem::TaskCardFacts facts;
    facts.priority = priorityLevel(task.priority());
    // Without a project the name and colour keep their defaults, and `hasProject` tells the rules
    // so.
    if (const Project* project = task.project()) {
        facts.hasProject = true;
        facts.projectName = project->name();
        facts.projectColorName = project->colorName();
    }
    facts.dueAt = task.dueAt();
    facts.scheduledAt = task.scheduledAt();
    facts.isCompleted = task.isCompleted();
    for (const TaskChecklistItem* item : checklistItems)
        facts.checklist << item->isCompleted();
    return facts;
}

std::optional<QString> TaskRowContent::lateDayText(const IssueTask& task, const QDateTime& now)
{
    // Lateness by day concerns open tasks that have only a day: a due or scheduled instant rules
    // this text out.
    if (!task.isOpen() || task.dueAt() || task.scheduledAt())
        return std::nullopt;
    const TaskCalendar calendar = TaskCalendar::current();
    const std::optional<TaskScheduleDay> day = TaskScheduleDay::fromRaw(task.scheduledDayKey());
    // The comparison is strict: a task planned for 10 March is not late on the 10th, but is from
    // the 11th. A key that gives no day is never late.
    if (!day || !(*day < calendar.day(now)))
        return std::nullopt;
    const std::optional<QDateTime> noon = day->date(calendar.timeZone());
    if (!noon)
        return std::nullopt;
    // The instant is formatted in the same time zone it was made in, so the printed day cannot
    // slip to a neighbouring one.
    return QStringLiteral("Atrasada · ") +
           formattedPTBR(*noon, DateStyle::abbreviated, TimeStyle::omitted, calendar.timeZone());
}

QString TaskRowContent::completionTimeText(const IssueTask& task)
{
    if (!task.completedAt())
        return QStringLiteral("Horário indisponível");
    return formattedPTBR(*task.completedAt(), DateStyle::omitted, TimeStyle::shortened);
}

TaskRowContent TaskRowContent::make(const IssueTask& task, const Inputs& inputs)
{
    const TaskCardAppearance& appearance = inputs.appearance;
    const DesignSystem::TaskCardFacts facts = cardFacts(task, inputs.checklistItems);
    TaskRowContent row;
    row.isComfortable = appearance.density == CardDensity::comfortable;
    row.accentColor = DesignSystem::TaskCardRules::accentColor(appearance, facts);
    row.status = task.executionStatus();
    row.glyphTint = ExecutionStatusMenu::statusColor(row.status);
    row.title = task.title();
    row.isStruckThrough = task.isCompleted();
    row.priority = facts.priority;
    if (inputs.showsCompletionDate)
        row.completionText = completionTimeText(task);
    // The rules' own chip comes first, and the late day fills the place only when they give none.
    // The appearance's due-date switch hides the late text too.
    if (const auto chip =
            DesignSystem::TaskCardRules::deadlineChip(appearance, facts, inputs.now, cardDate))
        row.deadline = Deadline{chip->text, chip->color};
    else if (const std::optional<QString> late = lateDayText(task, inputs.now);
             late && appearance.showDueDate)
        row.deadline = Deadline{*late, DesignSystem::DeadlineTint::overdue()};
    row.cardChips = DesignSystem::TaskCardRules::metadataChips(appearance, facts);
    if (appearance.showTags) {
        // Five tags give the first three and two give both, since `mid` stops at the end of the
        // list.
        const QStringList names = TaskLogic::tags(task.tagsText()).mid(0, shownTagCount);
        // The colour table is keyed by lowercased names, so the lookup lowers the tag while the
        // card keeps its spelling. A tag without a definition is blue.
        for (const QString& name : names)
            row.tags << Tag{QLatin1Char('#') + name,
                            inputs.tagColorNames.value(name.toLower(), QStringLiteral("blue"))};
    }
    if (const IssueTask* blocker = task.blockedBy())
        row.blockedText = QStringLiteral("Bloqueada por ") + blocker->title();
    if (row.status == ExecutionStatus::doing)
        row.inProgress = Marker{QStringLiteral("circle.lefthalf.filled"), SemanticColor::info(),
                                QStringLiteral("Em progresso")};
    if (inputs.isTimerActive)
        row.inFocus =
            Marker{QStringLiteral("timer"), SemanticColor::success(), QStringLiteral("Em foco")};
    // An empty state leaves the marker unset, as with the pull request below, whose marker has a
    // colour and label but no icon.
    if (!task.checksState().isEmpty())
        row.checks = Marker{RepoStatusStyle::checksIcon(task.checksState()),
                            RepoStatusStyle::checksColor(task.checksState()),
                            RepoStatusStyle::checksLabel(task.checksState())};
    if (!task.pullRequestState().isEmpty())
        row.pullRequest = Marker{{},
                                 RepoStatusStyle::prColor(task.pullRequestState()),
                                 RepoStatusStyle::prLabel(task.pullRequestState())};
    // Zero tracked seconds show nothing rather than an empty duration, even when the appearance
    // shows time.
    if (appearance.showTime && task.actualSeconds() > 0)
        row.trackedTime = TaskLogic::formatDuration(task.actualSeconds());
    return row;
}
