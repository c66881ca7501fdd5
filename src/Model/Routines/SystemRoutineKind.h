// The ten built-in routines. A kind's raw value is its routine's id; its title is the name
// the routine carries now and its legacy title the name older data may still hold.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

struct Routine;

enum class SystemRoutineKind {
    water,
    lunch,
    dinner,
    sunlight,
    snack,
    physicalActivity,
    workStart,
    workEnd,
    pray,
    bible
};

constexpr std::array<std::pair<SystemRoutineKind, std::u16string_view>, 10>
rawCases(SystemRoutineKind)
{
    return {{
        {SystemRoutineKind::water, u"water"},
        {SystemRoutineKind::lunch, u"lunch"},
        {SystemRoutineKind::dinner, u"dinner"},
        {SystemRoutineKind::sunlight, u"sunlight"},
        {SystemRoutineKind::snack, u"snack"},
        {SystemRoutineKind::physicalActivity, u"physicalActivity"},
        {SystemRoutineKind::workStart, u"workStart"},
        {SystemRoutineKind::workEnd, u"workEnd"},
        {SystemRoutineKind::pray, u"pray"},
        {SystemRoutineKind::bible, u"bible"},
    }};
}

QString title(SystemRoutineKind kind);
QString legacyTitle(SystemRoutineKind kind);
qint64 defaultDurationMinutes(SystemRoutineKind kind);

// The routine as the application supplies it: enabled, notifying, every day, with the kind's
// title, start, duration and repetition.
Routine defaultRoutine(SystemRoutineKind kind);

// What may be stored of an edit of a system routine: `edited` comes from the editor and
// `existing` is the stored routine. Only the enabled and notification switches, the start time
// and the timing history's start times change (and, for water alone, the repetition within the
// day); the name, duration and recurrence stay those of `existing`, and every timing change
// takes the duration `existing` has on its day.
Routine restrictingSystemEdits(SystemRoutineKind kind, const Routine& edited,
                               const Routine& existing);
