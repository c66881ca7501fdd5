// The export and import files chosen in the desktop's file dialogs: the portal's where a
// portal runs (the platform theme hands them over), Qt's own otherwise. Each dialog is
// window-modal and answers when it closes, without an event loop of its own.
#pragma once

#include "Settings/LocalDataFileChooser.h"

#include <functional>

class QWidget;

class DesktopFileChooser final : public LocalDataFileChooser {
public:
    // The dialogs open over the window of the widget `parent` gives at that moment.
    explicit DesktopFileChooser(std::function<QWidget*()> parent);

    void chooseExportFile(ImportFormat format, const QString& defaultFileName,
                          Answer chosen) override;
    void chooseImportFile(ImportFormat format, Answer chosen) override;
    void chooseBackupFile(const QString& folder, Answer chosen) override;

private:
    QWidget* window() const;
    void openFile(const QString& title, const QString& folder, const QString& filter,
                  Answer chosen);

    std::function<QWidget*()> m_parent;
};
