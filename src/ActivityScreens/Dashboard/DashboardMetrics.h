// Every figure the dashboard shows for its period, computed from one snapshot: the observed
// time of the automatic segments, each weighted by its activity fraction (its recorded
// duration over its wall-clock length), split into attributed time, per hour or day, per
// application, task, project and task-and-project context; the time where segments overlap,
// which goes to nobody; and the task counts. A pure computation over values, so it runs on any
// thread; it checks its token every 512 segments, every 512 events and before every context
// row, and gives up at once when asked to.
//
// Invariants of a result: `apps`, `taskTimes`, `projectTimes`, `contextRows` and `buckets` each
// sum to `seconds`, and the buckets' `assignedSeconds` to `assignedSeconds` (up to rounding).
#pragma once

#include "ActivityScreens/Dashboard/DashboardInput.h"
#include "Platform/Async/CancellationToken.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class QThreadPool;

struct DashboardMetrics {
    struct Bucket {
        QDateTime start;
        QDateTime end;
        double seconds = 0;
        double assignedSeconds = 0;
        bool operator==(const Bucket&) const = default;
    };
    // Time under one key: an application, a task, a project or a context row's application.
    struct AppTime {
        QString id;
        QString name;
        double seconds = 0;
        bool operator==(const AppTime&) const = default;
    };
    // Absent parts mean no task or no project.
    struct ContextID {
        std::optional<QString> taskID;
        std::optional<QString> projectID;
        bool operator==(const ContextID&) const = default;
    };
    struct ContextRow {
        ContextID id;
        QString taskName;
        QString projectName;
        double seconds = 0; // the sum of the cells
        QList<AppTime> cells;
        bool operator==(const ContextRow&) const = default;
    };

    QDateTime start;
    QDateTime end; // the earlier of the period's end and now, never before start
    double seconds = 0;
    double assignedSeconds = 0;
    double overlapSeconds = 0; // wall-clock, unweighted, not in `seconds`
    qint64 completedCount = 0;
    qint64 openCount = 0;
    qint64 doingCount = 0;
    qint64 blockedCount = 0;
    QList<Bucket> buckets;
    QList<AppTime> apps;
    QList<AppTime> taskTimes;
    QList<AppTime> projectTimes;
    QList<ContextRow> contextRows;

    // The attributed share as a whole percentage, halves away from zero; none without time.
    std::optional<int> attributionPercent() const;

    // None when the token was cancelled at one of the checkpoints. The period is counted in
    // stretches of time, one on the calling thread and the others on `helpers` when given, at
    // once, and the result's lists are made on both in the same way; the result is the same
    // without them.
    static std::optional<DashboardMetrics> make(const DashboardInput& input,
                                                const Platform::CancellationToken& cancel = {},
                                                QThreadPool* helpers = nullptr);

    static inline const QString unassignedKey = QStringLiteral("unassigned");
    static inline const QString noTaskName = QStringLiteral("Sem tarefa");
    static inline const QString noProjectName = QStringLiteral("Sem projeto");
    static inline const QString unnamedTask = QStringLiteral("Tarefa");
    static inline const QString unnamedProject = QStringLiteral("Projeto");

    bool operator==(const DashboardMetrics&) const = default;
};
