/*
 * Converts ids and instants to and from the forms kept in the sharing records.
 */
#include "Sharing/SharingCoding.h"

#include "Platform/Json/JsonForms.h"

#include <QTimeZone>

namespace Sharing {

namespace {

const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());

} // namespace

QString upperText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> uuidFrom(const QJsonValue& value)
{
    // A non-string JSON value reads as empty text and so parses to a null id; the text of the null
    // UUID is refused too.
    const QUuid id = QUuid::fromString(value.toString());
    return value.isString() && !id.isNull() ? std::optional(id) : std::nullopt;
}

double secondsSinceReferenceDate(const QDateTime& instant)
{
    // Precision is one millisecond: 1500 ms after the reference gives 1.5, and earlier instants
    // give negative numbers.
    return double(referenceDate.msecsTo(instant)) / 1000.0;
}

QDateTime fromSecondsSinceReferenceDate(double seconds)
{
    return Platform::JsonForms::dateFromReferenceSeconds(seconds);
}

QString throwAwaySuiteName(const QString& prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace Sharing
