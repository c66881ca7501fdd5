// The rules of the task lists' filter bar: which values of a chip menu are selected, what its
// button summarises ("2", "2 selecionados"), and the edits its buttons make to the active
// chips (kept in the order the user added them) and to the engagement kinds.
#pragma once

#include "Model/Tasks/TaskFilterChip.h"
#include "Timeline/TimelineEngagementFilter.h"

#include <QStringList>
#include <optional>

namespace TodayFilterBarLogic {

inline const QString searchPlaceholder = QStringLiteral("Pesquisar tarefas");
inline const QString nothingAvailable = QStringLiteral("Nada disponível");
inline const QString clearAllTitle = QStringLiteral("Limpar filtros");
inline const QString engagementTitle = QStringLiteral("Compromissos");

struct ChipMenu {
    QString title;
    QString symbol;
    TaskFilterParameter parameter;
};
// "Projeto", "Etiquetas" and "Prioridade", in that order.
QList<ChipMenu> chipMenus();
// The priorities' stored values, which the chips carry.
QStringList priorityOptions();
// How a chip's value is shown: a priority by its title ("Média"), a tag after "#".
QString valueTitle(TaskFilterParameter parameter, const QString& value);
// "Limpar " followed by the menu's title.
QString clearTitle(const QString& menuTitle);

QStringList selectedValues(const QList<TaskFilterChip>& chips, TaskFilterParameter parameter);
std::optional<QString> selectionSummary(qsizetype count);
std::optional<QString> accessibilitySelectionSummary(qsizetype count);

// Removes the first equal chip, or appends it.
QList<TaskFilterChip> toggled(QList<TaskFilterChip> chips, const TaskFilterChip& chip);
QList<TaskFilterChip> cleared(QList<TaskFilterChip> chips, TaskFilterParameter parameter);
QSet<TimelineEngagementKind> toggled(QSet<TimelineEngagementKind> kinds,
                                     TimelineEngagementKind kind);

} // namespace TodayFilterBarLogic
