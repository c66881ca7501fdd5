/*
 * Resolves the links between model descriptions by name and checks that they are consistent. The
 * constructor indexes the models by name, then looks up the inverse of each relationship once, so
 * later lookups cost one hash access. The schema keeps pointers into the descriptions it is given,
 * so these must outlive it and stay in place. Construction reports no problem: a name that does
 * not resolve becomes a null inverse, and validationError() has to be called to learn of it.
 */
#include "Platform/Store/Schema.h"

#include "Platform/Core/AsciiCharacters.h"

#include <algorithm>

namespace Store {

Schema::Schema(QList<const EntityDescription*> entities, QString version)
    : m_entities(std::move(entities)), m_version(std::move(version))
{
    // Completed before any inverse is resolved, since a relationship may target a model later in
    // the list. Of two models with the same name, the later one is found.
    for (const auto* e : m_entities)
        m_byName.insert(e->name, e);
    for (const auto* e : m_entities) {
        for (const auto& r : e->relationships)
            m_inverses.insert(&r, inverseNamed(r));
    }
}

const RelationshipDescription* Schema::inverseOf(const RelationshipDescription& relationship) const
{
    // Keyed by address, not by name: a copy of a relationship misses here and is resolved by name
    // instead. A stored null is a hit and is returned as it is.
    const auto found = m_inverses.constFind(&relationship);
    return found != m_inverses.cend() ? found.value() : inverseNamed(relationship);
}

const RelationshipDescription*
Schema::inverseNamed(const RelationshipDescription& relationship) const
{
    if (relationship.inverseName.isEmpty())
        return nullptr;
    const auto* target = entity(relationship.targetName);
    if (!target)
        return nullptr;
    const int index = target->relationshipIndex(relationship.inverseName);
    return index < 0 ? nullptr : &target->relationships[size_t(index)];
}

QString Schema::validationError() const
{
    // Told by hand: a regular expression here would be compiled to machine code at every start.
    const auto isIdentifier = [](QStringView name) {
        // The empty check comes first because front() and begin() + 1 need at least one character.
        // "item2" passes, "2item" does not.
        return !name.isEmpty() && Platform::isAsciiLetter(name.front()) &&
               std::all_of(name.begin() + 1, name.end(), Platform::isAsciiLetterOrDigit);
    };
    for (const auto* e : m_entities) {
        if (!isIdentifier(e->name))
            return QStringLiteral("model name %1 is not an identifier").arg(e->name);
        for (const auto& a : e->attributes) {
            if (!isIdentifier(a.name))
                return QStringLiteral("%1.%2 is not an identifier").arg(e->name, a.name);
        }
        for (const QStringList& index : e->indexes) {
            for (const QString& name : index) {
                if (e->attributeIndex(name) < 0)
                    return QStringLiteral("%1 indexes %2, which is not one of its attributes")
                        .arg(e->name, name);
            }
        }
        for (const auto& r : e->relationships) {
            const QString where = e->name + QLatin1Char('.') + r.name;
            if (!isIdentifier(r.name))
                return QStringLiteral("%1 is not an identifier").arg(where);
            if (!entity(r.targetName))
                return QStringLiteral("%1 names %2, which is not in the schema")
                    .arg(where, r.targetName);
            if (r.inverseName.isEmpty()) {
                if (r.toMany)
                    return QStringLiteral("%1 is a to-many relationship without inverse")
                        .arg(where);
                // A to-one relationship may stand alone, so there is no pair to compare.
                continue;
            }
            const auto* inverse = inverseOf(r);
            // The two sides must point at each other, and exactly one must be to-many: Book.author
            // (to-one) pairs with Author.books (to-many), while one-to-one and many-to-many pairs
            // are rejected. The target is known to exist by now, so null means it has no
            // relationship of that name.
            if (!inverse || inverse->targetName != e->name || inverse->inverseName != r.name ||
                inverse->toMany == r.toMany)
                return QStringLiteral("%1 and its inverse %2 do not match")
                    .arg(where, r.inverseName);
        }
    }
    return {};
}

} // namespace Store
