// What the store knows of one persistent model type: its stored attributes, its
// relationships with their inverses and delete rules, and how to make an empty record.
// Model classes describe themselves once with `EntityBuilder`.
#pragma once

#include "Platform/Store/ColumnTraits.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Store {

class PersistentModel;

enum class DeleteRule {
    nullify, // the related records stay; their reference is cleared
    cascade, // the related records are deleted too
};

// The stored side of a to-one relationship: the related object once resolved, or the row id
// of a related record that has not been loaded yet.
struct ToOneSlot {
    mutable PersistentModel* object = nullptr;
    mutable qint64 faultRowId = 0;
};

// The derived side of a relationship: the records whose to-one points here. A record made in
// memory knows its members (empty); one loaded from the file loads them on first use.
struct ToManySlot {
    mutable bool loaded = true;
    mutable QList<PersistentModel*> members;
};

struct AttributeDescription {
    QString name;
    const char* sqlType = "";
    // True when each record gets its own default (a new UUID, the current time), so a column
    // added by a migration is filled record by record.
    bool perRecordDefault = false;
    std::function<void(const PersistentModel&, SqlStatement&, int)> bind;
    std::function<void(PersistentModel&, const SqlStatement&, int)> read;
    std::function<QVariant(const PersistentModel&)> value;
};

struct RelationshipDescription {
    QString name;
    QString targetName;
    bool toMany = false;
    QString inverseName; // empty when the other side declares nothing
    DeleteRule deleteRule = DeleteRule::nullify;
    std::function<ToOneSlot*(PersistentModel&)> toOneSlot;
    std::function<ToManySlot*(PersistentModel&)> toManySlot;
};

class EntityDescription {
public:
    QString name;
    std::function<std::unique_ptr<PersistentModel>()> make;
    std::vector<AttributeDescription> attributes;
    std::vector<RelationshipDescription> relationships;

    int attributeIndex(const QString& attributeName) const;
    int relationshipIndex(const QString& relationshipName) const;
    // The relationship whose slot lives at `slot` inside `object`.
    int relationshipIndexOfSlot(PersistentModel& object, const void* slot) const;
};

template <class T> class EntityBuilder {
public:
    explicit EntityBuilder(const char* name)
    {
        m_entity.name = QString::fromLatin1(name);
        m_entity.make = [] { return std::make_unique<T>(); };
    }

    template <class V>
    EntityBuilder& attribute(const char* name, V T::*member, bool perRecordDefault = false)
    {
        return attributeAt(name, [member](T& m) -> V& { return m.*member; }, perRecordDefault);
    }

    // An attribute reached through `access(T&) -> V&`, for fields grouped inside a member.
    template <class Access>
    EntityBuilder& attributeAt(const char* name, Access access, bool perRecordDefault = false)
    {
        using V = std::remove_reference_t<decltype(access(std::declval<T&>()))>;
        using Traits = ColumnTraits<V>;
        AttributeDescription a;
        a.name = QString::fromLatin1(name);
        a.sqlType = Traits::sqlType;
        a.perRecordDefault = perRecordDefault;
        a.bind = [access](const PersistentModel& m, SqlStatement& s, int i) {
            Traits::bind(s, i, access(const_cast<T&>(static_cast<const T&>(m))));
        };
        a.read = [access](PersistentModel& m, const SqlStatement& s, int c) {
            access(static_cast<T&>(m)) = Traits::read(s, c);
        };
        a.value = [access](const PersistentModel& m) {
            return Traits::toVariant(access(const_cast<T&>(static_cast<const T&>(m))));
        };
        m_entity.attributes.push_back(std::move(a));
        return *this;
    }

    EntityBuilder& toOne(const char* name, const char* target, ToOneSlot T::*member,
                         const char* inverse = "")
    {
        RelationshipDescription r = relationship(name, target, inverse, DeleteRule::nullify);
        r.toOneSlot = [member](PersistentModel& m) { return &(static_cast<T&>(m).*member); };
        m_entity.relationships.push_back(std::move(r));
        return *this;
    }

    EntityBuilder& toMany(const char* name, const char* target, ToManySlot T::*member,
                          const char* inverse, DeleteRule rule)
    {
        RelationshipDescription r = relationship(name, target, inverse, rule);
        r.toMany = true;
        r.toManySlot = [member](PersistentModel& m) { return &(static_cast<T&>(m).*member); };
        m_entity.relationships.push_back(std::move(r));
        return *this;
    }

    EntityDescription build() { return std::move(m_entity); }

private:
    static RelationshipDescription relationship(const char* name, const char* target,
                                                const char* inverse, DeleteRule rule)
    {
        RelationshipDescription r;
        r.name = QString::fromLatin1(name);
        r.targetName = QString::fromLatin1(target);
        r.inverseName = QString::fromLatin1(inverse);
        r.deleteRule = rule;
        return r;
    }

    EntityDescription m_entity;
};

} // namespace Store
