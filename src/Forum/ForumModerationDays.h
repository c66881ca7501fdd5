// The date bounds of the moderation queue's filter, as whole days of the user's calendar in
// `zone`: a day's first moment, and its last whole second (23:59:59 on an ordinary day).
#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace ForumModerationDays {

QDateTime startOfDay(const QDateTime& moment, const QTimeZone& zone);
QDateTime endOfDay(const QDateTime& moment, const QTimeZone& zone);

} // namespace ForumModerationDays
