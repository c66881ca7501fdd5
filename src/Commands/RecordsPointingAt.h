// The records whose to-one `relationship` points at one record (null: at none), answered by
// the store from the reference column instead of a scan of the whole table. A failed read is
// reported.
#pragma once

#include "Platform/Store/ModelContext.h"

namespace IssueCommands {

template <class T>
Platform::Result<QList<T*>, Store::StoreError>
recordsPointingAt(Store::ModelContext& modelContext, const QString& relationship,
                  const Store::PersistentModel* target)
{
    Store::FetchDescriptor<T> descriptor;
    descriptor.conditions << Store::Condition::relatedTo(relationship, target);
    return modelContext.tryFetch<T>(descriptor);
}

} // namespace IssueCommands
