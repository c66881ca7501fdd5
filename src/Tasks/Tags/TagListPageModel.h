// The tags page: one tile per tag definition, in the order given (by name), with how many task
// items carry the tag and how many of them are open, and the tag whose deletion awaits the
// user's confirmation. Counts are taken afresh on every refresh; nothing is kept of them.
#pragma once

#include <QList>
#include <QString>

class IssueTask;
class TagDefinition;

struct TagCount {
    TagDefinition* definition = nullptr;
    int total = 0;
    int open = 0;
};

class TagListPageModel {
public:
    static inline const QString title = QStringLiteral("Etiquetas");
    static inline const QString creationTitle = QStringLiteral("+ Nova Etiqueta");
    static inline const QString creationHint =
        QStringLiteral("Abre a barra lateral de criação de etiqueta");
    static inline const QString deleteItem = QStringLiteral("Excluir");
    static inline const QString deletionTitle = QStringLiteral("Excluir etiqueta?");
    static inline const QString deletionConfirm = QStringLiteral("Excluir etiqueta");
    static inline const QString deletionCancel = QStringLiteral("Cancelar");

    static QList<TagCount> tagCounts(const QList<TagDefinition*>& tags,
                                     const QList<IssueTask*>& tasks);
    // "1 tarefa", otherwise the count and " tarefas".
    static QString taskCountText(int total);
    static QString totalLabel(int total);
    static QString openLabel(int open);
    // The confirmation's message, naming the tag between typographic quotes.
    static QString deletionMessage(const QString& tagName);

    TagDefinition* tagPendingDeletion() const { return m_pendingDeletion; }
    void askToDelete(TagDefinition* tag) { m_pendingDeletion = tag; }
    // The confirmation is over, whichever way it ended.
    void dismissDeletion() { m_pendingDeletion = nullptr; }

private:
    TagDefinition* m_pendingDeletion = nullptr;
};
