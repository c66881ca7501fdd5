/*
 * Tests a task against one property and value, and converts chip lists to and from their JSON
 * text. matches() picks the test by the parameter; a deadline goes through deadline() and then
 * dueMatches(), which judges it by the calendar and the instant passed in. encode() and decode()
 * share the member names and the parameters' raw texts, so what one writes the other can read.
 */
#include "Model/Tasks/TaskFilterChip.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Saved lists contain these names; if one changed, decode would read the lists already stored as
// no chips.
const QString parameterKey = QStringLiteral("parameter");
const QString valueKey = QStringLiteral("value");

// A deadline that is not a valid instant is treated as none, as a schedule treats its start.
std::optional<QDateTime> deadline(const IssueTask& task)
{
    std::optional<QDateTime> dueAt = task.dueAt();
    if (dueAt && !dueAt->isValid())
        return std::nullopt;
    return dueAt;
}

bool dueMatches(const QString& value, const std::optional<QDateTime>& dueAt,
                const TaskCalendar& calendar, const QDateTime& now)
{
    // Tested first, as the one value that a missing deadline satisfies; past the next check dueAt
    // can be dereferenced.
    if (value == u"Sem prazo")
        return !dueAt;
    if (!dueAt)
        return false;
    // A time already passed today is not overdue yet: at 15:00, a deadline of 09:00 the same day
    // matches "Hoje", while one of 23:00 yesterday matches "Atrasado".
    if (value == u"Atrasado")
        return *dueAt < now && !calendar.isSameDay(*dueAt, now);
    if (value == u"Hoje")
        return calendar.isSameDay(*dueAt, now);
    if (value == u"Esta semana") {
        // `now` lies in its own week, so a deadline at or after it is past the week's start.
        const std::optional<TaskCalendar::Interval> week = calendar.week(now);
        // Earlier days of this week do not match, and neither does an earlier time today.
        return week && *dueAt >= now && *dueAt <= week->end;
    }
    return false;
}

} // namespace

QString TaskFilterChip::id() const
{
    // No raw parameter text contains "=", so the first one ends the parameter and different chips
    // get different ids.
    return rawValue(parameter) + u'=' + value;
}

bool TaskFilterChip::matches(const IssueTask& task, const TaskCalendar& calendar,
                             const QDateTime& now) const
{
    switch (parameter) {
    case TaskFilterParameter::priority:
        return rawValue(task.priority()) == value;
    case TaskFilterParameter::project:
        return task.project() && task.project()->name() == value;
    case TaskFilterParameter::tag:
        return TaskLogic::hasTag(task, value);
    case TaskFilterParameter::due:
        return dueMatches(value, deadline(task), calendar, now);
    case TaskFilterParameter::status:
        return rawValue(task.status()) == value;
    }
    return false;
}

QString TaskFilterChip::encode(const QList<TaskFilterChip>& chips)
{
    // QJsonObject writes its members in key order, which is parameter, value.
    QJsonArray array;
    for (const TaskFilterChip& chip : chips)
        array.append(QJsonObject{{parameterKey, rawValue(chip.parameter)}, {valueKey, chip.value}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<TaskFilterChip> TaskFilterChip::decode(const QString& text)
{
    if (text.isEmpty())
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    QList<TaskFilterChip> chips;
    for (const QJsonValue element : document.array()) {
        const QJsonObject object = element.toObject();
        const QJsonValue parameterText = object.value(parameterKey);
        const QJsonValue value = object.value(valueKey);
        // toObject gives an empty object for any other kind of element, so the lookups above can
        // run before the type is checked here.
        if (!element.isObject() || !parameterText.isString() || !value.isString())
            return {};
        const std::optional<TaskFilterParameter> parameter =
            fromRaw<TaskFilterParameter>(parameterText.toString());
        if (!parameter)
            return {};
        chips.append({*parameter, value.toString()});
    }
    return chips;
}

size_t qHash(const TaskFilterChip& chip, size_t seed)
{
    return qHashMulti(seed, int(chip.parameter), chip.value);
}
