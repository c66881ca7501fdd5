// The detail column of one application on the activity page: its figures in the window and
// since tracking began, the rules that touched it, and its sessions of the window in display
// groups with the ticks that unify them or group them by task. It reads the records from the
// screens' `ActivityRecords` and the tasks from their shared queries; every write goes out
// through the window's `ActivityAppDetailHost`.
#pragma once

#include "ActivityScreens/ActivityAppAnalytics.h"
#include "ActivityScreens/ActivityAppDetailHost.h"
#include "ActivityScreens/ActivityAppGroup.h"
#include <QObject>
#include <QPair>
#include <QSet>
#include <optional>

class ActivityAppUsageAggregate;
class ActivityRecords;
class AttributionRule;
class IssueTask;
namespace Platform {
class UserDefaults;
}

class ActivityAppDetailModel : public QObject {
    Q_OBJECT
public:
    static inline const QString unifyDisabledReason =
        QStringLiteral("Selecione pelo menos duas sessões para unificar");
    static inline const QString managementNote = QStringLiteral(
        "Marque duas ou mais sessões para criar um único card. Cada data, horário e duração continuam separados.");

    // What the detail shows, as last read.
    struct Inputs {
        QList<ActivitySegment*> activitySegments; // every application, every time
        QList<ActivityAppUsageAggregate*> lifetimeAggregates;
        QList<AttributionRule*> attributionRules;
        QList<IssueTask*> tasks;
    };
    // One metric section: its title and its four value and label tiles.
    struct MetricSection {
        QString title;
        QList<QPair<QString, QString>> tiles;
    };

    // The window ends at the current time of the records' clock; `records` and `host` must
    // outlive the model, which reads them once made.
    ActivityAppDetailModel(QString appIdentity, const ActivityRecords& records,
                           Platform::UserDefaults& defaults, ActivityAppDetailHost& host,
                           QObject* parent = nullptr);

    const QString& appIdentity() const { return m_appIdentity; }
    // Reads the records again and redraws, keeping the ticks of the sessions still listed.
    void reload();
    ActivityAppDetailHost& host() const { return m_host; }

    qint64 windowHours() const;
    QString windowLabel() const;
    QList<ActivitySegment*> periodSegments() const;
    QList<ActivitySegment*> currentAppSegments() const;
    QString appName() const;
    QString bundleID() const;
    QList<ActivityAppGroup> periodGroups() const;
    std::optional<ActivityAppGroup> periodGroup() const;
    std::optional<ActivityAppUsageMetric> lifetimeMetric() const;
    MetricSection periodSection() const;
    MetricSection lifetimeSection() const;
    // "Uso registrado desde ..." once there is a lifetime metric.
    std::optional<QString> firstUseLine() const;

    QList<AttributionRule*> associatedRules() const;
    // "Ativa · aplicada 3x" or "Pausada".
    static QString ruleCaption(const AttributionRule& rule);
    QList<ActivitySessionDisplayGroup> sessionGroups() const;
    // Every task by title in the reader's order, completed ones included.
    QList<IssueTask*> activeTasks() const;

    bool isTicked(const ActivitySegment* segment) const;
    void setTicked(const ActivitySegment* segment, bool ticked);
    QList<ActivitySegment*> selectedSegments() const;
    bool canUnify() const { return selectedSegments().size() >= 2; }
    void unifySelected();
    void selectAll();
    void clearSelection();
    void groupByTask();
    void ungroup(const ActivitySessionDisplayGroup& group);

    const std::optional<QString>& operationMessage() const { return m_operationMessage; }
    void setOperationMessage(const std::optional<QString>& message);

signals:
    void changed();

private:
    MetricSection section(const QString& title, std::optional<qsizetype> rank, qint64 milliseconds,
                          qint64 tasks, qint64 sessions) const;
    void pruneSelectionWhenListChanged();

    QString m_appIdentity;
    const ActivityRecords& m_records;
    Platform::UserDefaults& m_defaults;
    ActivityAppDetailHost& m_host;
    Inputs m_inputs;
    QSet<const ActivitySegment*> m_selectedSegmentIDs;
    QList<const ActivitySegment*> m_listedSegments;
    std::optional<QString> m_operationMessage;
};
