// The rules of the routine editor's form over a draft: what each control offers, what it
// writes, what is locked for a built-in routine (its name, recurrence and duration, and its
// repetition within the day except for water's) and when the draft may be saved. Every write
// keeps the draft within the form's choices: a choice that does not parse or lies outside them
// is ignored. The start time and duration are the base timing; the timing history is left as
// it is.
#pragma once

#include "DesignSystem/Rules/TaskMenuEntry.h"
#include "Model/Routines/Routine.h"

#include <QList>
#include <QString>

namespace RoutineEditorForm {

inline const QString nameLockedReason = QStringLiteral("O nome das rotinas do sistema é fixo.");
inline const QString frequencyLockedReason =
    QStringLiteral("A frequência desta rotina é definida pelo sistema.");
inline const QString saveRefusedReason = QStringLiteral(
    "Informe um nome de até 40 caracteres e selecione ao menos um dia para a rotina");
constexpr qsizetype nameLimit = 40;

bool isUserRoutine(const Routine& routine);
bool allowsFrequency(const Routine& routine);
bool canSave(const Routine& routine);

QString weekdayShortName(qint64 weekday); // 1 = "Dom" … 7 = "Sáb"
QString monthShortName(qint64 month);     // 1 = "Jan" … 12 = "Dez"
// "Alternância anterior" without a list, "Selecionar" for an empty one, else "Seg, Qua".
QString weekdaySelectionLabel(const Routine& routine);

QList<DesignSystem::AppTaskMenuEntry> recurrenceEntries();
QList<DesignSystem::AppTaskMenuEntry> frequencyEntries();
QList<DesignSystem::AppTaskMenuEntry> durationEntries();
// One entry per number of the range, titled by `labels` where given.
QList<DesignSystem::AppTaskMenuEntry> numberEntries(qint64 first, qint64 last,
                                                    const QStringList& labels = {});
QList<qint64> hourChoices();
QList<qint64> minuteChoices();
// "0h15": the duration menu's titles.
QString durationLabel(qint64 minutes);

// A user routine's name, cut to 40 user-perceived characters.
void setName(Routine& draft, const QString& name);
void chooseRecurrence(Routine& draft, const QString& id);
void chooseFrequency(Routine& draft, const QString& id);
void setWeekdayActive(Routine& draft, qint64 weekday, bool isActive);
// Writes `field` only when `id` is the decimal text of a number in [first, last].
void chooseNumber(qint64& field, const QString& id, qint64 first, qint64 last);
// Writes `field` only when `id` is the decimal text of one of `values`.
void chooseValue(qint64& field, const QString& id, const QList<qint64>& values);

} // namespace RoutineEditorForm
