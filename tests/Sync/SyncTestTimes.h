// The instants the local-data suites stamp their records and transfers with.
#pragma once

#include <QDateTime>
#include <QTimeZone>

inline const QDateTime recordsCreated(QDate(2026, 3, 7), QTime(9, 0), QTimeZone::utc());
// A month later: what an export or import reads as the present.
inline const QDateTime transferTime = recordsCreated.addDays(30);
