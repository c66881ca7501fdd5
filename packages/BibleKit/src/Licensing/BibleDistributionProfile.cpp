/*
 * Maps distribution profiles to their stored names and back; reading searches the same names that
 * writing uses, so the two directions cannot drift apart.
 */
#include "BibleKit/Licensing/BibleDistributionProfile.h"

namespace BibleKit {

QString rawValue(BibleDistributionProfile profile)
{
    switch (profile) {
    case BibleDistributionProfile::developmentFull:
        return QStringLiteral("developmentFull");
    case BibleDistributionProfile::directDistributionReviewed:
        return QStringLiteral("directDistributionReviewed");
    case BibleDistributionProfile::appStoreConservative:
        return QStringLiteral("appStoreConservative");
    }
    return {};
}

std::optional<BibleDistributionProfile> distributionProfileFromRaw(const QString& raw)
{
    // The match is exact and case-sensitive, and a profile absent from this list could not be read
    // back.
    for (const BibleDistributionProfile profile : allDistributionProfiles) {
        if (rawValue(profile) == raw)
            return profile;
    }
    return std::nullopt;
}

} // namespace BibleKit
