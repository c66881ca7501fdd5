/*
 * Works directly on the Routine draft passed in and keeps nothing between calls. The entry
 * builders turn enum raw values and numbers into menu ids, and the choose functions parse the same
 * ids back, so both sides must agree on the id's form. The setters may leave a draft that is not
 * ready to store, such as one with an empty name or an empty weekday list; canSave is where those
 * states are refused.
 */
#include "Routines/RoutineEditorForm.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Routines/ExtraDailyFrequency.h"
#include "Model/Routines/RoutineEditorPolicy.h"
#include "Model/Tasks/TaskDurationOptions.h"
#include "Routines/RoutinesPageModel.h"

#include <QSet>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace RoutineEditorForm {

namespace {

// Indexed by weekday number minus 1, so the order here is part of the numbering and not only of
// the display.
const QStringList weekdayNames{QStringLiteral("Dom"), QStringLiteral("Seg"), QStringLiteral("Ter"),
                               QStringLiteral("Qua"), QStringLiteral("Qui"), QStringLiteral("Sex"),
                               QStringLiteral("Sáb")};
const QStringList monthNames{QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"),
                             QStringLiteral("Abr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                             QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Set"),
                             QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};

DesignSystem::AppTaskMenuEntry entry(const QString& id, const QString& title)
{
    DesignSystem::AppTaskMenuEntry made;
    made.id = id;
    made.title = title;
    return made;
}

// The text's user-perceived characters.
QStringList graphemes(const QString& text)
{
    // Walks from boundary to boundary until the finder returns -1 at the end. An "e" followed by a
    // combining accent is two code units but one part here; an empty text gives an empty list.
    QStringList parts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        parts.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return parts;
}

// Keeps a failed parse apart from a real 0, which is a valid hour and minute: "", "7x" or a value
// beyond 64 bits gives nullopt.
std::optional<qint64> number(const QString& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

bool isUserRoutine(const Routine& routine)
{
    return !RoutinesPageModel::isSystemRoutine(routine);
}

bool allowsFrequency(const Routine& routine)
{
    return isUserRoutine(routine) || routine.id == QLatin1String("water");
}

bool canSave(const Routine& routine)
{
    if (routine.name.trimmed().isEmpty())
        return false;
    // Built-in names are exempt from the limit, just as setName stores them uncut.
    if (isUserRoutine(routine) && graphemes(routine.name).size() > nameLimit)
        return false;
    // Only an explicit empty list blocks saving. Alternate days without any list pass, and so does
    // an empty list under another recurrence.
    return !(routine.extraDaily == ExtraDailyFrequency::alternateDays && routine.activeWeekdays &&
             routine.activeWeekdays->isEmpty());
}

QString weekdayShortName(qint64 weekday)
{
    // The range check also protects at(), which must not be given an index outside the list.
    return weekday >= 1 && weekday <= 7 ? weekdayNames.at(weekday - 1) : QString();
}

QString monthShortName(qint64 month)
{
    return month >= 1 && month <= 12 ? monthNames.at(month - 1) : QString();
}

QString weekdaySelectionLabel(const Routine& routine)
{
    if (!routine.activeWeekdays)
        return QStringLiteral("Alternância anterior");
    if (routine.activeWeekdays->isEmpty())
        return QStringLiteral("Selecionar");
    QStringList names;
    // Follows the stored order, which setWeekdayActive keeps ascending.
    for (const qint64 weekday : *routine.activeWeekdays)
        names.append(weekdayShortName(weekday));
    return names.join(QStringLiteral(", "));
}

QList<DesignSystem::AppTaskMenuEntry> recurrenceEntries()
{
    QList<DesignSystem::AppTaskMenuEntry> entries;
    // The raw value is the id because chooseRecurrence reads the choice back with fromRaw.
    for (const ExtraDailyFrequency frequency : allCases<ExtraDailyFrequency>())
        entries.append(entry(rawValue(frequency), title(frequency)));
    return entries;
}

QList<DesignSystem::AppTaskMenuEntry> frequencyEntries()
{
    QList<DesignSystem::AppTaskMenuEntry> entries;
    for (const IntraDailyFrequency frequency : allCases<IntraDailyFrequency>())
        entries.append(entry(rawValue(frequency), title(frequency)));
    return entries;
}

QList<DesignSystem::AppTaskMenuEntry> durationEntries()
{
    QList<DesignSystem::AppTaskMenuEntry> entries;
    for (const qint64 minutes : RoutineEditorPolicy::durationOptions())
        entries.append(entry(QString::number(minutes), durationLabel(minutes)));
    return entries;
}

QList<DesignSystem::AppTaskMenuEntry> numberEntries(qint64 first, qint64 last,
                                                    const QStringList& labels)
{
    QList<DesignSystem::AppTaskMenuEntry> entries;
    for (qint64 value = first; value <= last; ++value) {
        // Labels are matched by distance from the first number: with 1 to 12 and the month names,
        // 3 has index 2, so its id is "3" and its title "Mar". Numbers past the end of the labels
        // show themselves, and a range whose first exceeds its last gives no entries.
        const qsizetype index = value - first;
        entries.append(entry(QString::number(value),
                             index < labels.size() ? labels.at(index) : QString::number(value)));
    }
    return entries;
}

QList<qint64> hourChoices()
{
    QList<qint64> hours;
    for (qint64 hour = 0; hour <= 23; ++hour)
        hours.append(hour);
    return hours;
}

QList<qint64> minuteChoices()
{
    QList<qint64> minutes;
    for (qint64 minute = 0; minute <= 55; minute += 5)
        minutes.append(minute);
    return minutes;
}

QString durationLabel(qint64 minutes)
{
    // The label function takes seconds, so 15 minutes are passed as 900.
    return TaskDurationOptions::label(minutes * 60);
}

void setName(Routine& draft, const QString& name)
{
    draft.name = name;
    if (!isUserRoutine(draft))
        return;
    // Cutting by whole characters keeps an emoji or an accented letter from being split at the
    // limit; a name of 41 characters loses only its last.
    const QStringList characters = graphemes(name);
    if (characters.size() > nameLimit)
        draft.name = characters.mid(0, nameLimit).join(QString());
}

void chooseRecurrence(Routine& draft, const QString& id)
{
    const auto chosen = fromRaw<ExtraDailyFrequency>(id);
    if (!chosen)
        return;
    // Moving to alternate days from another recurrence without a list starts an empty one, which
    // canSave refuses until a day is picked. A draft already on alternate days without a list
    // keeps that state when the same choice is made again. The test needs the old recurrence, so
    // it must come before the assignment below.
    if (*chosen == ExtraDailyFrequency::alternateDays &&
        draft.extraDaily != ExtraDailyFrequency::alternateDays && !draft.activeWeekdays)
        draft.activeWeekdays = QList<qint64>();
    draft.extraDaily = *chosen;
}

void chooseFrequency(Routine& draft, const QString& id)
{
    if (const auto chosen = fromRaw<IntraDailyFrequency>(id))
        draft.intraDaily = *chosen;
}

void setWeekdayActive(Routine& draft, qint64 weekday, bool isActive)
{
    if (weekday < 1 || weekday > 7)
        return;
    // A missing list becomes an explicit one from here on, even when the call only switches a day
    // off.
    QList<qint64> days = draft.activeWeekdays.value_or(QList<qint64>());
    // Removing the day first keeps it unique when it is switched on twice. With 2 and 6 stored,
    // switching on 4 gives 2, 6, 4 and, once sorted, 2, 4, 6.
    days.removeAll(weekday);
    if (isActive)
        days.append(weekday);
    std::sort(days.begin(), days.end());
    draft.activeWeekdays = days;
}

void chooseNumber(qint64& field, const QString& id, qint64 first, qint64 last)
{
    if (const auto value = number(id); value && *value >= first && *value <= last)
        field = *value;
}

void chooseValue(qint64& field, const QString& id, const QList<qint64>& values)
{
    if (const auto value = number(id); value && values.contains(*value))
        field = *value;
}

} // namespace RoutineEditorForm
