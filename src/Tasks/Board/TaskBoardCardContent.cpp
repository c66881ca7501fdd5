/*
 * Reduces a task to the values its board card draws. make() reads the task, the checklist and the
 * inputs once and fills a plain struct; a part that is switched off or has no data keeps its empty
 * default, which is how the card knows to leave it out. The date alone stays unformatted until its
 * text is requested.
 */
#include "Tasks/Board/TaskBoardCardContent.h"

#include "DesignSystem/Rules/TaskCardRules.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/CountPhrase.h"
#include "Tasks/List/TaskRowContent.h"

namespace {

std::optional<TaskBoardCardContent::DateChip> boardCardDateChip(const IssueTask& task,
                                                                const QDateTime& now)
{
    TaskBoardCardContent::DateChip chip;
    // A deadline wins over a scheduled time when the task has both, and a task with neither gets
    // no chip.
    if (task.dueAt()) {
        chip.date = *task.dueAt();
        chip.icon = QStringLiteral("calendar");
    } else if (task.scheduledAt()) {
        chip.date = *task.scheduledAt();
        chip.icon = QStringLiteral("calendar.badge.clock");
        chip.includesDay = false;
    } else {
        return std::nullopt;
    }
    // The dates of a completed task never take a tint.
    if (task.isOpen())
        chip.tint = DesignSystem::DeadlineTint::color(chip.date, now);
    return chip;
}

} // namespace

QString TaskBoardCardContent::DateChip::text() const
{
    return formattedPTBR(date, includesDay ? DateStyle::abbreviated : DateStyle::omitted,
                         TimeStyle::shortened);
}

TaskBoardCardContent TaskBoardCardContent::make(const IssueTask& task,
                                                const QList<TaskChecklistItem*>& checklistItems,
                                                const Inputs& inputs)
{
    const TaskCardAppearance& appearance = inputs.appearance;
    TaskBoardCardContent card;
    card.status = task.executionStatus();
    card.title = task.title();
    card.isDone = card.status == ExecutionStatus::done;
    // The accent is decided from the card settings and the task's facts by the shared card rules,
    // with facts gathered by the same helper the list rows provide.
    card.accentColor = DesignSystem::TaskCardRules::accentColor(
        appearance, TaskRowContent::cardFacts(task, checklistItems));
    card.padding = appearance.density == CardDensity::comfortable ? 12 : 8;
    if (appearance.showDueDate)
        card.date = boardCardDateChip(task, inputs.now);
    // Name and colour are set together, so the colour name means something only when `projectName`
    // has a value.
    if (const Project* project = task.project(); project && appearance.showProject) {
        card.projectName = project->name();
        card.projectColorName = project->colorName();
    }
    // An empty checklist gives no text rather than a count of zero. The text is the completed
    // count, a slash, and the total phrased with the singular or plural word.
    if (appearance.showChecklist && !checklistItems.isEmpty()) {
        const auto done =
            std::count_if(checklistItems.cbegin(), checklistItems.cend(),
                          [](const TaskChecklistItem* item) { return item->isCompleted(); });
        card.checklistText = QStringLiteral("%1/").arg(done) +
                             CountPhrase::of(checklistItems.size(), QStringLiteral("subtarefa"),
                                             QStringLiteral("subtarefas"));
    }
    if (appearance.showTags) {
        // Takes the first three tags in their stored order: five tags show three, two show both.
        // The colour is looked up in lower case, so the map's keys must be lower-cased, while the
        // shown text keeps its own case. A tag missing from the map is blue.
        for (const QString& name : TaskLogic::tags(task.tagsText()).mid(0, shownTagCount))
            card.tags.append({QLatin1Char('#') + name,
                              inputs.tagColorNames.value(name.toLower(), QStringLiteral("blue"))});
    }
    // The lock and the focus mark follow the task and the timer; no card setting hides them.
    card.showsLock = task.blockedBy() != nullptr;
    card.showsFocus = inputs.isTimerActive;
    // Less than one tracked second leaves the field unset, so it does not make hasFooter() true by
    // itself.
    if (appearance.showTime && task.actualSeconds() >= 1)
        card.trackedTime = TaskLogic::formatDuration(task.actualSeconds());
    return card;
}
