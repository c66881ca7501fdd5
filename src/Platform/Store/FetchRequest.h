// A FetchDescriptor<T> without its type, as the context evaluates it.
#pragma once

#include "Platform/Store/FetchDescriptor.h"

#include <functional>

namespace Store {

class PersistentModel;

struct FetchRequest {
    QList<Condition> conditions;
    std::function<bool(const PersistentModel&)> predicate;
    QList<SortDescriptor> sortBy;
    std::function<bool(const PersistentModel&, const PersistentModel&)> lessThan;
    int fetchLimit = -1;

    // The records are T's, so the typed functions see them as T.
    template <class T> static FetchRequest from(const FetchDescriptor<T>& d)
    {
        FetchRequest r{d.conditions, {}, d.sortBy, {}, d.fetchLimit};
        if (d.predicate)
            r.predicate = [p = d.predicate](const PersistentModel& m) {
                return p(static_cast<const T&>(m));
            };
        if (d.lessThan)
            r.lessThan = [l = d.lessThan](const PersistentModel& a, const PersistentModel& b) {
                return l(static_cast<const T&>(a), static_cast<const T&>(b));
            };
        return r;
    }
};

} // namespace Store
