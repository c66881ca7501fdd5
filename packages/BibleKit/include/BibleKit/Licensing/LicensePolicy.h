// What may be done with a dataset version's content, stored by its raw text.
#pragma once

#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

namespace BibleKit {

enum class LicensePolicy { bundledAllowed, remoteOnly, personalOnly, blocked };

inline constexpr std::array allLicensePolicies = {
    LicensePolicy::bundledAllowed, LicensePolicy::remoteOnly, LicensePolicy::personalOnly,
    LicensePolicy::blocked};

QString rawValue(LicensePolicy policy);
// Exact, case-sensitive; any other text names no policy (stored texts read it as blocked).
std::optional<LicensePolicy> licensePolicyFromRaw(const QString& raw);

// The keyed form writes the raw text and refuses any other.
QJsonValue toValue(LicensePolicy policy);
bool fromValue(const QJsonValue& value, LicensePolicy& out, QString& failed);

} // namespace BibleKit
