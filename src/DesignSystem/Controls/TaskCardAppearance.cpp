/*
 * Turns stored settings into a card appearance, and that appearance plus one task's facts into the
 * accent colour and chips to draw. The raw strings are the stored form of the two enums, so
 * writing and reading must agree on them. The task rules only read their arguments and the
 * appearance's own switches, and the current time is passed in. An empty optional or an empty list
 * means there is nothing to show.
 */
#include "DesignSystem/Controls/TaskCardAppearance.h"

#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/ProjectPalette.h"

namespace DesignSystem {

const std::array<CardDensity, 2>& allCardDensities()
{
    static const std::array<CardDensity, 2> all{CardDensity::compact, CardDensity::comfortable};
    return all;
}

const std::array<CardColorAccent, 3>& allCardColorAccents()
{
    static const std::array<CardColorAccent, 3> all{
        CardColorAccent::none, CardColorAccent::priority, CardColorAccent::project};
    return all;
}

QString rawValue(CardDensity density)
{
    return density == CardDensity::compact ? QStringLiteral("compact")
                                           : QStringLiteral("comfortable");
}

QString rawValue(CardColorAccent accent)
{
    switch (accent) {
    case CardColorAccent::none:
        return QStringLiteral("none");
    case CardColorAccent::priority:
        return QStringLiteral("priority");
    case CardColorAccent::project:
        return QStringLiteral("project");
    }
    // Reached only by a value outside the enumerators, for which the result is a null string.
    return {};
}

// Searches by way of rawValue, so the two directions cannot drift apart. An unknown or empty
// string gives nullopt, leaving the fallback to the caller, whereas fromSettings picks one itself.
std::optional<CardDensity> cardDensityFromRaw(const QString& raw)
{
    for (CardDensity density : allCardDensities()) {
        if (rawValue(density) == raw)
            return density;
    }
    return std::nullopt;
}

std::optional<CardColorAccent> cardColorAccentFromRaw(const QString& raw)
{
    for (CardColorAccent accent : allCardColorAccents()) {
        if (rawValue(accent) == raw)
            return accent;
    }
    return std::nullopt;
}

TaskCardAppearance TaskCardAppearance::fromSettings(const QString& densityRaw,
                                                    const QString& accentRaw, bool showDueDate,
                                                    bool showProject, bool showTags,
                                                    bool showChecklist, bool showTime)
{
    TaskCardAppearance appearance;
    // The comparison is case-sensitive: "Compact" gives comfortable.
    appearance.density =
        densityRaw == QLatin1String("compact") ? CardDensity::compact : CardDensity::comfortable;
    appearance.colorAccent = accentRaw == QLatin1String("none")      ? CardColorAccent::none
                             : accentRaw == QLatin1String("project") ? CardColorAccent::project
                                                                     : CardColorAccent::priority;
    appearance.showDueDate = showDueDate;
    appearance.showProject = showProject;
    appearance.showTags = showTags;
    appearance.showChecklist = showChecklist;
    appearance.showTime = showTime;
    return appearance;
}

std::optional<AdaptiveColor> TaskCardAppearance::accentColor(const TaskCardFacts& task) const
{
    switch (colorAccent) {
    case CardColorAccent::none:
        return std::nullopt;
    case CardColorAccent::priority:
        return priorityColor(task.priority);
    case CardColorAccent::project:
        // Without a project there is no accent at all; the priority colour does not step in.
        if (!task.hasProject)
            return std::nullopt;
        return ProjectPalette::color(task.projectColorName);
    }
    return std::nullopt;
}

std::optional<DeadlineChip> TaskCardAppearance::deadlineChip(const TaskCardFacts& task,
                                                             const QDateTime& now,
                                                             const TaskDateFormatter& format) const
{
    if (!showDueDate)
        return std::nullopt;
    DeadlineChip chip;
    QDateTime date;
    // A due date wins over a scheduled time: a task with both shows only "Prazo " with date and
    // time. The scheduled time alone gives "Horário " and the time without its date. The chosen
    // moment is kept in date because the tint below is worked out from the same one.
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

QStringList TaskCardAppearance::metadataChips(const TaskCardFacts& task) const
{
    QStringList chips;
    if (showProject && task.hasProject)
        chips << task.projectName;
    if (showChecklist && !task.checklist.isEmpty()) {
        // Counts the true flags: a checklist of true, false, true gives "2/3 subtarefas". An empty
        // checklist adds no chip, so "0/0" is never shown.
        const auto done = std::count(task.checklist.begin(), task.checklist.end(), true);
        chips << QStringLiteral("%1/%2 subtarefas").arg(done).arg(task.checklist.size());
    }
    return chips;
}

} // namespace DesignSystem
