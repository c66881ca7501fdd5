// The dashboard page's state: the stored period, the last metrics shown and the pieces of view
// state its sections share (the chart-data popover, the expanded context row, how many context
// rows are listed). Each update takes a request (the period, the minute, the tasks); a
// calculation starts only when the request, the saves of segments, tasks or projects or the
// retry count differ from the last one, and runs off the GUI thread, where it reads the
// period's segments itself. A newer request cancels the one under way, and a result that
// arrives after its request was replaced is dropped. A new period starts from the loading
// state; a new minute or changed records keep the old result on screen until the new one
// arrives.
#pragma once

#include "ActivityScreens/Dashboard/DashboardInput.h"
#include "ActivityScreens/Dashboard/DashboardMetrics.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Async/RequestGeneration.h"

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class ScreenContext;
namespace Platform {
class UserDefaults;
}
namespace Store {
class SavedChanges;
}

class DashboardPageModel : public QObject {
    Q_OBJECT
public:
    // One calculation of an input whose segments it reads for the input's period; the future
    // gives none when it was cancelled, and fails with the exception the computation threw.
    using Calculation = std::function<QFuture<std::optional<DashboardMetrics>>(
        const DashboardInput&, const Platform::CancellationToken&)>;

    static inline const QString rangeKey = QStringLiteral("dashboard.dateRange");
    static inline const QString loadingText = QStringLiteral("Preparando métricas locais…");
    static inline const QString failedTitle = QStringLiteral("Não foi possível calcular");
    static inline const QString retryTitle = QStringLiteral("Tentar novamente");
    static inline const QString title = QStringLiteral("Dashboard");
    static inline const QString subtitle =
        QStringLiteral("Atividade disponível e situação das tarefas");
    static constexpr int initialContextCount = 5;
    static constexpr int contextCountStep = 20;

    enum class Phase { loading, showing, failed };

    DashboardPageModel(Platform::UserDefaults& defaults, Calculation calculation,
                       QObject* parent = nullptr);
    ~DashboardPageModel() override;

    // The stored period; a text that holds none reads as the last seven days.
    AppDateRange range() const;
    static AppDateRange storedRange(const Platform::UserDefaults& defaults);
    void setRange(const AppDateRange& range);

    // A request for `tasks` at `now`; starts a calculation when it changed.
    void update(const QList<IssueTask*>& tasks, const QDateTime& now,
                const TaskCalendar& calendar = TaskCalendar::current());
    // From now on `reload` reads the window's tasks through `context`, which must outlive the
    // model, and its saves of segments, tasks and projects make the next request a new one.
    void readFrom(const ScreenContext& context);
    // A request for the window's tasks at its clock's now; nothing before `readFrom`.
    void reload();
    // After a failure: the same snapshot, calculated again.
    void retry();

    Phase phase() const;
    const std::optional<DashboardMetrics>& metrics() const { return m_metrics; }
    const DashboardInput& input() const { return m_input; }
    // Hour buckets for the shown result's end, or for now before one is shown.
    bool hourlyBuckets() const;
    // The period as dates, for the line above the cards.
    QString periodLabel() const;

    bool showsChartData() const { return m_showsChartData; }
    void setShowsChartData(bool shows);
    const std::optional<DashboardMetrics::ContextID>& expandedContext() const
    {
        return m_expandedContext;
    }
    // Opens the row's detail, closing any other; pressed again, it closes.
    void toggleContext(const DashboardMetrics::ContextID& id);
    int visibleContextCount() const { return m_visibleContextCount; }
    void showMoreContexts();

signals:
    // Anything the page shows changed.
    void changed();
    // A save touched what the metrics are made of (after `readFrom`).
    void recordsSaved();

private:
    // Calculates `input` at the saves seen, unless it is the request already made.
    void request(DashboardInput input);
    void calculate();
    void noteSaved(const Store::SavedChanges& changes);

    Platform::UserDefaults& m_defaults;
    const ScreenContext* m_context = nullptr;
    Calculation m_calculation;
    DashboardInput m_input;
    int m_refresh = 0;
    int m_recordsRevision = 0; // saves of what the metrics read
    // The window's tasks as `reload` last read them, at that revision, and their figures.
    QList<IssueTask*> m_readTasks;
    int m_readRevision = -1;
    QList<DashboardInput::Task> m_readFigures;
    // The request of the calculation under way or last finished.
    std::optional<std::pair<DashboardInput, int>> m_request;
    Platform::RequestGeneration m_generation;
    std::optional<Platform::CancellationSource> m_cancel;
    std::optional<DashboardMetrics> m_metrics;
    std::optional<AppDateRange> m_calculatedPeriod;
    bool m_failed = false;
    bool m_showsChartData = false;
    std::optional<DashboardMetrics::ContextID> m_expandedContext;
    int m_visibleContextCount = initialContextCount;
};
