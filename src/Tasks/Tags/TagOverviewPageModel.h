// The page of one tag (a tag chosen in the sidebar): its header and activity line, the seven
// metric tiles, the count of tasks per priority and the tagged tasks in list order. It writes
// nothing; opening and completing a task are the host's. Everything is recomputed on every
// refresh with the time of that moment.
#pragma once

#include "Model/Tasks/TaskPriority.h"
#include "Tasks/Tags/TagMetrics.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class ActivitySegment;
class IssueTask;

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

    void refresh(const QString& tag, const QList<IssueTask*>& tasks,
                 const QList<ActivitySegment*>& segments, const QDateTime& now);

    const QString& tag() const { return m_tag; }
    QString title() const { return QStringLiteral("#") + m_tag; }
    const TagMetrics& metrics() const { return m_metrics; }
    const QList<IssueTask*>& taggedTasks() const { return m_tasks; }

    QList<Tile> tiles() const;
    // "Criada em …" and "Última atividade …" joined by " · "; none without either.
    std::optional<QString> activitySummary() const;
    // From urgent down to low, the priorities with at least one task.
    QList<std::pair<TaskPriority, int>> priorityBreakdown() const;
    QString emptyDescription() const;
    static QString openDetailsName(const IssueTask& task);

private:
    QString m_tag;
    TagMetrics m_metrics;
    QList<IssueTask*> m_tasks;
};
