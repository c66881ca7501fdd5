// One filter chip above a task list: a property of a task and one value of it. A list of
// chips is kept as JSON text, an array of {"parameter": raw value, "value": text} objects;
// a saved quick filter stores that text.
#pragma once

#include "Model/Tasks/TaskFilterParameter.h"

#include <QDateTime>
#include <QList>
#include <QString>

class IssueTask;
class TaskCalendar;

struct TaskFilterChip {
    TaskFilterParameter parameter;
    QString value;

    // The parameter's raw value, "=" and the value unchanged, as in "tag=urgente".
    QString id() const;

    // Whether the task has this chip's value of its property:
    //   priority, status: the stored raw value (unrecognised text reads as "Media" or "Inbox");
    //   project: the exact name of the task's own project, subprojects not included;
    //   tag: one of the task's tags, letter case ignored, a leading "#" of the value dropped;
    //   due: "Atrasado", "Hoje", "Esta semana" or "Sem prazo" of the deadline, with days
    //   and weeks of `calendar`; any other value matches nothing.
    bool matches(const IssueTask& task, const TaskCalendar& calendar, const QDateTime& now) const;

    // The chip list text, compact, members in the order parameter, value.
    static QString encode(const QList<TaskFilterChip>& chips);
    // The chips of a chip list text, in its order. Anything but an array of objects that
    // each hold a known parameter and a text value reads as no chips at all: one damaged
    // element empties the list.
    static QList<TaskFilterChip> decode(const QString& text);

    bool operator==(const TaskFilterChip&) const = default;
};

size_t qHash(const TaskFilterChip& chip, size_t seed = 0);
