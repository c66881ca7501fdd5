/*
 * Chooses what sample data to add from what the store holds, and reports the result as messages
 * and a place to show. Seeding first asks the gate, then reads tasks, projects and segments, and
 * only then picks one of three outcomes: insert the whole sample, insert the history alone, or
 * just point to what is there. Both inserts write through the gate and claim success only after it
 * reports no failure.
 */
#include "ActivityScreens/Demo/DemoDataSeeding.h"

#include "ActivityScreens/ActivityPages.h"
#include "Commands/ServiceWriteGate.h"

#include "Model/Demo/DemoActivitySegments.h"
#include "Model/Demo/DemoDataFactory.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>

namespace {

// The match is exact, case included, and the first hit in list order wins. Null means the title is
// absent, which callers take as a sign that the sample is incomplete.
IssueTask* firstDemoTaskTitled(const QList<IssueTask*>& tasks, const QString& title)
{
    const auto found = std::find_if(tasks.begin(), tasks.end(),
                                    [&](const IssueTask* task) { return task->title() == title; });
    return found == tasks.end() ? nullptr : *found;
}

Project* firstDemoProjectNamed(const QList<Project*>& projects, const QString& name)
{
    const auto found = std::find_if(projects.begin(), projects.end(), [&](const Project* project) {
        return project->name() == name;
    });
    return found == projects.end() ? nullptr : *found;
}

// Only the message is set, so the window's destination and selection stay as they were.
DemoSeedingOutcome demoStoreUnreadable(const Store::StoreError& error)
{
    return {.demoDataMessage = DemoDataSeeding::saveFailedPrefix + error.description()};
}

} // namespace

DemoDataSeeding::DemoDataSeeding(Store::ModelContext& modelContext, std::function<QDateTime()> now)
    : m_modelContext(modelContext), m_gate(modelContext), m_now(std::move(now))
{
    // The fallback asks the context's clock anew at each call. It refers to the context itself,
    // which must therefore outlive this object.
    if (!m_now)
        m_now = [&modelContext] { return modelContext.clock().now(); };
}

DemoSeedingOutcome DemoDataSeeding::seedDemoData()
{
    // Asked before any read, so a refused action touches nothing; its text goes to the information
    // line, not the alert.
    if (const std::optional<QString> refused = m_gate.refusal())
        return {.infoMessage = *refused};
    // A store that cannot be read could hide the sample and would get a second one.
    const auto tasks = m_modelContext.tryFetch<IssueTask>();
    if (!tasks)
        return demoStoreUnreadable(tasks.error());
    const auto projects = m_modelContext.tryFetch<Project>();
    if (!projects)
        return demoStoreUnreadable(projects.error());
    const auto segments = m_modelContext.tryFetch<ActivitySegment>();
    if (!segments)
        return demoStoreUnreadable(segments.error());

    IssueTask* planning = firstDemoTaskTitled(tasks.value(), DemoDataFactory::planningTaskTitle);
    Project* mainProject =
        firstDemoProjectNamed(projects.value(), DemoDataFactory::mainProjectName);
    // Both are needed: with either one missing the whole sample is inserted, and past this point
    // neither pointer is null.
    if (!planning || !mainProject)
        return insertFoundationSample();
    // One segment bearing either title is enough to count the history as present.
    const bool hasDemoBaseline =
        std::any_of(segments.value().begin(), segments.value().end(), [](const ActivitySegment* s) {
            return baselineWindowTitles.contains(s->windowTitleSanitized());
        });
    if (!hasDemoBaseline) {
        // The models task may be gone while the planning task is known to exist, so the history
        // always has a task to attach to.
        IssueTask* models = firstDemoTaskTitled(tasks.value(), DemoDataFactory::modelsTaskTitle);
        return insertDemoBaselineSegments(models ? models : planning, mainProject);
    }
    return {.demoDataMessage = alreadyLoadedText,
            .destination = TaskFilter(TaskFilter::Kind::today),
            .selectedTask = planning};
}

DemoSeedingOutcome DemoDataSeeding::insertFoundationSample()
{
    DemoDataBundle bundle = DemoDataFactory::makeFoundationSample(m_now(), m_modelContext.clock());
    // Taken before the write, because the bundle is moved from there and can no longer be asked
    // for its task.
    IssueTask* primary = bundle.primaryTask();
    if (const std::optional<QString> failure =
            m_gate.write(saveFailedPrefix,
                         [&](Store::ModelContext& store) { std::move(bundle).insertInto(store); }))
        return {.demoDataMessage = *failure};
    return {.demoDataMessage = createdText,
            .destination = TaskFilter(TaskFilter::Kind::today),
            .selectedTask = primary};
}

DemoSeedingOutcome DemoDataSeeding::insertDemoBaselineSegments(IssueTask* task, Project* project)
{
    // Read once, so the history and the manual clock it is built with share the same moment.
    const QDateTime now = m_now();
    DemoActivitySegments::Targets targets;
    targets.modelsTask = task;
    targets.mainProject = project;
    if (const std::optional<QString> failure =
            m_gate.write(baselineSaveFailedPrefix, [&](Store::ModelContext& store) {
                // Each segment is moved into the store, which owns it from then on; the whole set
                // is inserted within one gate write.
                for (auto& segment :
                     DemoActivitySegments::makeHistory(now, targets, Platform::ManualClock(now)))
                    store.insert(std::move(segment));
            }))
        return {.saveErrorMessage = *failure};
    // The selection is left unset here, so the window moves to the dashboard and keeps its
    // selected task.
    return {.demoDataMessage = baselineAddedText,
            .destination = TaskFilter(ActivityPages::dashboard)};
}
