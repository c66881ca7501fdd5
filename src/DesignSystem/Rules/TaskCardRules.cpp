/*
 * Derives what a task card shows from the user's appearance settings and a plain snapshot of the
 * task. The three functions are independent and keep no state; the current time and the date
 * formatting are passed in. An empty optional or list means that nothing is to be drawn for that
 * part.
 */
#include "DesignSystem/Rules/TaskCardRules.h"

#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "Platform/Core/CountPhrase.h"

namespace DesignSystem {

namespace TaskCardRules {

std::optional<AdaptiveColor> accentColor(const ::TaskCardAppearance& appearance,
                                         const TaskCardFacts& task)
{
    switch (appearance.colorAccent) {
    case CardColorAccent::none:
        return std::nullopt;
    case CardColorAccent::priority:
        return priorityColor(task.priority);
    case CardColorAccent::project:
        // The project setting does not fall back to the priority colour: a task without a project
        // has no accent.
        if (!task.hasProject)
            return std::nullopt;
        return ProjectPalette::color(task.projectColorName);
    }
    return std::nullopt;
}

std::optional<DeadlineChip> deadlineChip(const ::TaskCardAppearance& appearance,
                                         const TaskCardFacts& task, const QDateTime& now,
                                         const TaskDateFormatter& format)
{
    // This one setting hides the scheduled time as well as the due date.
    if (!appearance.showDueDate)
        return std::nullopt;
    DeadlineChip chip;
    QDateTime date;
    // A due date wins when both are set. It is written with its date, a scheduled time with the
    // hour alone. The chosen value stays in date so that the tint below is worked out from the
    // same moment as the text. format must hold a callable, since calling an empty std::function
    // throws.
    if (task.dueAt) {
        date = *task.dueAt;
        chip.text = QStringLiteral("Prazo ") + format(date, true);
    } else if (task.scheduledAt) {
        date = *task.scheduledAt;
        chip.text = QStringLiteral("Horário ") + format(date, false);
    } else {
        return std::nullopt;
    }
    // A completed task keeps its chip but no colour.
    if (!task.isCompleted)
        chip.color = DeadlineTint::color(date, now);
    return chip;
}

QStringList metadataChips(const ::TaskCardAppearance& appearance, const TaskCardFacts& task)
{
    QStringList chips;
    if (appearance.showProject && task.hasProject)
        chips << task.projectName;
    // An empty checklist gives no chip, so a total of zero is never written.
    if (appearance.showChecklist && !task.checklist.isEmpty()) {
        const auto done = std::count(task.checklist.begin(), task.checklist.end(), true);
        chips << QStringLiteral("%1/").arg(done) + CountPhrase::of(task.checklist.size(),
                                                                   QStringLiteral("subtarefa"),
                                                                   QStringLiteral("subtarefas"));
    }
    return chips;
}

} // namespace TaskCardRules
} // namespace DesignSystem
