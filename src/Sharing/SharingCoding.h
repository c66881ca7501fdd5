// What the sharing records share in how they are written: ids as upper-case text, points in
// time as seconds since 2001-01-01 UTC, and the throw-away suites of an isolated process.
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QUuid>
#include <optional>

namespace Sharing {

QString upperText(const QUuid& id);
// None for anything but the text of a UUID.
std::optional<QUuid> uuidFrom(const QJsonValue& value);
double secondsSinceReferenceDate(const QDateTime& instant);
// An invalid date for a number out of range.
QDateTime fromSecondsSinceReferenceDate(double seconds);
// `prefix` followed by a fresh random UUID.
QString throwAwaySuiteName(const QString& prefix);

} // namespace Sharing
