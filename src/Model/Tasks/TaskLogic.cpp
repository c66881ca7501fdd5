#include "Model/Tasks/TaskLogic.h"

#include "Model/Common/SearchFolding.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Platform/Core/AppLocale.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <functional>
#include <iterator>
#include <map>

namespace TaskLogic {

namespace {

const QString calendarLinkPrefix = QStringLiteral("ovvelmo://calendar/");
const QString agendaMeetingPrefix = QStringLiteral("Reunião da agenda (");
const QString meetingPrefix = QStringLiteral("Reunião:");

bool isInProjectTree(const IssueTask& task, const QString& projectID)
{
    const Project* project = task.project();
    if (!project)
        return false;
    const QList<const Project*> chain = ProjectStructurePolicy::path(*project);
    return std::any_of(chain.cbegin(), chain.cend(),
                       [&](const Project* step) { return step->stableID() == projectID; });
}

// Whether the destination lists the task by its own rule, before any search.
class Destination {
public:
    Destination(const TaskFilter& filter, const TaskCalendar& calendar, const QDateTime& now)
        : m_filter(filter), m_today(calendar.dayContaining(now))
    {
    }

    // The schedule is read before the status: for Today, most tasks fall on another day.
    bool lists(const IssueTask& task) const
    {
        switch (m_filter.kind()) {
        case TaskFilter::Kind::inbox:
            return task.status() == TaskStatus::inbox;
        case TaskFilter::Kind::completed:
            return task.isCompleted();
        case TaskFilter::Kind::today:
            return isScheduledOn(task, m_today) && task.isOpen();
        case TaskFilter::Kind::upcoming:
            return !isScheduledOn(task, m_today) && task.isOpen();
        case TaskFilter::Kind::project:
            return task.isOpen() && isInProjectTree(task, m_filter.projectID());
        case TaskFilter::Kind::tag:
            return task.isOpen() && hasTag(task, m_filter.tagName());
        default: // a page
            return task.isOpen();
        }
    }

private:
    const TaskFilter& m_filter;
    const TaskCalendar::Day m_today;
};

// Letter case folded by the current locale's rules, then accents and widths as the toolbar's
// search folds them, so "relatorio" finds "Relatório" in both. Going through upper case first
// folds "ß" with "SS" and the Greek final sigma with the other, and keeps the Turkish dotless i
// apart from i.
class LocaleCaseFolding {
public:
    QString operator()(const QString& text) const
    {
        // ASCII letters fold to their lower case in every language but Turkish and Azerbaijani
        // (dotted and dotless i), and ASCII has no accents.
        if (m_foldsAsciiPlainly &&
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
            return text.toLower();
        return SearchFolding::folded(m_locale.toLower(m_locale.toUpper(text)));
    }

private:
    QLocale m_locale;
    bool m_foldsAsciiPlainly =
        m_locale.language() != QLocale::Turkish && m_locale.language() != QLocale::Azerbaijani;
};

QList<IssueTask*> kept(const QList<IssueTask*>& tasks,
                       const std::function<bool(const IssueTask&)>& keep)
{
    QList<IssueTask*> result;
    std::copy_if(tasks.cbegin(), tasks.cend(), std::back_inserter(result),
                 [&](const IssueTask* task) { return keep(*task); });
    return result;
}

} // namespace

QList<IssueTask*> filteredTasks(const QList<IssueTask*>& tasks, const TaskFilter& filter,
                                const QString& searchText, const TaskCalendar& calendar,
                                const QDateTime& now)
{
    const Destination destination(filter, calendar, now);
    const QList<IssueTask*> listed = kept(tasks, [&](const IssueTask& task) {
        return destination.lists(task) && !isCalendarEventRepresentation(task);
    });
    return applySearch(searchText, listed);
}

QList<IssueTask*> applySearch(const QString& query, const QList<IssueTask*>& tasks)
{
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return tasks;
    const LocaleCaseFolding fold;
    const QString needle = fold(trimmed);
    const auto contains = [&](const QString& text) { return fold(text).contains(needle); };
    return kept(tasks, [&](const IssueTask& task) {
        if (contains(task.title()) || contains(task.detail()))
            return true;
        if (const std::optional<QString> link = task.sourceLink(); link && contains(*link))
            return true;
        if (const Project* project = task.project(); project && contains(project->name()))
            return true;
        // Each tag's name is a piece of the text, and folding keeps to the pieces between
        // commas, so a text without the needle has no tag with it.
        const QString tagsText = task.tagsText();
        if (!contains(tagsText))
            return false;
        const QStringList names = tags(tagsText);
        return std::any_of(names.cbegin(), names.cend(), contains);
    });
}

QList<IssueTask*> applyChips(const QList<TaskFilterChip>& chips, const QList<IssueTask*>& tasks,
                             const TaskCalendar& calendar, const QDateTime& now)
{
    if (chips.isEmpty())
        return tasks;
    std::map<TaskFilterParameter, QList<TaskFilterChip>> groups;
    for (const TaskFilterChip& chip : chips)
        groups[chip.parameter].append(chip);
    return kept(tasks, [&](const IssueTask& task) {
        return std::all_of(groups.cbegin(), groups.cend(), [&](const auto& group) {
            return std::any_of(
                group.second.cbegin(), group.second.cend(),
                [&](const TaskFilterChip& chip) { return chip.matches(task, calendar, now); });
        });
    });
}

QList<IssueTask*> todayTodoQueue(const QList<IssueTask*>& tasks, const TaskCalendar& calendar,
                                 const QDateTime& now)
{
    const QList<IssueTask*> today =
        filteredTasks(tasks, TaskFilter(TaskFilter::Kind::today), QString(), calendar, now);
    QList<IssueTask*> queue = kept(today, [](const IssueTask& task) {
        return task.executionStatus() == ExecutionStatus::todo;
    });
    std::stable_sort(queue.begin(), queue.end(), [](const IssueTask* a, const IssueTask* b) {
        if (a->boardOrder() != b->boardOrder())
            return a->boardOrder() < b->boardOrder();
        return a->createdAt() > b->createdAt();
    });
    return queue;
}

TaskScheduleRoute scheduleRoute(const IssueTask& task, const TaskCalendar& calendar,
                                const QDateTime& now)
{
    return task.isCompleted() ? TaskScheduleRoute::completed
                              : scheduleRoute(task, calendar.dayContaining(now));
}

// As the task's schedule reads (TaskSchedule): a valid start first, else the day key, compared
// as text with the day's without being parsed, for a pass over many tasks.
bool isScheduledOn(const IssueTask& task, const TaskCalendar::Day& day)
{
    if (const std::optional<QDateTime> start = task.scheduledAt(); start && start->isValid())
        return day.contains(*start);
    return task.scheduledDayKey() == day.key;
}

TaskScheduleRoute scheduleRoute(const IssueTask& task, const TaskCalendar::Day& today)
{
    if (task.isCompleted())
        return TaskScheduleRoute::completed;
    if (isScheduledOn(task, today))
        return TaskScheduleRoute::today;
    return TaskScheduleRoute::upcoming;
}

QList<IssueTask*> taskItems(const QList<IssueTask*>& tasks)
{
    return kept(tasks, [](const IssueTask& task) { return !isCalendarEventRepresentation(task); });
}

bool isCalendarEventRepresentation(const IssueTask& task)
{
    const std::optional<QString> link = task.sourceLink();
    const QStringView trimmedLink = link ? QStringView(*link).trimmed() : QStringView();
    if (trimmedLink.isEmpty())
        return false;
    if (trimmedLink.startsWith(calendarLinkPrefix))
        return true;
    const QString detail = task.detail();
    const QStringView trimmedDetail = QStringView(detail).trimmed();
    return trimmedDetail.startsWith(agendaMeetingPrefix) || trimmedDetail.startsWith(meetingPrefix);
}

QString normalizedTag(const QString& text)
{
    QString name = text.trimmed();
    while (name.startsWith(u'#'))
        name = name.mid(1).trimmed();
    return name;
}

QStringList tags(const QString& tagsText)
{
    QStringList names;
    // A text holds a few tags, so a search through the list beats hashing each name.
    QStringList folded;
    for (const QString& entry : tagsText.split(u',', Qt::SkipEmptyParts)) {
        const QString name = normalizedTag(entry);
        if (name.isEmpty())
            continue;
        // Case folding is what the case-insensitive comparison compares.
        QString key = name.toCaseFolded();
        if (folded.contains(key))
            continue;
        folded.append(std::move(key));
        names.append(name);
    }
    return names;
}

bool hasTag(const IssueTask& task, const QString& name)
{
    const QString wanted = normalizedTag(name);
    const QString tagsText = task.tagsText();
    // A tag equal to the name but for letter case is a piece of the text that is too.
    if (!tagsText.contains(wanted, Qt::CaseInsensitive))
        return false;
    const QStringList names = tags(tagsText);
    return std::any_of(names.cbegin(), names.cend(), [&](const QString& tag) {
        return tag.compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

QStringList allTags(const QList<IssueTask*>& tasks)
{
    QStringList names;
    QSet<QString> folded;
    // Many tasks share one tag text; a text seen before adds no name.
    QSet<QString> texts;
    for (const IssueTask* task : tasks) {
        const QString text = task->tagsText();
        if (text.isEmpty() || texts.contains(text))
            continue;
        texts.insert(text);
        for (const QString& name : tags(text)) {
            if (folded.contains(name.toCaseFolded()))
                continue;
            folded.insert(name.toCaseFolded());
            names.append(name);
        }
    }
    const QCollator collator = Platform::AppLocale::collator();
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

namespace {

// The decimal digits of `n`, then `unit`: what QString::number() and a join give, without the
// locale's number formatting (the rules write one duration per attributed segment).
void appendCount(QString& text, qint64 n, QLatin1StringView unit)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text += QLatin1StringView(digits, end - digits);
    text += unit;
}

} // namespace

QString formatDuration(qint64 seconds)
{
    QString text;
    text.reserve(16);
    appendDuration(text, seconds);
    return text;
}

void appendDuration(QString& text, qint64 seconds)
{
    const qint64 s = std::max<qint64>(seconds, 0);
    if (s >= 3600) {
        appendCount(text, s / 3600, QLatin1StringView("h "));
        appendCount(text, s % 3600 / 60, QLatin1StringView("m"));
    } else if (s >= 60) {
        appendCount(text, s / 60, QLatin1StringView("m "));
        appendCount(text, s % 60, QLatin1StringView("s"));
    } else {
        appendCount(text, s, QLatin1StringView("s"));
    }
}

} // namespace TaskLogic
