/*
 * Maps licence policies to their stored names and back, both as text and as JSON. The JSON reader
 * goes through the text lookup, so one table of names serves all four functions.
 */
#include "BibleKit/Licensing/LicensePolicy.h"

namespace BibleKit {

QString rawValue(LicensePolicy policy)
{
    switch (policy) {
    case LicensePolicy::bundledAllowed:
        return QStringLiteral("bundledAllowed");
    case LicensePolicy::remoteOnly:
        return QStringLiteral("remoteOnly");
    case LicensePolicy::personalOnly:
        return QStringLiteral("personalOnly");
    case LicensePolicy::blocked:
        return QStringLiteral("blocked");
    }
    return {};
}

std::optional<LicensePolicy> licensePolicyFromRaw(const QString& raw)
{
    for (const LicensePolicy policy : allLicensePolicies) {
        if (rawValue(policy) == raw)
            return policy;
    }
    return std::nullopt;
}

QJsonValue toValue(LicensePolicy policy)
{
    return rawValue(policy);
}

bool fromValue(const QJsonValue& value, LicensePolicy& out, QString&)
{
    const std::optional<LicensePolicy> policy =
        value.isString() ? licensePolicyFromRaw(value.toString()) : std::nullopt;
    // A non-string and an unknown name fail alike, leaving the output untouched; no default policy
    // is put in their place.
    if (!policy)
        return false;
    out = *policy;
    return true;
}

} // namespace BibleKit
