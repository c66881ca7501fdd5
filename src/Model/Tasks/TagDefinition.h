// A tag's palette colour and identity. Tasks carry tags only as names; a definition is
// matched to them by name, ignoring letter case, never through a stored link.
#pragma once

#include "Model/Common/StableID.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class TagDefinition final : public Store::PersistentModel {
public:
    struct Fields {
        QString stableID = newStableID();
        QString name;
        QString colorName = QStringLiteral("blue");
        QDateTime createdAt; // the insertion instant when left invalid
        QDateTime updatedAt = createdAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.createdAt, &m_f.updatedAt});
    }

    TagDefinition() : TagDefinition(Fields{}) {}
    explicit TagDefinition(Store::RowDecoding) : m_f{.stableID = QString()} {}
    explicit TagDefinition(const Fields& fields) : m_f(fields) {}
    // Stores the values unchanged: no name normalisation, no palette check.
    TagDefinition(const QString& stableID, const QString& name, const QString& colorName,
                  const QDateTime& createdAt, const QDateTime& updatedAt);

    ORV_STORED_FIELD(QString, stableID, setStableID)
    ORV_STORED_FIELD(QString, name, setName)
    ORV_STORED_FIELD(QString, colorName, setColorName)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

private:
    friend class Store::EntityBuilder<TagDefinition>;

    Fields m_f;
};
