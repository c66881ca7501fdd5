/*
 * Percent-encodes an id through one shared helper, the two public functions differing only in the
 * characters kept.
 */
#include "Calendar/Google/GoogleCalendarPath.h"

#include <QUrl>

namespace {

std::optional<QString> calendarPathSegment(const QString& id, const QByteArray& kept)
{
    // Encoding leaves dots unchanged, so these are refused by name.
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return std::nullopt;
    return QString::fromLatin1(QUrl::toPercentEncoding(id, kept));
}

} // namespace

std::optional<QString> GoogleCalendarPath::hostSegment(const QString& id)
{
    return calendarPathSegment(id, "!$&'()*+,;=:[]");
}

std::optional<QString> GoogleCalendarPath::pathSegment(const QString& id)
{
    return calendarPathSegment(id, "@!$&'()*+,=:");
}
