// Small operations on activity records that several places share: the key that groups
// segments by application, a segment's effective length, the privacy masks the tracker
// applies before it stores a title or a path, and the closing of segments a previous run
// left open. Only the recovery writes, and it does not save.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class ActivitySegment;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// "bundle:" and the trimmed, lower-cased bundle identifier; when that is empty, "name:" and
// the application name treated the same way.
QString activityAppIdentity(const QString& bundleID, const QString& appName);

// The stored milliseconds when above 0; otherwise the span between the ends (0 while open),
// never below 0.
qint64 activityDurationMilliseconds(const ActivitySegment& segment);

// Trimmed, with e-mail addresses as "[email]" and standalone runs of four or more digits as
// "[id]".
QString sanitizeWindowTitle(const QString& title);

// The path without its fragment and query; "/" when nothing is left.
std::optional<QString> sanitizePath(const std::optional<QString>& path);

// Closes every open segment at the last moment it was seen, for review, and logs one
// crash-recovery event when any was closed. Returns how many were closed.
int recoverOpenActivitySegments(const QList<ActivitySegment*>& segments,
                                Store::ModelContext& modelContext, const QDateTime& now);

// The detail of a crash recovery that closed `closed` open segments.
QString recoveryDetail(int closed);

} // namespace IssueCommands
