// Times as Google's calendar API writes them: instants in the internet date-time form, written
// in UTC with "Z" and no fraction, read with or without a fraction and with "Z" or a numeric
// offset; whole days as "yyyy-MM-dd", read as their local midnight.
#pragma once

#include <QDateTime>
#include <optional>

namespace GoogleWireTime {

QString written(const QDateTime& instant);
std::optional<QDateTime> instant(const QString& text);
std::optional<QDateTime> localMidnight(const QString& day);

} // namespace GoogleWireTime
