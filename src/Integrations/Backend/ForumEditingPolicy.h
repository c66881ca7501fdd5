// The edit window of forum content: twelve hours after creation. An item is editable while the
// current time is strictly earlier than its deadline; a screen refreshes at the moments the open
// windows close.
#pragma once

#include <QDateTime>
#include <vector>

namespace ForumEditingPolicy {

inline constexpr qint64 editWindowSeconds = 43200;

bool isEditable(const QDateTime& createdAt, const QDateTime& now);
// The deadlines still ahead of `now`, once each, earliest first.
std::vector<QDateTime> refreshDates(const std::vector<QDateTime>& createdAt, const QDateTime& now);

} // namespace ForumEditingPolicy
