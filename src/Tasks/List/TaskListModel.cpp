/*
 * Serves task pointers as list rows and turns each change of display state into repaint signals.
 * The rows live in the base class, and the setters keep the context every row shares: timer task,
 * card appearance, tag colours, completion-date flag and selection. A view reads plain roles
 * through `data`, while the card's full content is built afresh by `rowContent` from the task and
 * that shared context. Row lookups go through `taskAt`, so a row outside the list yields empty
 * results.
 */
#include "Tasks/List/TaskListModel.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "Tasks/List/TaskRowContent.h"

TaskListModel::TaskListModel(const Platform::Clock& clock, QObject* parent)
    : RowListModel(parent), m_clock(clock)
{
}

void TaskListModel::setTasks(const QList<IssueTask*>& tasks)
{
    setRows(tasks);
}

void TaskListModel::tasksChanged(const QSet<qint64>& rowIds)
{
    // An empty set returns before the rows are scanned for matching ids.
    if (!rowIds.isEmpty())
        notifyChanged([&](IssueTask* const& task) { return rowIds.contains(task->rowId()); });
}

IssueTask* TaskListModel::taskAt(int row) const
{
    // An invalid model index has row -1, so this check also covers callers that pass one on.
    return row >= 0 && row < rows().size() ? rows().at(row) : nullptr;
}

QModelIndex TaskListModel::indexOf(const IssueTask* task) const
{
    const qsizetype row = rows().indexOf(task);
    return row < 0 ? QModelIndex() : index(int(row));
}

void TaskListModel::rowsChangedForAll()
{
    // With no rows the last index would be row -1, which is no valid range to announce.
    if (!rows().isEmpty())
        emit dataChanged(index(0), index(int(rows().size()) - 1));
}

void TaskListModel::setTimerTask(const IssueTask* task)
{
    // The exchange stores the new value and compares the old one, so setting the same value again
    // repaints nothing.
    if (std::exchange(m_timerTask, task) != task)
        rowsChangedForAll();
}

void TaskListModel::setAppearance(const TaskCardAppearance& appearance)
{
    if (std::exchange(m_appearance, appearance) != appearance)
        rowsChangedForAll();
}

void TaskListModel::setTagColorNames(const QHash<QString, QString>& names)
{
    if (std::exchange(m_tagColorNames, names) != names)
        rowsChangedForAll();
}

void TaskListModel::setShowsCompletionDate(bool shows)
{
    if (std::exchange(m_showsCompletionDate, shows) != shows)
        rowsChangedForAll();
}

void TaskListModel::setSelectedTask(const IssueTask* task)
{
    const IssueTask* previous = std::exchange(m_selected, task);
    if (previous == task)
        return;
    // Only the row losing the selection and the one gaining it are announced, and only for the
    // selected role. A task that is null or not in the list has no index and is skipped.
    for (const IssueTask* changed : {previous, task}) {
        if (const QModelIndex at = indexOf(changed); at.isValid())
            emit dataChanged(at, at, {SelectedRole});
    }
}

TaskRowContent TaskListModel::rowContent(int row) const
{
    const IssueTask* task = taskAt(row);
    if (!task)
        return {};
    TaskRowContent::Inputs inputs;
    inputs.checklistItems = task->checklistItems();
    inputs.isTimerActive = m_timerTask == task;
    inputs.appearance = m_appearance;
    inputs.tagColorNames = m_tagColorNames;
    inputs.now = m_clock.now().toLocalTime();
    inputs.showsCompletionDate = m_showsCompletionDate;
    return TaskRowContent::make(*task, inputs);
}

QString TaskListModel::accessibilityValue(int row) const
{
    const IssueTask* task = taskAt(row);
    if (!task)
        return {};
    const std::optional<QString> late = TaskRowContent::lateDayText(*task, m_clock.now());
    // The late text appears only when there is one; the place counts from one, so row 2 of 5 reads
    // "Item 3 de 5".
    return title(task->executionStatus()) + QStringLiteral(". ") + title(task->priority()) +
           (late ? QStringLiteral(". ") + *late : QString()) + QStringLiteral(". Item ") +
           QString::number(row + 1) + QStringLiteral(" de ") + QString::number(rows().size());
}

QString TaskListModel::toggleActionName(const IssueTask& task)
{
    return task.isCompleted() ? QStringLiteral("Reabrir tarefa")
                              : QStringLiteral("Concluir tarefa");
}

QVariant TaskListModel::data(const QModelIndex& index, int role) const
{
    IssueTask* task = taskAt(index.row());
    // The list is flat: an index with a parent has no data.
    if (!task || index.parent().isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return task->title();
    case Qt::AccessibleDescriptionRole:
        return accessibilityValue(index.row());
    case TaskRole:
        return QVariant::fromValue(task);
    case StableIDRole:
        return task->stableID();
    case SelectedRole:
        return m_selected == task;
    default:
        return {};
    }
}

#include "moc_TaskListModel.cpp"
