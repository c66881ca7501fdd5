/*
 * Supplies the filter bar's menus and labels, and computes the new selection after a click. The
 * editing functions take their collection by value and return the changed copy, so the caller must
 * store the result for an edit to take effect. Chips hold stored values, which valueTitle() turns
 * into display text.
 */
#include "Timeline/TodayFilterBarLogic.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/TaskPriority.h"
#include "Platform/Core/CountPhrase.h"

namespace TodayFilterBarLogic {

QList<ChipMenu> chipMenus()
{
    return {{QStringLiteral("Projeto"), QStringLiteral("folder"), TaskFilterParameter::project},
            {QStringLiteral("Etiquetas"), QStringLiteral("tag"), TaskFilterParameter::tag},
            {QStringLiteral("Prioridade"), QStringLiteral("flag"), TaskFilterParameter::priority}};
}

QStringList priorityOptions()
{
    // Stored values, hence "Media" without its accent; valueTitle() must be able to parse them.
    return {QStringLiteral("Baixa"), QStringLiteral("Media"), QStringLiteral("Alta"),
            QStringLiteral("Urgente")};
}

QString valueTitle(TaskFilterParameter parameter, const QString& value)
{
    if (parameter == TaskFilterParameter::tag)
        return QLatin1Char('#') + value;
    if (parameter == TaskFilterParameter::priority) {
        // A value that is no known priority falls through and is shown as it stands.
        if (const std::optional<TaskPriority> priority = fromRaw<TaskPriority>(value))
            return title(*priority);
    }
    return value;
}

QString clearTitle(const QString& menuTitle)
{
    return QStringLiteral("Limpar ") + menuTitle;
}

QStringList selectedValues(const QList<TaskFilterChip>& chips, TaskFilterParameter parameter)
{
    QStringList values;
    for (const TaskFilterChip& chip : chips) {
        if (chip.parameter == parameter)
            values.append(chip.value);
    }
    return values;
}

std::optional<QString> selectionSummary(qsizetype count)
{
    // No selection gives no summary at all rather than "0".
    if (count <= 0)
        return std::nullopt;
    return QString::number(count);
}

std::optional<QString> accessibilitySelectionSummary(qsizetype count)
{
    if (count <= 0)
        return std::nullopt;
    return CountPhrase::of(count, QStringLiteral("selecionado"), QStringLiteral("selecionados"));
}

QList<TaskFilterChip> toggled(QList<TaskFilterChip> chips, const TaskFilterChip& chip)
{
    // Matches whole chips by equality, so the same value under another parameter is left alone.
    const qsizetype index = chips.indexOf(chip);
    if (index >= 0)
        chips.removeAt(index);
    else
        chips.append(chip);
    return chips;
}

QList<TaskFilterChip> cleared(QList<TaskFilterChip> chips, TaskFilterParameter parameter)
{
    chips.removeIf([parameter](const TaskFilterChip& chip) { return chip.parameter == parameter; });
    return chips;
}

QSet<TimelineEngagementKind> toggled(QSet<TimelineEngagementKind> kinds,
                                     TimelineEngagementKind kind)
{
    // remove() returns false when the kind was absent, which is when it gets added. Removing the
    // last kind leaves the empty set, which TimelineEngagementFilter::shows() treats as showing
    // every kind.
    if (!kinds.remove(kind))
        kinds.insert(kind);
    return kinds;
}

} // namespace TodayFilterBarLogic
