// Records made in memory, outside any store, for the tests of the rules that read them; they
// live until the test ends. Relationships keep both sides in step in memory too.
#pragma once

#include "Model/Tasks/IssueTask.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"

#include <memory>
#include <vector>

namespace TestSupport {

class InMemoryRecords {
public:
    template <class T> T* make(const typename T::Fields& fields)
    {
        auto owned = std::make_unique<T>(fields);
        T* record = owned.get();
        m_records.push_back(std::move(owned));
        return record;
    }

    Project* project(const QString& name, Project* parent = nullptr, qint64 sortOrder = 0)
    {
        Project::Fields fields;
        fields.stableID = newStableID();
        fields.name = name;
        fields.parent = parent;
        fields.sortOrder = sortOrder;
        return make<Project>(fields);
    }

    IssueTask* task(const QString& title, Project* project = nullptr)
    {
        IssueTask::Fields fields;
        fields.title = title;
        fields.project = project;
        return make<IssueTask>(fields);
    }

private:
    std::vector<std::unique_ptr<Store::PersistentModel>> m_records;
};

} // namespace TestSupport
