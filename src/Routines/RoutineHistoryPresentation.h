// The history's texts and selections, from their arguments alone: the records first announced
// within a period (newest first), a length of time, and a record's one-line detail.
#pragma once

#include "Model/Routines/RoutineResponseArchive.h"

#include <QTimeZone>

namespace RoutineHistoryPresentation {

// First announced from `from` to `through`, both included; newest first, ties in archive order.
QList<RoutineNotificationRecord> visibleRecords(const RoutineResponseArchive& archive,
                                                const QDateTime& from, const QDateTime& through);
// Whole minutes of the rounded seconds: "1 min", "2 h", "1 h 1 min"; never negative.
QString duration(double seconds);
// "Aviso às 07:00 · feito às 07:12 · atraso 12 min", in `timeZone`.
QString detail(const RoutineNotificationRecord& record,
               const QTimeZone& timeZone = QTimeZone::systemTimeZone());

} // namespace RoutineHistoryPresentation
