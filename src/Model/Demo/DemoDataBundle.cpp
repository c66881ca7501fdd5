#include "Model/Demo/DemoDataBundle.h"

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
void insertEach(std::vector<std::unique_ptr<T>>& records, Store::ModelContext& context,
                QList<Store::PersistentModel*>& inserted)
{
    for (auto& record : records)
        inserted.push_back(context.insert(std::move(record)));
    records.clear();
}

} // namespace

QList<Store::PersistentModel*> DemoDataBundle::insertInto(Store::ModelContext& context) &&
{
    QList<Store::PersistentModel*> inserted;
    insertEach(projects, context, inserted);
    insertEach(tasks, context, inserted);
    insertEach(checklistItems, context, inserted);
    insertEach(attributionRules, context, inserted);
    insertEach(ruleTriggers, context, inserted);
    insertEach(ruleActions, context, inserted);
    insertEach(activitySegments, context, inserted);
    insertEach(attributionCorrections, context, inserted);
    insertEach(wellnessCheckIns, context, inserted);
    return inserted;
}
