/*
 * Turns an authorization into its text and back through one table, which keeps the two directions
 * in agreement.
 */
#include "Notes/Records/NotesAuthorization.h"

#include <array>
#include <utility>

namespace {

// A new enumerator needs a row here and a larger size; without a row, rawValue gives a null string
// and fromRaw never returns it.
constexpr std::array<std::pair<NotesAuthorization, const char16_t*>, 4> authorizationNames{{
    {NotesAuthorization::notDetermined, u"notDetermined"},
    {NotesAuthorization::authorized, u"authorized"},
    {NotesAuthorization::denied, u"denied"},
    {NotesAuthorization::unavailable, u"unavailable"},
}};

} // namespace

QString NotesAuthorizations::rawValue(NotesAuthorization value)
{
    for (const auto& [candidate, name] : authorizationNames)
        if (candidate == value)
            return QString::fromUtf16(name);
    return {};
}

std::optional<NotesAuthorization> NotesAuthorizations::fromRaw(const QString& raw)
{
    for (const auto& [candidate, name] : authorizationNames)
        if (raw == QString::fromUtf16(name))
            return candidate;
    return std::nullopt;
}
