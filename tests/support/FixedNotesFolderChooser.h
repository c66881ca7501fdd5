// A folder chooser that answers every request with one folder, as a user's pick would.
#pragma once

#include "Notes/Markdown/NotesFolderChooser.h"

class FixedNotesFolderChooser final : public NotesFolderChooser {
public:
    explicit FixedNotesFolderChooser(QString folder) : m_folder(std::move(folder)) {}
    QFuture<std::optional<QString>> chooseFolder() override
    {
        return QtFuture::makeReadyFuture(std::optional(m_folder));
    }

private:
    QString m_folder;
};
