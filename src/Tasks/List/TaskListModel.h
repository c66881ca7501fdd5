// The rows of a task list as an item model: one row per task, in the order the host gives.
// Each row yields its task, what the row shows (TaskRowContent, worked out when asked, so only
// the rows on screen cost anything) and what it announces. A new task list resets the model.
#pragma once

#include "Model/Tasks/TaskCardAppearance.h"
#include "Tasks/List/TaskRowContent.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <functional>

class IssueTask;

class TaskListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TaskRole = Qt::UserRole + 1, // IssueTask*
        StableIDRole,
        SelectedRole,
    };

    explicit TaskListModel(QObject* parent = nullptr);

    const QList<IssueTask*>& tasks() const { return m_tasks; }
    void setTasks(const QList<IssueTask*>& tasks);
    IssueTask* taskAt(int row) const;
    QModelIndex indexOf(const IssueTask* task) const;

    // The task of the running manual timer, or null.
    void setTimerTask(const IssueTask* task);
    const TaskCardAppearance& appearance() const { return m_appearance; }
    void setAppearance(const TaskCardAppearance& appearance);
    void setTagColorNames(const QHash<QString, QString>& names);
    // Rows of completed tasks may show their completion time.
    void setShowsCompletionDate(bool shows);
    void setSelectedTask(const IssueTask* task);
    const IssueTask* selectedTask() const { return m_selected; }
    // The clock the deadline chips read.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    TaskRowContent rowContent(int row) const;
    // "A fazer. Média. Item 3 de 5": status, priority and place in the list.
    QString accessibilityValue(int row) const;
    // The named action of a row: reopening a completed task, completing any other.
    static QString toggleActionName(const IssueTask& task);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void rowsChangedForAll();

    QList<IssueTask*> m_tasks;
    const IssueTask* m_timerTask = nullptr;
    const IssueTask* m_selected = nullptr;
    TaskCardAppearance m_appearance;
    QHash<QString, QString> m_tagColorNames;
    bool m_showsCompletionDate = false;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};
