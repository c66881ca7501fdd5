/*
 * Turns authorization values into names and back through one table, so the two directions cannot
 * disagree.
 */
#include "Notes/Records/AppleNotesAuthorization.h"

#include <array>
#include <utility>

namespace {

// A new enum value needs a row here and a larger array size; without a row rawValue gives a null
// string for it.
constexpr std::array<std::pair<AppleNotesAuthorization, const char16_t*>, 4> authorizationNames{{
    {AppleNotesAuthorization::notDetermined, u"notDetermined"},
    {AppleNotesAuthorization::authorized, u"authorized"},
    {AppleNotesAuthorization::denied, u"denied"},
    {AppleNotesAuthorization::unavailable, u"unavailable"},
}};

} // namespace

QString AppleNotesAuthorizations::rawValue(AppleNotesAuthorization value)
{
    for (const auto& [candidate, name] : authorizationNames)
        if (candidate == value)
            return QString::fromUtf16(name);
    return {};
}

std::optional<AppleNotesAuthorization> AppleNotesAuthorizations::fromRaw(const QString& raw)
{
    // The match is exact, case included: "Denied" gives none.
    for (const auto& [candidate, name] : authorizationNames)
        if (raw == QString::fromUtf16(name))
            return candidate;
    return std::nullopt;
}
