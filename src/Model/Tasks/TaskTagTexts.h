// The tag text of every task that has one, by row, kept to tell whether the rows a save wrote
// changed any: a window then gathers the tag names of every task again only when they may
// differ, not on each save.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class IssueTask;
namespace Store {
struct ModelChanges;
}

class TaskTagTexts {
public:
    void readAll(const QList<IssueTask*>& tasks);
    // Follows the rows of `changes` (the tasks a save or a rollback wrote), each as `taskOfRow`
    // now gives it (none when gone), and answers whether a tag text came, went or changed.
    bool follow(const Store::ModelChanges& changes,
                const std::function<const IssueTask*(qint64)>& taskOfRow);

private:
    QHash<qint64, QString> m_texts; // none for a task without tags
};
