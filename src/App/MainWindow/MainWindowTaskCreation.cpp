#include "App/MainWindow/MainWindowTaskCreation.h"

#include "App/MainWindow/MainWindowState.h"
#include "Commands/CaptureTaskCommands.h"
#include "Commands/ProjectCommands.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"
#include "NLTaskParsing/ParsedTask.h"
#include "Platform/Store/ModelContext.h"

#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

namespace {

TaskFilter listFor(const IssueTask& task)
{
    switch (TaskLogic::scheduleRoute(task, TaskCalendar::current(), QDateTime::currentDateTime())) {
    case TaskScheduleRoute::today:
        return TaskFilter(TaskFilter::Kind::today);
    case TaskScheduleRoute::completed:
        return TaskFilter(TaskFilter::Kind::completed);
    case TaskScheduleRoute::upcoming:
        break;
    }
    return TaskFilter(TaskFilter::Kind::upcoming);
}

} // namespace

MainWindowTaskCreation::MainWindowTaskCreation(
    MainWindowState& state, bool isIsolated,
    std::function<void(const QList<IssueTask*>&)> synchronizeTaskReminders)
    : m_state(state), m_isIsolated(isIsolated),
      m_synchronizeTaskReminders(std::move(synchronizeTaskReminders))
{
}

bool MainWindowTaskCreation::addTaskFromNLCapture(const NLTaskParsing::ParsedTask& parsed)
{
    if (!m_state.permitGlobalActionDuringMeetingSave())
        return false;
    Store::ModelContext& context = m_state.modelContext();
    QList<Project*> projects = m_state.projects();

    Project* madeProject = nullptr;
    const QString projectName = parsed.projectName.value_or(QString()).trimmed();
    if (!parsed.projectStableID && !projectName.isEmpty() &&
        !IssueCommands::resolvedProject(projectName, projects)) {
        if (auto made = IssueCommands::makeProject(
                projectName, projects, QString(), QStringLiteral("blue"), QString(), nullptr,
                ProjectRepositoryInheritance::inheritFromAncestors)) {
            madeProject = context.insert(std::move(made));
            projects.append(madeProject);
        }
    }
    const auto dropMadeProject = [&context, madeProject] {
        if (madeProject)
            context.remove(madeProject);
    };

    std::unique_ptr<IssueTask> made =
        IssueCommands::makeTask(parsed, projects, QDateTime::currentDateTime());
    if (!made) {
        dropMadeProject();
        return false;
    }
    IssueTask* task = context.insert(std::move(made));
    if (!persistCreatedTask(task, dropMadeProject))
        return false;
    selectCreatedTask(task);
    return true;
}

bool MainWindowTaskCreation::persistCreatedTask(IssueTask* task,
                                                const std::function<void()>& compensate)
{
    Store::ModelContext& context = m_state.modelContext();
    if (auto saved = context.save(); !saved) {
        context.remove(task);
        if (compensate)
            compensate();
        m_state.setSaveErrorMessage(createFailedPrefix + saved.error().description());
        return false;
    }
    if (!m_isIsolated && m_synchronizeTaskReminders) {
        QList<IssueTask*> tasks = m_state.tasks();
        if (!std::any_of(tasks.cbegin(), tasks.cend(), [task](const IssueTask* listed) {
                return listed->stableID() == task->stableID();
            }))
            tasks.append(task);
        QTimer::singleShot(
            0, &m_state, [synchronize = m_synchronizeTaskReminders, tasks] { synchronize(tasks); });
    }
    return true;
}

void MainWindowTaskCreation::selectCreatedTask(IssueTask* task)
{
    {
        const QSignalBlocker batch(&m_state);
        m_state.setSelectedTask(task);
        m_state.setSelectedProject(nullptr);
        m_state.setSelectedActivitySegment(nullptr);
        m_state.setSelectedFilter(listFor(*task));
    }
    emit m_state.changed();
}

void MainWindowTaskCreation::openRequestedTask(const QString& stableID)
{
    const QList<IssueTask*>& tasks = m_state.tasks();
    const auto found = std::find_if(tasks.cbegin(), tasks.cend(), [&](const IssueTask* task) {
        return task->stableID() == stableID;
    });
    if (found == tasks.cend())
        return;
    {
        const QSignalBlocker batch(&m_state);
        m_state.clearDetailSelection();
        m_state.setSelectedFilter(listFor(**found));
        m_state.setSelectedTask(*found);
    }
    emit m_state.changed();
}

void MainWindowTaskCreation::openRequestedQuickCapture()
{
    m_state.setCommandPalettePresented(false);
    m_state.setPendingQuickCreateAfterPalette(std::nullopt);
    if (m_state.permitGlobalActionDuringMeetingSave())
        m_state.presentQuickCreate(QuickCreateInitialMode::askVelmo);
}
