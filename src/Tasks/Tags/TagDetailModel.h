// The tag editor of the detail column, for a tag or for a new one: the draft it edits (name and
// palette colour, from the tag or empty and blue), what it sums up of the tag's tasks and the
// order it lists them in. It stores nothing: saving, cancelling and deleting are the host's,
// which normalises the name and reports any refusal. The draft lives as long as the model, so
// the host makes a new model for another tag and keeps this one while the same tag stays.
#pragma once

#include "Tasks/Actions/TagEditorDraft.h"

#include <QList>
#include <QString>

class IssueTask;
class TagDefinition;

class TagDetailModel {
public:
    static inline const QString nameTitle = QStringLiteral("Nome");
    static inline const QString summaryTitle = QStringLiteral("Resumo");
    static inline const QString openTitle = QStringLiteral("Tarefas abertas");
    static inline const QString completedTitle = QStringLiteral("Tarefas concluídas");
    static inline const QString workedTitle = QStringLiteral("Tempo realizado");
    static inline const QString tasksTitle = QStringLiteral("Tarefas");
    static inline const QString noTasksText = QStringLiteral("Sem tarefas com esta etiqueta");
    static inline const QString deleteTitle = QStringLiteral("Excluir");
    static inline const QString cancelTitle = QStringLiteral("Cancelar");
    static inline const QString saveDisabledReason =
        QStringLiteral("Informe um nome para salvar a etiqueta");
    // Unlike the tags page's, the editor's confirmation does not name the tag.
    static inline const QString deletionMessage = QStringLiteral(
        "A etiqueta será removida das tarefas associadas. Esta ação não pode ser desfeita.");

    struct Summary {
        int open = 0;
        int completed = 0;
        QString workedTime;
    };

    // `tag` null: a new tag. `canDelete`: the host offers a deletion.
    TagDetailModel(TagDefinition* tag, bool canDelete);

    TagDefinition* tag() const { return m_tag; }
    bool isCreating() const { return m_tag == nullptr; }
    // The tasks that carry the tag, newest first, as the host gives them.
    void setTasks(const QList<IssueTask*>& tasks) { m_tasks = tasks; }

    const TagEditorDraft& draft() const { return m_draft; }
    void setName(const QString& name) { m_draft.name = name; }
    void setColorName(const QString& colorName) { m_draft.colorName = colorName; }

    QString sectionTitle() const;
    QString saveTitle() const;
    QString accessibleName() const;
    // Save needs a name with something else than white space.
    bool canSave() const;
    bool showsDelete() const { return m_tag && m_canDelete; }
    // Over the task items only; calendar event mirrors count nowhere.
    Summary summary() const;
    QList<IssueTask*> sortedTasks() const;

private:
    TagDefinition* m_tag;
    bool m_canDelete;
    TagEditorDraft m_draft;
    QList<IssueTask*> m_tasks;
};
