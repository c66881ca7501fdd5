/*
 * Builds the entries of a duration menu and decides what a chosen entry writes, with the seconds
 * as decimal text serving as the entry id in both directions.
 */
#include "Tasks/Editing/TaskDurationChoices.h"

#include "Model/Tasks/TaskDurationOptions.h"

using DesignSystem::AppTaskMenuEntry;

QList<AppTaskMenuEntry> TaskDurationChoices::entries() const
{
    QList<AppTaskMenuEntry> list;
    const QList<qint64>& options = TaskDurationOptions::options();
    for (const qint64 value : options) {
        AppTaskMenuEntry entry;
        entry.id = QString::number(value);
        entry.title = TaskDurationOptions::label(value);
        entry.accessibilityLabel =
            value == 0 ? QStringLiteral("Limpar ") + title : TaskDurationOptions::label(value);
        // The zero entry never carries the reason; whether clearing is allowed while blocked is
        // settled by isDisabled() and choice().
        if (value != 0)
            entry.disabledReason = blockedReason;
        list.push_back(entry);
    }
    // Without this entry, selectedID() would match nothing in the menu.
    if (!options.contains(seconds)) {
        AppTaskMenuEntry preserved;
        preserved.id = QString::number(seconds);
        preserved.title = TaskDurationOptions::label(seconds) + QStringLiteral(" (existente)");
        preserved.disabledReason = preservedReason;
        list.push_back(preserved);
    }
    return list;
}

bool TaskDurationChoices::isDisabled() const
{
    return blockedReason && (!allowsClearingWhenBlocked || seconds < 1);
}

std::optional<qint64> TaskDurationChoices::choice(const QString& id) const
{
    // With 1800 stored, a block and clearing allowed, id "0" passes here and returns 0, while
    // "3600" passes here but is refused by the last check.
    if (blockedReason && !(allowsClearingWhenBlocked && seconds >= 1))
        return std::nullopt;
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    if (value == 0)
        return 0;
    // The preserved entry's id is a valid number, but it is not among the options, so choosing it
    // writes nothing.
    if (!blockedReason && TaskDurationOptions::options().contains(value))
        return value;
    return std::nullopt;
}
