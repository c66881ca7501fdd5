// The notes' part in deleting the local account: before anything goes, the service drops what
// it loaded and stops; once the store is erased it forgets the chosen folders and the editor
// deletes its draft and the preserved copies.
#pragma once

#include "Model/Account/LocalDataHook.h"

#include <QPointer>

class NotesService;
class NotesEditorSession;

class NotesLocalDataHook final : public LocalDataHook {
public:
    NotesLocalDataHook(NotesService& service, NotesEditorSession& editor);

    QFuture<bool> settleRemote() override;
    LocalDataErasure eraseLocal() override;

    inline static const QString draftsRemain =
        QStringLiteral(" Não foi possível remover todos os rascunhos locais de Anotações.");

private:
    QPointer<NotesService> m_service;
    QPointer<NotesEditorSession> m_editor;
};
