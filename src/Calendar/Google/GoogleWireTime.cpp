/*
 * Converts between instants and their wire text, handing date-times to the platform helpers and
 * checking whole days itself.
 */
#include "Calendar/Google/GoogleWireTime.h"

#include "Platform/Core/InternetDateTime.h"
#include "Platform/Json/JsonForms.h"

#include <QRegularExpression>
#include <QTimeZone>

QString GoogleWireTime::written(const QDateTime& instant)
{
    return Platform::JsonForms::iso8601Text(instant);
}

std::optional<QDateTime> GoogleWireTime::instant(const QString& text)
{
    return Platform::InternetDateTime::read(text);
}

std::optional<QDateTime> GoogleWireTime::localMidnight(const QString& day)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(day).hasMatch())
        return std::nullopt;
    // The pattern checks only the shape: 2024-02-30 passes it and is refused here, as no such day
    // exists.
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    // A midnight that a clock change skips becomes the first moment of the day.
    return date.startOfDay(QTimeZone::systemTimeZone());
}
