// The desktop's folder dialog (through the portal where one runs) as the chooser of a folder
// of Markdown notes, opened without blocking the window.
#pragma once

#include "Notes/Markdown/NotesFolderChooser.h"

class DesktopNotesFolderChooser final : public NotesFolderChooser {
public:
    QFuture<std::optional<QString>> chooseFolder() override;
};
