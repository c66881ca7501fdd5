/*
 * Puts the demo sample into the store, or the part of it that is absent, and reports the result as
 * a message with a place to go to. seedDemoData() reads the store first and takes one of three
 * ways: insert the whole sample, add the activity segments alone, or change nothing and point to
 * the planning task. Both inserting ways save at once and take their own records back if the save
 * fails.
 */
#include "App/Demo/DemoDataSeeding.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Demo/DemoActivitySegments.h"
#include "Model/Demo/DemoDataFactory.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>

namespace {

// Compares the exact title and returns the first match in the list's order, or null when there is
// none.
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

// Takes back records inserted for a save that failed, newest first, so that no later save
// commits them; other pending changes stay for their own save.
void takeBackDemoRecords(Store::ModelContext& context,
                         const QList<Store::PersistentModel*>& records)
{
    // Removing in reverse takes back a later record before an earlier one it may refer to.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        context.remove(*it);
}

DemoSeedingOutcome demoStoreUnreadable(const Store::StoreError& error)
{
    return {.demoDataMessage = DemoDataSeeding::saveFailedPrefix + error.description()};
}

} // namespace

DemoDataSeeding::DemoDataSeeding(Store::ModelContext& modelContext, std::function<QDateTime()> now)
    : m_modelContext(modelContext), m_now(std::move(now))
{
    // Tests the member, since the parameter has been moved from. The fallback keeps a reference to
    // the context, which must outlive this object, as m_modelContext already requires.
    if (!m_now)
        m_now = [&modelContext] { return modelContext.clock().now(); };
}

DemoSeedingOutcome DemoDataSeeding::seedDemoData()
{
    // Checked before the store is read, so nothing is inserted while a reset of the account is
    // running.
    if (LocalAccountLifecycle::isResetting())
        return {.infoMessage = LocalAccountLifecycle::resetInProgressMessage};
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
    // Either one missing is enough for the whole sample to be inserted, because the segments need
    // both a task and a project to belong to.
    if (!planning || !mainProject)
        return insertFoundationSample();
    // One segment with a known title counts as the full baseline, so a partly deleted history is
    // not filled up again.
    const bool hasDemoBaseline =
        std::any_of(segments.value().begin(), segments.value().end(), [](const ActivitySegment* s) {
            return baselineWindowTitles.contains(s->windowTitleSanitized());
        });
    if (!hasDemoBaseline) {
        // Without the models task the segments go to the planning task, which is known to exist
        // here.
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
    // Taken before the bundle is moved from. The pointer is returned only after a successful save,
    // since a failed one removes the records.
    IssueTask* primary = bundle.primaryTask();
    const QList<Store::PersistentModel*> inserted = std::move(bundle).insertInto(m_modelContext);
    if (auto saved = m_modelContext.save(); !saved) {
        takeBackDemoRecords(m_modelContext, inserted);
        return {.demoDataMessage = saveFailedPrefix + saved.error().description()};
    }
    return {.demoDataMessage = createdText,
            .destination = TaskFilter(TaskFilter::Kind::today),
            .selectedTask = primary};
}

DemoSeedingOutcome DemoDataSeeding::insertDemoBaselineSegments(IssueTask* task, Project* project)
{
    // Read once and used for both the history and its clock, so the segments share a single
    // present moment even if time moves on meanwhile.
    const QDateTime now = m_now();
    DemoActivitySegments::Targets targets;
    targets.modelsTask = task;
    targets.mainProject = project;
    QList<Store::PersistentModel*> inserted;
    // Ownership passes to the context; the pointers kept in `inserted` are what a failed save
    // needs to take them back.
    for (auto& segment :
         DemoActivitySegments::makeHistory(now, targets, Platform::ManualClock(now)))
        inserted.push_back(m_modelContext.insert(std::move(segment)));
    if (auto saved = m_modelContext.save(); !saved) {
        takeBackDemoRecords(m_modelContext, inserted);
        return {.saveErrorMessage = baselineSaveFailedPrefix + saved.error().description()};
    }
    return {.demoDataMessage = baselineAddedText,
            .destination = TaskFilter(TaskFilter::Kind::dashboard)};
}
