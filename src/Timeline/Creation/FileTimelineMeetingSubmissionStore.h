// The pending meeting record as the file "pending-v1.json" in the folder ".meeting-submission"
// of the application folder (or of a folder given for tests). The folder is kept 0700 and the
// file 0600; neither may be a symbolic link, and the file is read or replaced only as a
// regular file of ours (never a FIFO, a device or another user's file); it is written in one
// atomic replacement, never beyond 65,536 bytes, and removed relative to the very folder that
// was checked.
#pragma once

#include "Timeline/Creation/TimelineMeetingSubmissionStore.h"

#include <QString>

class FileTimelineMeetingSubmissionStore : public TimelineMeetingSubmissionStoring {
public:
    static constexpr qint64 maximumBytes = 65536;
    static inline const QString folderName = QStringLiteral(".meeting-submission");
    static inline const QString fileName = QStringLiteral("pending-v1.json");

    // An empty `directory` stands for the application folder's ".meeting-submission".
    explicit FileTimelineMeetingSubmissionStore(QString directory = {});

    Result<std::optional<TimelinePendingMeetingSubmission>> load() override;
    Result<void> save(const TimelinePendingMeetingSubmission& submission) override;
    Result<void> remove() override;

private:
    Result<QString> resolvedDirectory(bool create) const;

    QString m_directory;
};
