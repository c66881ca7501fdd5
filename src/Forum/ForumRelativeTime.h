// How long ago a forum item was written, in Portuguese ("agora", "há 5 min", "há 3 h",
// "há 2 dias", then the date), and the moment that text next changes: none once it shows the
// date, so a screen wakes for the next change only.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace ForumRelativeTime {

QString text(const QDateTime& at, const QDateTime& now);
std::optional<QDateTime> nextChange(const QDateTime& at, const QDateTime& now);

} // namespace ForumRelativeTime
