// The one place the rest of the application sees the imported Jira and Asana tasks: it loads
// each provider through its loader, keeps the last good tasks of each while the process runs
// with a state per provider, reads the user's local plans once, and publishes every task with
// its plan. It also answers the day ruler: the markers of planned tasks and the placement of a
// task on an interval, which only ever writes a local plan, the tasks the creation popover
// offers, and each task's links to the project repositories its text names. Main thread.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskPlanningResolution.h"
#include "Integrations/ExternalTasks/ExternalTaskProviderSurfaceState.h"
#include "Integrations/ExternalTasks/ExternalTaskScheduleOverlayStoring.h"
#include "Integrations/ExternalTasks/ExternalTaskSurfaceLoading.h"
#include "Timeline/Creation/TimelineCreationInputs.h"
#include "Timeline/TimelineMarker.h"

#include <QHash>

#include <QFuture>
#include <QMap>
#include <QObject>

namespace Platform {
class Clock;
}

// A project repository as the links see it: its stable id, name and remote as entered.
struct ExternalTaskRepositoryDescriptor {
    QString id;
    QString name;
    QString remoteURL;

    bool operator==(const ExternalTaskRepositoryDescriptor&) const = default;
};

class ExternalTaskSurfaceStore final : public QObject {
    Q_OBJECT

public:
    static inline const QString timelinePrefix = QStringLiteral("external-task:");

    // `loader`, `overlays` and `clock` must outlive the store.
    ExternalTaskSurfaceStore(ExternalTaskSurfaceLoading& loader,
                             ExternalTaskScheduleOverlayStoring& overlays,
                             const Platform::Clock& clock, QObject* parent = nullptr);

    const QList<ExternalTaskPlanningResolution>& resolvedTasks() const { return m_resolvedTasks; }
    const QMap<ExternalTaskProvider, ExternalTaskProviderSurfaceState>& providerStates() const
    {
        return m_providerStates;
    }
    // The last failure of local planning; none while planning works.
    const std::optional<QString>& planningErrorMessage() const { return m_planningErrorMessage; }
    // Jira, then Asana.
    QList<ExternalTaskProviderStatusItem> statusItems() const;
    bool overviewDataIsComplete() const;

    // Reloads Jira, then Asana; a newer refresh, a credentials change or a reset makes it stale.
    QFuture<void> refresh();
    // Nothing while a refresh runs or after one finished.
    QFuture<void> refreshIfNeeded();
    // The provider's sign-in was removed: its tasks go, it reads as disconnected.
    void credentialsDidChange(ExternalTaskProvider provider);
    void resetAfterLocalAccountDeletion();

    // "external-task:" and the task's storage key.
    static QString timelineID(const ExternalTask& task);
    bool containsTimelineTask(const QString& id) const;
    // The planned or provider-timed tasks that start on `day` in `timeZone`, by start then id.
    QList<TimelineMarker> todayTimelineItems(const QDate& day, const QTimeZone& timeZone) const;
    // Plans the task on the interval as a local overlay; true when the plan was saved.
    bool assignTimelineTask(const QString& id, const QDateTime& start, const QDateTime& end);
    // One per resolved task, in their order, for a dragged block's popover.
    QList<TimelineOpenTaskDescriptor> timelineTaskDescriptors() const;

    // The project repositories; each task links to those whose remote its text names.
    void updateRepositoryCatalog(const QList<ExternalTaskRepositoryDescriptor>& catalog);
    // The ids of the repositories each task links to, by the task's storage key.
    const QHash<QString, QStringList>& repositoryIDsByTaskID() const
    {
        return m_repositoryIDsByTaskID;
    }

signals:
    // Anything the store shows changed: the tasks, a provider's state, the planning error.
    void changed();
    // The resolved tasks changed, their plans included; `changed` follows.
    void resolvedTasksChanged();

private:
    QFuture<void> refreshFrom(quint64 generation, qsizetype providerIndex);
    void apply(ExternalTaskProvider provider, const ExternalTaskSurfaceLoading::Reply& reply,
               qint64 cachedCount);
    // Reads the overlays unless they were read; a failed read is tried again at the next
    // placement, so a plan is never saved over a file that could not be read.
    void loadOverlaysIfNeeded();
    void rebuildResolvedTasks();
    void rebuildRepositoryAssociations();
    void setPlanningError(std::optional<QString> message);

    ExternalTaskSurfaceLoading& m_loader;
    ExternalTaskScheduleOverlayStoring& m_overlayStore;
    const Platform::Clock& m_clock;
    QList<ExternalTaskPlanningResolution> m_resolvedTasks;
    QMap<ExternalTaskProvider, ExternalTaskProviderSurfaceState> m_providerStates;
    std::optional<QString> m_planningErrorMessage;
    QMap<ExternalTaskProvider, QList<ExternalTask>> m_providerTaskCache;
    QList<ExternalTaskScheduleOverlay> m_overlays;
    bool m_didLoadOverlays = false;
    bool m_overlayReadFailed = false;
    bool m_hasCompletedRefreshAttempt = false;
    bool m_refreshIsInFlight = false;
    quint64 m_refreshGeneration = 0;
    QList<ExternalTaskRepositoryDescriptor> m_repositoryCatalog;
    QHash<QString, QStringList> m_repositoryIDsByTaskID;
};
