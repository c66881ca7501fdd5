// One id from outside as one path segment of a calendar address. The read encodes calendar ids
// with the characters a URL host allows, the writes with those a path allows; both encode "/",
// and refuse an empty id, "." and "..", so no id can climb to another resource.
#pragma once

#include <QString>
#include <optional>

namespace GoogleCalendarPath {

std::optional<QString> hostSegment(const QString& id);
std::optional<QString> pathSegment(const QString& id);

} // namespace GoogleCalendarPath
