// Why a JSON document could not be read or written, in words that name where: a position in
// the text for the parser, a path such as `route.task._0` or `items[2].title` for the rest.
#pragma once

#include <QString>

namespace Platform {

struct JsonError {
    QString message;
};

namespace JsonPath {

inline QString member(const QString& parent, QStringView key)
{
    return parent.isEmpty() ? key.toString() : parent + QLatin1Char('.') + key.toString();
}

inline QString element(const QString& parent, qsizetype index)
{
    return parent + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

// "Em \"items[2].title\": " + reason, or the document itself for the empty path.
inline JsonError errorAt(const QString& path, const QString& reason)
{
    if (path.isEmpty())
        return {QStringLiteral("No documento: %1").arg(reason)};
    return {QStringLiteral("Em \"%1\": %2").arg(path, reason)};
}

} // namespace JsonPath
} // namespace Platform
