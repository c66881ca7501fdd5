// The page of one tag (a tag chosen in the sidebar): its header and activity line, the seven
// metric tiles, the count of tasks per priority and the tagged tasks in list order. It writes
// nothing; opening and completing a task are the host's. A model made over a window's screen
// context reads for itself (`show`, `reload`: the tasks, the running timer, and their tracked
// time as the store sums it, current after every save); one made bare computes from what
// `refresh` is given.
// Everything is recomputed each time with the time of that moment.
#pragma once

#include "Model/Tasks/TaskPriority.h"
#include "Tasks/Tags/TagMetrics.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class ActiveTaskSession;
class ActivitySegment;
class IssueTask;
class ScreenContext;
namespace Store {
template <class T> class LiveQuery;
}

class TagOverviewPageModel {
public:
    static inline const QString priorityTitle = QStringLiteral("Por prioridade");
    static inline const QString tasksTitle = QStringLiteral("Tarefas");
    static inline const QString emptyTitle = QStringLiteral("Sem tarefas com esta etiqueta");
    static inline const QString openDetailsTitle = QStringLiteral("Abrir detalhes");

    // The colour a tile's icon takes; `standard` is the tile's own.
    enum class TileTone { standard, success, overdue };
    struct Tile {
        QString title;
        QString value;
        QString icon;
        TileTone tone = TileTone::standard;
    };

    TagOverviewPageModel();
    // `context` must outlive the model.
    explicit TagOverviewPageModel(const ScreenContext& context);
    ~TagOverviewPageModel();
    TagOverviewPageModel(const TagOverviewPageModel&) = delete;
    TagOverviewPageModel& operator=(const TagOverviewPageModel&) = delete;

    // Reads `tag`'s page now; nothing for a model made bare.
    void show(const QString& tag);
    // Reads the shown tag's page again.
    void reload() { show(m_tag); }
    void refresh(const QString& tag, const QList<IssueTask*>& tasks,
                 const QList<ActivitySegment*>& segments, const QDateTime& now);

    const QString& tag() const { return m_tag; }
    QString title() const { return QStringLiteral("#") + m_tag; }
    const TagMetrics& metrics() const { return m_metrics; }
    const QList<IssueTask*>& taggedTasks() const { return m_tasks; }
    // The task whose timer runs, of any tag; none without one or for a model made bare.
    IssueTask* runningTask() const;

    QList<Tile> tiles() const;
    // "Criada em …" and "Última atividade …" joined by " · "; none without either.
    std::optional<QString> activitySummary() const;
    // From urgent down to low, the priorities with at least one task.
    QList<std::pair<TaskPriority, int>> priorityBreakdown() const;
    QString emptyDescription() const;
    static QString openDetailsName(const IssueTask& task);

private:
    const ScreenContext* m_context = nullptr;
    std::unique_ptr<Store::LiveQuery<ActiveTaskSession>> m_sessions;
    QString m_tag;
    TagMetrics m_metrics;
    QList<IssueTask*> m_tasks;
};
