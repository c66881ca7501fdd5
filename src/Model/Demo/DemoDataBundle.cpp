/*
 * Picks the sample's leading task and moves the records into a store context. insertInto empties
 * the nine lists one after another through insertDemoRecords and collects the inserted pointers,
 * after which the bundle holds no records.
 */
#include "Model/Demo/DemoDataBundle.h"

#include "Model/Common/RawValueEnum.h"
#include "Platform/Store/ModelContext.h"

IssueTask* DemoDataBundle::primaryTask() const
{
    const QString today = rawValue(TaskStatus::today);
    for (const auto& task : tasks) {
        if (task->statusRawValue() == today)
            return task.get();
    }
    return tasks.empty() ? nullptr : tasks.front().get();
}

namespace {

template <class T>
void insertDemoRecords(std::vector<std::unique_ptr<T>>& records, Store::ModelContext& context,
                       QList<Store::PersistentModel*>& inserted)
{
    for (auto& record : records)
        inserted.push_back(context.insert(std::move(record)));
    // Drops the moved-from null pointers; otherwise primaryTask would dereference one after an
    // insertion.
    records.clear();
}

} // namespace

QList<Store::PersistentModel*> DemoDataBundle::insertInto(Store::ModelContext& context) &&
{
    QList<Store::PersistentModel*> inserted;
    // Referenced records go first: a task points to its project, a rule action to a task, a
    // correction to a segment.
    insertDemoRecords(projects, context, inserted);
    insertDemoRecords(tasks, context, inserted);
    insertDemoRecords(checklistItems, context, inserted);
    insertDemoRecords(attributionRules, context, inserted);
    insertDemoRecords(ruleTriggers, context, inserted);
    insertDemoRecords(ruleActions, context, inserted);
    insertDemoRecords(activitySegments, context, inserted);
    insertDemoRecords(attributionCorrections, context, inserted);
    insertDemoRecords(wellnessCheckIns, context, inserted);
    return inserted;
}
