/*
 * Judges records in memory against a fetch's conditions and puts them in its order. `make` turns
 * the sort keys into attribute indexes once, so the ordering code indexes the attributes without
 * checks, while condition keys are looked up at every evaluation. Conditions, `precedes` and
 * `sort` share one rule for comparing values. `precedes` and `sort` each spell out the order, so a
 * change to one must be made in the other: a live query places saved records with `precedes`.
 */
#include "Platform/Store/FetchCriteria.h"

#include "Platform/Core/Result.h"
#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <algorithm>
#include <optional>
#include <vector>

namespace Store {

namespace {

// Both variants must hold exactly a T, since the cast is unchecked. Values where neither is less,
// such as a NaN beside a number, give 0.
template <class T> int threeWay(const QVariant& a, const QVariant& b)
{
    const T& x = *static_cast<const T*>(a.constData());
    const T& y = *static_cast<const T*>(b.constData());
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Returns -1, 0 or 1. With `a` none and `b` 5 the null line gives 0 - 1 = -1; two nones give 0.
int compareValues(const QVariant& a, const QVariant& b)
{
    // None sorts before every value.
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    // The stored types directly, in QVariant::compare's order, without its dispatch: sorts
    // compare each pair of records many times.
    if (a.typeId() == b.typeId()) {
        switch (a.typeId()) {
        case QMetaType::LongLong:
            return threeWay<qint64>(a, b);
        case QMetaType::Int:
            return threeWay<int>(a, b);
        case QMetaType::Bool:
            return threeWay<bool>(a, b);
        case QMetaType::Double:
            return threeWay<double>(a, b);
        case QMetaType::QString:
            return threeWay<QString>(a, b);
        case QMetaType::QDateTime:
            return threeWay<QDateTime>(a, b);
        default:
            break;
        }
    }
    // Mixed types and the types not listed above come here; a pair that QVariant cannot order ends
    // as 0, a tie.
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    return 0;
}

bool satisfies(const QVariant& actual, Condition::Op op, const QVariant& expected)
{
    // Equality with a null value asks whether the record has one: for `notEqual` and an actual 5,
    // false == false holds.
    if (expected.isNull() && (op == Condition::Op::equal || op == Condition::Op::notEqual))
        return actual.isNull() == (op == Condition::Op::equal);
    // Must stay ahead of the comparison, which puts none before 5 and would let `less` 5 accept a
    // record without a value. `notEqual` 5 rejects such a record too.
    if (actual.isNull())
        return false; // as in SQL, none compares with nothing
    const int order = compareValues(actual, expected);
    switch (op) {
    case Condition::Op::equal:
        return order == 0;
    case Condition::Op::notEqual:
        return order != 0;
    case Condition::Op::less:
        return order < 0;
    case Condition::Op::lessOrEqual:
        return order <= 0;
    case Condition::Op::greater:
        return order > 0;
    case Condition::Op::greaterOrEqual:
        return order >= 0;
    }
    return false;
}

} // namespace

Result<FetchCriteria, StoreError> FetchCriteria::make(const EntityDescription& entity,
                                                      FetchRequest request)
{
    QList<std::pair<int, bool>> keys;
    for (const auto& sort : request.sortBy) {
        const int index = entity.attributeIndex(sort.key);
        // Stopping here keeps every index in `m_keys` valid, which `precedes` and `sort` rely on.
        if (index < 0)
            return failure(StoreError{
                QStringLiteral("The %1 records could not be sorted: %1 has no stored property %2")
                    .arg(entity.name, sort.key)});
        keys.push_back({index, sort.ascending});
    }
    return FetchCriteria(entity, std::move(request), std::move(keys));
}

// Keeps a pointer to `entity`, which must outlive this object and its copies.
FetchCriteria::FetchCriteria(const EntityDescription& entity, FetchRequest request,
                             QList<std::pair<int, bool>> keys)
    : m_entity(&entity), m_request(std::move(request)), m_keys(std::move(keys))
{
}

bool FetchCriteria::meetsConditions(const PersistentModel& object) const
{
    return meetsAll(m_request.conditions, object);
}

bool FetchCriteria::meetsAll(const QList<Condition>& conditions,
                             const PersistentModel& object) const
{
    // An empty list of conditions holds for every record.
    return std::all_of(conditions.cbegin(), conditions.cend(),
                       [&](const Condition& c) { return meets(c, object); });
}

bool FetchCriteria::meets(const Condition& c, const PersistentModel& object) const
{
    // Tested first because such a condition leaves its key empty. Groups {{a, b}, {c}} hold when a
    // and b both do, or c does; an empty group holds for every record. The recursion lets groups
    // nest.
    if (c.isAnyOf)
        return std::any_of(c.groups.cbegin(), c.groups.cend(), [&](const auto& group) {
            return std::all_of(group.cbegin(), group.cend(),
                               [&](const Condition& one) { return meets(one, object); });
        });
    if (c.comparesRelationship) {
        const int index = m_entity->relationshipIndex(c.key);
        if (index < 0)
            return false;
        // `toOneSlot` is given a mutable record, but the slot is only read here.
        auto& mutableObject = const_cast<PersistentModel&>(object);
        const ToOneSlot* slot = m_entity->relationships[size_t(index)].toOneSlot(mutableObject);
        // Compares the records' addresses, not their values. `op` plays no part, and `relatedTo`
        // sets only `equal`.
        return object.resolveToOne(*slot) == c.object;
    }
    const int index = m_entity->attributeIndex(c.key);
    // An unknown attribute fails the condition whatever its operator, `notEqual` included.
    return index >= 0 &&
           satisfies(m_entity->attributes[size_t(index)].value(object), c.op, c.value);
}

bool FetchCriteria::admits(const PersistentModel& object) const
{
    // The predicate runs only on records that already meet the conditions.
    return meetsConditions(object) && (!m_request.predicate || m_request.predicate(object));
}

bool FetchCriteria::precedes(const PersistentModel& a, const PersistentModel& b) const
{
    for (const auto& [index, ascending] : m_keys) {
        const auto& attribute = m_entity->attributes[size_t(index)];
        const int order = compareValues(attribute.value(a), attribute.value(b));
        // The first key that differs decides. Descending reverses the place of none as well, so
        // those records then come last.
        if (order != 0)
            return ascending ? order < 0 : order > 0;
    }
    if (m_request.lessThan) {
        // Asked both ways, because a single false does not tell "after" from "tied"; only a tie
        // goes on to the row id.
        if (m_request.lessThan(a, b))
            return true;
        if (m_request.lessThan(b, a))
            return false;
    }
    return a.rowId() < b.rowId();
}

namespace {

// A record's value for one sort key, read once. Stored integers, booleans and valid dates (by
// their instants) are compared as integers, which orders them as their own comparisons do; an
// attribute with an order key gives that integer without a QVariant.
struct SortValue {
    // Stays empty when an order key gave the integer.
    QVariant value;
    bool isNull = false;
    bool isInteger = false;
    // Stays 0 for order keys, so two such values pass the type test in `compareSortValues`.
    int typeId = 0;
    qint64 integer = 0;

    // An empty key means none; the 0 stored for it is never compared.
    explicit SortValue(std::optional<qint64> key)
        : isNull(!key), isInteger(true), integer(key.value_or(0))
    {
    }

    // `value` is declared before the members that read it, and so is initialised first; keep that
    // order.
    explicit SortValue(QVariant read)
        : value(std::move(read)), isNull(value.isNull()), typeId(value.typeId())
    {
        if (isNull)
            return;
        switch (typeId) {
        case QMetaType::LongLong:
            isInteger = true;
            integer = *static_cast<const qint64*>(value.constData());
            break;
        case QMetaType::Int:
            isInteger = true;
            integer = *static_cast<const int*>(value.constData());
            break;
        case QMetaType::Bool:
            isInteger = true;
            integer = *static_cast<const bool*>(value.constData());
            break;
        case QMetaType::QDateTime: {
            const auto* date = static_cast<const QDateTime*>(value.constData());
            // An invalid date that is not null is left to `compareValues`.
            isInteger = date->isValid();
            integer = isInteger ? date->toMSecsSinceEpoch() : 0;
            break;
        }
        default:
            break;
        }
    }
};

int compareSortValues(const SortValue& a, const SortValue& b)
{
    // None sorts before every value, as in compareValues.
    if (a.isNull || b.isNull)
        return int(!a.isNull) - int(!b.isNull);
    // The type test keeps a date's milliseconds from being compared with a plain number.
    if (a.isInteger && b.isInteger && a.typeId == b.typeId)
        return a.integer < b.integer ? -1 : (b.integer < a.integer ? 1 : 0);
    return compareValues(a.value, b.value);
}

} // namespace

bool FetchCriteria::sortsByOrderKeysAlone() const
{
    // With no sort keys this is true as well: the row id alone then orders the records.
    return !m_request.lessThan &&
           std::all_of(m_keys.cbegin(), m_keys.cend(), [this](const std::pair<int, bool>& key) {
               return bool(m_entity->attributes[size_t(key.first)].orderKey);
           });
}

void FetchCriteria::sort(QList<PersistentModel*>& objects) const
{
    const size_t keyCount = size_t(m_keys.size());
    // One flat array, `keyCount` values per record: with 2 keys, key 1 of record 3 is at 3 * 2 + 1
    // = 7.
    std::vector<SortValue> values;
    values.reserve(size_t(objects.size()) * keyCount);
    for (PersistentModel* object : objects) {
        for (const auto& [index, ascending] : m_keys) {
            const AttributeDescription& attribute = m_entity->attributes[size_t(index)];
            // Chosen by attribute, not by record, so both sides of a comparison were built the
            // same way.
            if (attribute.orderKey)
                values.emplace_back(attribute.orderKey(*object));
            else
                values.emplace_back(attribute.value(*object));
        }
    }
    // The row id beside the values, so that a comparison of full ties touches no record.
    struct Keyed {
        // Points into `values`, which must not grow once these are made.
        const SortValue* values; // one per sort key
        qint64 rowId;
        PersistentModel* object;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(objects.size()));
    for (qsizetype i = 0; i < objects.size(); ++i)
        keyed.push_back({values.data() + size_t(i) * keyCount, objects[i]->rowId(), objects[i]});
    // The order of `precedes`, on the values read above.
    std::sort(keyed.begin(), keyed.end(), [this, keyCount](const Keyed& a, const Keyed& b) {
        for (size_t k = 0; k < keyCount; ++k) {
            const int order = compareSortValues(a.values[k], b.values[k]);
            if (order != 0)
                return m_keys[qsizetype(k)].second ? order < 0 : order > 0;
        }
        if (m_request.lessThan) {
            if (m_request.lessThan(*a.object, *b.object))
                return true;
            if (m_request.lessThan(*b.object, *a.object))
                return false;
        }
        return a.rowId < b.rowId;
    });
    // The list is overwritten only now, as `keyed` was filled from it.
    for (size_t i = 0; i < keyed.size(); ++i)
        objects[qsizetype(i)] = keyed[i].object;
}

} // namespace Store
