// An ordered list of persistent model types with a version: what a container is opened with.
#pragma once

#include "Platform/Store/EntityDescription.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Store {

class Schema {
public:
    Schema(QList<const EntityDescription*> entities, QString version);

    const QList<const EntityDescription*>& entities() const { return m_entities; }
    const QString& version() const { return m_version; }
    const EntityDescription* entity(const QString& name) const { return m_byName.value(name); }

    // The inverse relationship of `relationship` in its target, or null when none is declared.
    const RelationshipDescription* inverseOf(const RelationshipDescription& relationship) const;

    // Empty when every relationship names a model of the schema and inverses match.
    QString validationError() const;

private:
    const RelationshipDescription* inverseNamed(const RelationshipDescription& relationship) const;

    QList<const EntityDescription*> m_entities;
    QString m_version;
    QHash<QString, const EntityDescription*> m_byName;
    // Each relationship of the schema's models and its inverse: a record joining a context
    // asks for every reference it holds.
    QHash<const RelationshipDescription*, const RelationshipDescription*> m_inverses;
};

} // namespace Store
