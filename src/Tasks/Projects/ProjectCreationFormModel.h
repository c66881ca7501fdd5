// The new-project form of the detail column: a draft edited as typed, handed unchanged to the
// window's create action, or dropped by "Cancelar". The form itself never writes the store;
// the window keeps it open with the typed values when it refuses the draft.
#pragma once

#include "Tasks/Actions/ProjectCreationDraft.h"

#include <QObject>

class ProjectScreenHost;

class ProjectCreationFormModel final : public QObject {
    Q_OBJECT
public:
    static inline const QString accessibleName = QStringLiteral("Criar projeto");
    static inline const QString sectionTitle = QStringLiteral("Novo projeto");
    static inline const QString saveTitle = QStringLiteral("Salvar projeto");
    static inline const QString saveDisabledReason =
        QStringLiteral("Informe um nome para salvar o projeto");

    explicit ProjectCreationFormModel(ProjectScreenHost& host, QObject* parent = nullptr);

    const ProjectCreationDraft& draft() const { return m_draft; }
    void setName(const QString& name);
    void setDetail(const QString& detail);
    void setColorName(const QString& colorName);
    void setRepositoryURL(const QString& url);

    // False while the name is blank once trimmed.
    bool canSave() const;
    void save();
    void cancel();

signals:
    void changed();

private:
    ProjectScreenHost& m_host;
    ProjectCreationDraft m_draft;
};
