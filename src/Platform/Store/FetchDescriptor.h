// What a fetch asks for: conditions the store can answer from the file (all of them hold; an
// `anyOf` condition holds when one of its groups does), an optional predicate over loaded
// records, sort keys and a limit.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace Store {

class PersistentModel;

struct Condition {
    enum class Op { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };

    QString key; // an attribute, or a to-one relationship compared with `object`
    Op op = Op::equal;
    QVariant value; // a null value with equal / notEqual means "is none" / "is set"
    const PersistentModel* object = nullptr;
    bool comparesRelationship = false;
    // Made by `anyOf`, which uses none of the members above.
    bool isAnyOf = false;
    std::vector<std::vector<Condition>> groups;

    static Condition is(const QString& key, const QVariant& value)
    {
        return {key, Op::equal, value};
    }
    static Condition compare(const QString& key, Op op, const QVariant& value)
    {
        return {key, op, value};
    }
    // `relationship` points at `object` (null: points nowhere).
    static Condition relatedTo(const QString& relationship, const PersistentModel* object)
    {
        return {relationship, Op::equal, {}, object, true};
    }
    // Every condition of at least one of `groups` holds; with no group, none does.
    static Condition anyOf(std::vector<std::vector<Condition>> groups)
    {
        Condition c;
        c.isAnyOf = true;
        c.groups = std::move(groups);
        return c;
    }

    friend bool operator==(const Condition&, const Condition&) = default;
};

struct SortDescriptor {
    QString key;
    bool ascending = true;

    friend bool operator==(const SortDescriptor&, const SortDescriptor&) = default;
};

template <class T> struct FetchDescriptor {
    QList<Condition> conditions;
    std::function<bool(const T&)> predicate;
    QList<SortDescriptor> sortBy;
    std::function<bool(const T&, const T&)> lessThan; // applied after sortBy, if set
    int fetchLimit = -1;
};

} // namespace Store
