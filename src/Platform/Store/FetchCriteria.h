// A fetch request checked against its model: which records it admits and in what order they
// come, judged on the records' values in memory. The context sorts every fetch and judges its
// pending records with it, and a live query judges saved rows with it, so both always agree.
#pragma once

#include "Platform/Store/FetchRequest.h"
#include "Platform/Store/StoreError.h"

#include <utility>

namespace Store {

class EntityDescription;

class FetchCriteria {
public:
    // Fails when a sort key names no stored property of the model.
    static Result<FetchCriteria, StoreError> make(const EntityDescription& entity,
                                                  FetchRequest request);

    const FetchRequest& request() const { return m_request; }
    // Whether every sort key is an integer-like attribute and nothing else orders the records:
    // the file then orders the rows by the stored integers as `sort` does.
    bool sortsByOrderKeysAlone() const;
    // The request's conditions, as the file would answer them.
    bool meetsConditions(const PersistentModel& object) const;
    // Its conditions and its predicate; the fetch limit is not a property of one record.
    bool admits(const PersistentModel& object) const;
    // The fetch's order: the sort keys (none before any value), then `lessThan`, then the row
    // id, so that no two records tie.
    bool precedes(const PersistentModel& a, const PersistentModel& b) const;
    // Puts `objects` in that order, reading each record's sort values once rather than at every
    // comparison.
    void sort(QList<PersistentModel*>& objects) const;

private:
    bool meetsAll(const QList<Condition>& conditions, const PersistentModel& object) const;
    bool meets(const Condition& condition, const PersistentModel& object) const;

    FetchCriteria(const EntityDescription& entity, FetchRequest request,
                  QList<std::pair<int, bool>> keys);

    const EntityDescription* m_entity;
    FetchRequest m_request;
    QList<std::pair<int, bool>> m_keys; // attribute index, ascending
};

} // namespace Store
