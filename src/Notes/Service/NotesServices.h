// The process's one notes service and one note editor, with the provider they read and write
// through. Live: the user's folders of Markdown notes, the standard defaults, polling, the draft
// archive in the application folder. Under the isolation flags: no system access, a throw-away
// defaults suite, no polling and no draft archive.
#pragma once

#include "Notes/Markdown/NotesFolderChooser.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class NotesService;
class MarkdownNotesProvider;
class NotesEditorSession;
class NotesFolderChooser;
struct ProcessFlags;
namespace Platform {
class Clock;
class Timers;
class UserDefaults;
} // namespace Platform

class NotesServices {
public:
    struct Parts {
        const ProcessFlags& flags;
        const Platform::Clock& clock;
        Platform::Timers& timers;
        // Owned by the services; none: access is never asked of the user.
        std::unique_ptr<NotesFolderChooser> chooser;
        std::function<bool(const QString& path)> openFile;
        // None: the standard defaults (or a throw-away suite under the isolation flags).
        Platform::UserDefaults* defaults = nullptr;
        // None: the default draft archive (or none under the isolation flags).
        std::optional<QString> archivePath;
    };

    explicit NotesServices(Parts parts);
    ~NotesServices();

    MarkdownNotesProvider& provider() const { return *m_provider; }
    NotesService& service() const { return *m_service; }
    NotesEditorSession& editor() const { return *m_editor; }

private:
    std::unique_ptr<NotesFolderChooser> m_chooser;
    std::unique_ptr<Platform::UserDefaults> m_isolatedDefaults;
    std::unique_ptr<MarkdownNotesProvider> m_provider;
    std::unique_ptr<NotesService> m_service;
    std::unique_ptr<NotesEditorSession> m_editor;
};
