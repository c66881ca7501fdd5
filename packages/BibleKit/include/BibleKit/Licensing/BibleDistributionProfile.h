// How a build is distributed, which decides which reviewed datasets it may carry.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace BibleKit {

enum class BibleDistributionProfile {
    // An audited local development build.
    developmentFull,
    // Directly to users after the licence review.
    directDistributionReviewed,
    // Through a store, only for the exact dataset versions of a fixed allowlist.
    appStoreConservative
};

inline constexpr std::array allDistributionProfiles = {
    BibleDistributionProfile::developmentFull, BibleDistributionProfile::directDistributionReviewed,
    BibleDistributionProfile::appStoreConservative};

QString rawValue(BibleDistributionProfile profile);
std::optional<BibleDistributionProfile> distributionProfileFromRaw(const QString& raw);

} // namespace BibleKit
