// Builds a model's EntityDescription from its fields and slots. Included only by the .cpp
// files that describe a model, so the column templates stay out of every other file.
#pragma once

#include "Platform/Store/ColumnTraits.h"
#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/PersistentModel.h"

#include <concepts>
#include <type_traits>
#include <utility>

namespace Store {

// Whether F is the `Fields` struct of the record type T. A concept, so that a record without one
// is only asked for it when a field is declared.
template <class F, class T>
concept RecordFieldsOf = std::same_as<F, typename T::Fields>;

template <class T> class EntityBuilder {
public:
    explicit EntityBuilder(const char* name)
    {
        m_entity.name = QString::fromLatin1(name);
        m_entity.make = [] { return std::make_unique<T>(); };
        if constexpr (std::is_constructible_v<T, RowDecoding>)
            m_entity.makeForRow = [] { return std::make_unique<T>(RowDecoding{}); };
        else
            m_entity.makeForRow = m_entity.make;
    }

    // A stored value kept in the record's `Fields` member `m_f`; T befriends the builder.
    template <class V, class F>
    requires RecordFieldsOf<F, T> EntityBuilder& field(const char* name, V F::*member,
                                                       bool perRecordDefault = false)
    {
        return attributeAt(
            name, [member](T& m) -> V& { return m.m_f.*member; }, perRecordDefault);
    }

    // A stored value kept in a member of its own.
    template <class V>
    EntityBuilder& attribute(const char* name, V T::*member, bool perRecordDefault = false)
    {
        return attributeAt(
            name, [member](T& m) -> V& { return m.*member; }, perRecordDefault);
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

    // An index on an attribute declared before, for queries that select by its value; with
    // `thenBy`, the rows of one value in that attribute's order, for queries that also sort
    // by it and stop at a limit.
    EntityBuilder& index(const char* attributeName, const char* thenBy = nullptr)
    {
        QStringList columns{QString::fromLatin1(attributeName)};
        if (thenBy)
            columns << QString::fromLatin1(thenBy);
        m_entity.indexes << columns;
        return *this;
    }

    EntityDescription build() { return std::move(m_entity); }

private:
    // An attribute reached through `access(T&) -> V&`.
    template <class Access>
    EntityBuilder& attributeAt(const char* name, Access access, bool perRecordDefault)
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
        if constexpr (HasOrderKey<Traits, V>)
            a.orderKey = [access](const PersistentModel& m) {
                return Traits::orderKey(access(const_cast<T&>(static_cast<const T&>(m))));
            };
        a.address = [access](const PersistentModel& m) -> const void* {
            return &access(const_cast<T&>(static_cast<const T&>(m)));
        };
        m_entity.attributes.push_back(std::move(a));
        return *this;
    }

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
