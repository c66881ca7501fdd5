/*
 * Keeps the popover's choices and turns them into a TaskDraft on submit. Most setters store a
 * value and emit changed() so that the view reads everything again. Dates are brought into the
 * services' time zone, and whether a date is used at all is kept apart from its value, so
 * switching one off and on again doesn't lose it. submit() emits finished() only when the creator
 * accepts the draft.
 */
#include "Tasks/Editing/NewTaskPopoverModel.h"

#include "Commands/TaskCreator.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "Model/Projects/Project.h"
#include "Platform/Core/Clock.h"

#include <algorithm>

QString NewTaskPopoverModel::title(ItemKind kind)
{
    return kind == ItemKind::task ? QStringLiteral("Tarefa") : QStringLiteral("Automação");
}

namespace {

QList<DesignSystem::AppTaskMenuEntry> projectMenu(const QList<Project*>& projects)
{
    QList<DesignSystem::AppTaskMenuEntry> entries{{QString(), QStringLiteral("Sem projeto")}};
    for (const Project* project : projects) {
        DesignSystem::AppTaskMenuEntry entry;
        entry.id = project->stableID();
        entry.title = project->name();
        entry.systemImage = QStringLiteral("folder");
        entry.imageColor = DesignSystem::ProjectPalette::color(project->colorName());
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

// The menu entries are copied out of the projects here, so no project pointer is kept. The task
// creator and the clock are held by reference and must outlive this object.
NewTaskPopoverModel::NewTaskPopoverModel(const QList<Project*>& projects, TaskMode initialMode,
                                         TaskCreator& taskCreator, Services services,
                                         QObject* parent)
    : QObject(parent), m_projectEntries(projectMenu(projects)), m_taskCreator(taskCreator),
      m_services(std::move(services)), m_taskMode(initialMode)
{
    m_scheduledDate = m_services.clock.now().toTimeZone(m_services.timeZone);
    const QDateTime tomorrow = m_scheduledDate.addDays(1);
    // The deadline starts one day after the current time, or at the current time if that day can't
    // be represented.
    m_dueAt = tomorrow.isValid() ? tomorrow : m_scheduledDate;
}

void NewTaskPopoverModel::setItemKind(ItemKind kind)
{
    // Choosing the current kind again must change nothing. Otherwise, picking the task kind while
    // the capture form is open would throw the user back to the manual form.
    if (kind == m_itemKind)
        return;
    m_itemKind = kind;
    if (kind == ItemKind::automation) {
        m_isTitleFocused = false;
    } else {
        m_taskMode = TaskMode::manual;
        m_isTitleFocused = true;
    }
    emit changed();
}

void NewTaskPopoverModel::askVelmo()
{
    // The focus is dropped first because setTaskMode emits changed(), and listeners should see
    // both values together.
    m_isTitleFocused = false;
    setTaskMode(TaskMode::askVelmo);
}

void NewTaskPopoverModel::setTaskMode(TaskMode mode)
{
    m_taskMode = mode;
    emit changed();
}

void NewTaskPopoverModel::setTaskTitle(const QString& title)
{
    m_title = title;
    emit changed();
}

void NewTaskPopoverModel::setPriority(TaskPriority priority)
{
    m_priority = priority;
    emit changed();
}

void NewTaskPopoverModel::selectProject(const QString& id)
{
    // Only ids in the menu built at construction are accepted. Its first entry has the empty id,
    // which is how a chosen project is removed.
    if (std::none_of(m_projectEntries.begin(), m_projectEntries.end(),
                     [&](const DesignSystem::AppTaskMenuEntry& entry) { return entry.id == id; }))
        return;
    m_projectID = id;
    emit changed();
}

void NewTaskPopoverModel::setHasScheduledDate(bool on)
{
    m_scheduleChoice.setHasDate(on);
    emit changed();
}

void NewTaskPopoverModel::setHasScheduledTime(bool on)
{
    m_scheduleChoice.setHasTime(on);
    emit changed();
}

void NewTaskPopoverModel::setScheduledDate(const QDateTime& date)
{
    m_scheduledDate = date.toTimeZone(m_services.timeZone);
    emit changed();
}

void NewTaskPopoverModel::setHasDueDate(bool on)
{
    m_hasDueDate = on;
    emit changed();
}

void NewTaskPopoverModel::setDueAt(const QDateTime& date)
{
    // A date before today is raised to the start of today: yesterday at 18:00 becomes the first
    // instant of today. Later dates pass unchanged.
    m_dueAt = std::max(date, earliestDueAt());
    emit changed();
}

QDateTime NewTaskPopoverModel::earliestDueAt() const
{
    // The time is moved to the zone before its date is taken, since 01:00 UTC is still the
    // previous day at UTC-3. startOfDay also copes with days whose midnight is skipped by a clock
    // change. The result is computed on each call, so it moves on when the day does.
    return m_services.clock.now()
        .toTimeZone(m_services.timeZone)
        .date()
        .startOfDay(m_services.timeZone);
}

void NewTaskPopoverModel::setTitleFocused(bool focused)
{
    // Unlike the other focus changes, this one emits no changed().
    m_isTitleFocused = focused;
}

TaskSchedule NewTaskPopoverModel::schedule() const
{
    return m_scheduleChoice.schedule(m_scheduledDate, m_services.timeZone);
}

QString NewTaskPopoverModel::scheduleHelpText() const
{
    const TaskSchedule current = schedule();
    const TaskScheduleDay today(m_services.clock.now(), m_services.timeZone);
    switch (current.kind()) {
    case TaskSchedule::Kind::none:
        return undatedHelp;
    case TaskSchedule::Kind::dateOnly:
        return *current.day() == today ? todayHelp : upcomingHelp;
    case TaskSchedule::Kind::timed:
        // A timed schedule holds an instant, so it is reduced to its day in the same zone before
        // being compared with today.
        return TaskScheduleDay(*current.start(), m_services.timeZone) == today ? todayHelp
                                                                               : upcomingHelp;
    }
    return upcomingHelp;
}

void NewTaskPopoverModel::submit()
{
    const QString trimmed = m_title.trimmed();
    if (trimmed.isEmpty())
        return;
    TaskDraft draft{.title = trimmed,
                    .priority = m_priority,
                    .schedule = schedule(),
                    .detail = m_detail.trimmed(),
                    .shownList = TaskDraft::ShownList::byPlannedDate};
    // Project and deadline are set on the draft only when chosen. m_dueAt always has a value, so
    // m_hasDueDate must decide whether it counts.
    if (!m_projectID.isEmpty())
        draft.projectID = m_projectID;
    if (m_hasDueDate)
        draft.dueAt = m_dueAt;
    // A refusal leaves the popover open with its values intact.
    if (m_taskCreator.createTask(draft))
        emit finished();
}

#include "moc_NewTaskPopoverModel.cpp"
