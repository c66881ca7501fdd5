// The inspector's tag field for one task: the names it offers (every definition and the task's
// own tags, in name order), which of them the task carries, toggling one on the task, and a
// new definition made inline. Toggling only rewrites the task's tags and stamps updatedAt (the
// inspector saves); creating a definition saves it at once through the write gate, and takes
// it back out when that save fails. The definitions are the model's own live query.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Screens/ScreenContext.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

#include <memory>

class IssueTask;
class TagDefinition;
namespace Platform {
class Clock;
}
namespace Store {
template <class T> class LiveQuery;
}

class TaskTagPickerModel final : public QObject {
    Q_OBJECT
public:
    static inline const QString invalidNameMessage =
        QStringLiteral("Informe um nome novo e não vazio.");
    static inline const QString saveFailedMessage =
        QStringLiteral("Não foi possível salvar. Tente novamente.");

    // Toggling stamps updatedAt with the store's clock.
    TaskTagPickerModel(ScreenContext& context, IssueTask& task, QObject* parent = nullptr);
    ~TaskTagPickerModel() override;

    // Every definition, by name.
    QList<TagDefinition*> definitions() const;
    // The task's tags as its chips show them.
    QStringList taskTags() const;
    QStringList names() const;
    bool contains(const QString& name) const;
    void toggle(const QString& name);
    // The colour of the first definition of that name in any letter case, else blue.
    DesignSystem::AdaptiveColor color(const QString& name) const;
    // The list's height: 36 points per name, between 36 and 240.
    int listHeight() const;

    bool isPresented() const { return m_isPresented; }
    void setPresented(bool presented);
    bool isAdding() const { return m_isAdding; }
    // "Nova etiqueta": an empty name field, the error kept.
    void startAdding();
    void cancelAdding();
    QString newName() const { return m_newName; }
    void setNewName(const QString& name) { m_newName = name; }
    const std::optional<QString>& error() const { return m_error; }
    void create();

signals:
    void changed();
    // The task's tags changed in memory: the host runs its save.
    void taskEdited();

private:
    QPointer<ScreenContext> m_context;
    std::unique_ptr<Store::LiveQuery<TagDefinition>> m_definitions;
    IssueTask* m_task;
    const Platform::Clock& m_clock;
    bool m_isPresented = false;
    bool m_isAdding = false;
    QString m_newName;
    std::optional<QString> m_error;
};
