// The local Jira and Asana schedules: the file "schedule-overlays-v2.json" in the folder
// "external-task-planning" of the application's folder. The folder must be a real folder, not
// a symbolic link, and the file is removed without following a link.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskScheduleOverlayStoring.h"

#include <QString>

class FileExternalTaskScheduleOverlayStore final : public ExternalTaskScheduleOverlayStoring {
public:
    static constexpr const char* folderName = "external-task-planning";
    static constexpr const char* fileName = "schedule-overlays-v2.json";

    // `directory` is the planning folder itself.
    explicit FileExternalTaskScheduleOverlayStore(QString directory);
    // The planning folder inside `applicationFolder`.
    static FileExternalTaskScheduleOverlayStore
    inApplicationFolder(const QString& applicationFolder);

    Platform::Result<void, Platform::FileError> removeAllStoredOverlays() override;

private:
    QString m_directory;
};
