// Where the user picks the file of an export or an import: the desktop's file dialogs in the
// app, a scripted answer in tests. The answer comes through `chosen`, with no path when the
// user cancelled.
#pragma once

#include "Settings/ImportFormat.h"

#include <QString>
#include <functional>
#include <optional>

class LocalDataFileChooser {
public:
    using Answer = std::function<void(const std::optional<QString>& path)>;

    virtual ~LocalDataFileChooser() = default;
    virtual void chooseExportFile(ImportFormat format, const QString& defaultFileName,
                                  Answer chosen) = 0;
    virtual void chooseImportFile(ImportFormat format, Answer chosen) = 0;
    // A JSON backup, the dialog opening in `folder`, where the backups are.
    virtual void chooseBackupFile(const QString& folder, Answer chosen) = 0;
};
