// The seven local categories of an inbox message, in the order of the filter chips. The raw
// values carry no accents; the titles shown do.
#pragma once

#include <QString>
#include <array>
#include <optional>

enum class EmailCategory { action, meeting, finance, newsletter, system, personal, other };

namespace EmailCategories {

inline constexpr std::array<EmailCategory, 7> allCases{
    EmailCategory::action,     EmailCategory::meeting, EmailCategory::finance,
    EmailCategory::newsletter, EmailCategory::system,  EmailCategory::personal,
    EmailCategory::other};

QString rawValue(EmailCategory category);
// Exactly the seven raw values; none for anything else.
std::optional<EmailCategory> fromRawValue(const QString& raw);
QString title(EmailCategory category);
QString icon(EmailCategory category);

} // namespace EmailCategories
