/*
 * Takes the notes through account deletion in two steps, first stopping the service, later
 * forgetting the chosen folders and clearing the editor, and skips whichever of the two objects is
 * already destroyed.
 */
#include "Notes/Service/NotesLocalDataHook.h"

#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Service/NotesService.h"
#include "Platform/Core/Result.h"

NotesLocalDataHook::NotesLocalDataHook(NotesService& service, NotesEditorSession& editor)
    : m_service(&service), m_editor(&editor)
{
}

QFuture<bool> NotesLocalDataHook::settleRemote()
{
    if (m_service)
        m_service->suspendForAccountReset();
    return QtFuture::makeReadyFuture(false);
}

LocalDataErasure NotesLocalDataHook::eraseLocal()
{
    if (m_service)
        m_service->forgetConnection();
    if (m_editor && !m_editor->resetForLocalDataDeletion())
        return {true, draftsRemain};
    return {};
}
