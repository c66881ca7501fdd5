// Version numbers: the running application's own, the order between two versions, and the
// version a response header or a release manifest names. Pieces of a version that are not
// numbers are left out rather than read as zero, so "1.2b.3" compares as 1.3.
#pragma once

#include <QList>
#include <QString>
#include <optional>

struct VersionAndBuild {
    QString version;
    std::optional<qint64> build;

    bool operator==(const VersionAndBuild&) const = default;
};

namespace AppVersion {

// An optional sign and ASCII digits that fit 64 bits; anything else, the empty text too, is none.
std::optional<qint64> integer(const QString& text);
// The numeric pieces between the dots, in order.
QList<qint64> components(const QString& version);
// Whether the candidate is newer than the running version: the first differing component
// decides (a missing one counts as 0); equal versions are decided by the build, and a
// candidate without a build is never newer then.
bool isNewer(const VersionAndBuild& candidate, const QString& runningVersion, qint64 runningBuild);
// "1.4.0+57" gives 1.4.0 with build 57. None for an empty text, more than 40 characters, a
// version without a numeric piece or with anything but number characters and dots, or a build
// that is not a number.
std::optional<VersionAndBuild> parseHeader(const QString& text);

// This build's version and build number; "0" and 0 when the build names none.
VersionAndBuild current();
// The same rule over the two texts a build is stamped with.
VersionAndBuild current(const QString& shortVersion, const QString& buildText);

} // namespace AppVersion
