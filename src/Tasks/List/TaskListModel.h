// The rows of a task list as an item model: one row per task, in the order the host gives.
// Each row yields its task, what the row shows (TaskRowContent, worked out when asked, so only
// the rows on screen cost anything) and what it announces.
//
// A new task list is signalled as its difference from the rows shown, by task identity: rows
// removed, moved and inserted (a search that narrows the list removes rows). The model resets
// only when that is not worth it (Platform::ListDifference): fewer than half of the new rows
// keep their place among the old ones (a first fill, another list altogether), or more than a
// thousand steps (rows scattered through a long list). A task that stays the same object
// cannot show by itself that its fields changed: the host names the saved tasks
// (`tasksChanged`, from Store::SavedChanges) and their rows repaint.
#pragma once

#include "Model/Tasks/TaskCardAppearance.h"
#include "Platform/Core/RowListModel.h"
#include "Tasks/List/TaskRowContent.h"

#include <QHash>
#include <QSet>

namespace Platform {
class Clock;
}

class IssueTask;

class TaskListModel : public Platform::RowListModel<IssueTask*> {
    Q_OBJECT
public:
    enum Role {
        TaskRole = Qt::UserRole + 1, // IssueTask*
        StableIDRole,
        SelectedRole,
    };

    // `clock` is what the deadline chips read.
    explicit TaskListModel(const Platform::Clock& clock, QObject* parent = nullptr);

    const QList<IssueTask*>& tasks() const { return rows(); }
    void setTasks(const QList<IssueTask*>& tasks);
    // The tasks with these row ids had their fields saved: their rows, if shown, repaint.
    void tasksChanged(const QSet<qint64>& rowIds);
    IssueTask* taskAt(int row) const;
    QModelIndex indexOf(const IssueTask* task) const;

    // The task of the running manual timer, or null.
    void setTimerTask(const IssueTask* task);
    const IssueTask* timerTask() const { return m_timerTask; }
    const TaskCardAppearance& appearance() const { return m_appearance; }
    void setAppearance(const TaskCardAppearance& appearance);
    void setTagColorNames(const QHash<QString, QString>& names);
    const QHash<QString, QString>& tagColorNames() const { return m_tagColorNames; }
    // Rows of completed tasks may show their completion time.
    void setShowsCompletionDate(bool shows);
    void setSelectedTask(const IssueTask* task);
    const IssueTask* selectedTask() const { return m_selected; }

    TaskRowContent rowContent(int row) const;
    // "A fazer. Média. Item 3 de 5": status, priority and place in the list.
    QString accessibilityValue(int row) const;
    // The named action of a row: reopening a completed task, completing any other.
    static QString toggleActionName(const IssueTask& task);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    void rowsChangedForAll();

    const IssueTask* m_timerTask = nullptr;
    const IssueTask* m_selected = nullptr;
    TaskCardAppearance m_appearance;
    QHash<QString, QString> m_tagColorNames;
    bool m_showsCompletionDate = false;
    const Platform::Clock& m_clock;
};
