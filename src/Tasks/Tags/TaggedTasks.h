// Which tasks a tag's screens count: the task items (not the mirrors of calendar events) one of
// whose tags is the given name, letter case ignored and accents counted. The name is compared
// as given, so a name that begins with "#" matches no task. Completion is the task's own
// (IssueTask::isCompleted).
#pragma once

#include <QList>
#include <QString>

class IssueTask;

namespace TaggedTasks {

bool carries(const IssueTask& task, const QString& tagName);
// In the order given.
QList<IssueTask*> of(const QString& tagName, const QList<IssueTask*>& tasks);
// Open tasks first, then completed ones; newest first within each, ties in the order given.
QList<IssueTask*> inListOrder(QList<IssueTask*> tasks);

} // namespace TaggedTasks
