// Where the user picks a folder of Markdown notes: the desktop's folder dialog in the app, a
// scripted answer in tests. Finishes with the chosen folder, or none when the user cancelled.
#pragma once

#include <QFuture>
#include <QString>
#include <optional>

class NotesFolderChooser {
public:
    virtual ~NotesFolderChooser() = default;
    virtual QFuture<std::optional<QString>> chooseFolder() = 0;
};
