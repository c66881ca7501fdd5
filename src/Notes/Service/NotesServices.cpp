/*
 * Builds the provider, then the service that reads through it, then the editor session, with the
 * isolation flags read once to settle defaults, system access, polling and draft archive for them.
 */
#include "Notes/Service/NotesServices.h"

#include "Notes/Editor/NotesDraftArchive.h"
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Markdown/MarkdownNotesProvider.h"
#include "Notes/Markdown/NotesFolderChooser.h"
#include "Notes/Service/NotesService.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"

NotesServices::NotesServices(Parts parts) : m_chooser(std::move(parts.chooser))
{
    const bool isolated = parts.flags.isIsolated();
    // A suite given in the parts wins even under isolation. The throw-away one is a member because
    // the service keeps a reference to it.
    if (!parts.defaults && isolated)
        m_isolatedDefaults = Platform::UserDefaults::makeInMemory();
    Platform::UserDefaults& defaults =
        parts.defaults
            ? *parts.defaults
            : (m_isolatedDefaults ? *m_isolatedDefaults : Platform::UserDefaults::standard());
    m_provider = std::make_unique<MarkdownNotesProvider>(MarkdownNotesProvider::Parts{
        !isolated, defaults, parts.clock, m_chooser.get(), std::move(parts.openFile)});
    m_service = std::make_unique<NotesService>(
        NotesService::Parts{*m_provider, defaults, !isolated, parts.clock, parts.timers});
    // A path given in the parts is used under isolation too.
    std::optional<QString> archive = parts.archivePath;
    if (!archive && !isolated)
        archive = NotesDraftArchive::defaultPath();
    m_editor = std::make_unique<NotesEditorSession>(archive, parts.timers);
}

NotesServices::~NotesServices() = default;
