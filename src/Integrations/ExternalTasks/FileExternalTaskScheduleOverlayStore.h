// The local Jira and Asana schedules: the file "schedule-overlays-v2.json" in the folder
// "external-task-planning" of the application's folder. The folder must be a real folder, not
// a symbolic link, and the file is read, written and removed without following a link. The
// file holds {"overlays": [...], "schemaVersion": 2}, at most 1 MiB and 10,000 overlays.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskScheduleOverlayStoring.h"

#include <QString>

class FileExternalTaskScheduleOverlayStore final : public ExternalTaskScheduleOverlayStoring {
public:
    static constexpr const char* folderName = "external-task-planning";
    static constexpr const char* fileName = "schedule-overlays-v2.json";
    static constexpr qint64 largestFile = 1024 * 1024;
    static constexpr qsizetype mostOverlays = 10000;
    static constexpr qint64 schemaVersion = 2;

    // `directory` is the planning folder itself.
    explicit FileExternalTaskScheduleOverlayStore(QString directory);
    // The planning folder inside `applicationFolder`.
    static FileExternalTaskScheduleOverlayStore
    inApplicationFolder(const QString& applicationFolder);

    Platform::Result<QList<ExternalTaskScheduleOverlay>, Platform::FileError>
    loadOverlays() override;
    // The folder is made owner-only (0700) and the file written atomically, owner-only (0600).
    Platform::Result<void, Platform::FileError>
    saveOverlays(const QList<ExternalTaskScheduleOverlay>& overlays) override;
    Platform::Result<void, Platform::FileError> removeAllStoredOverlays() override;

private:
    QString filePath() const;

    QString m_directory;
};
