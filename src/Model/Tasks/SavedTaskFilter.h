// A set of filter chips saved under a name as a quick filter; the chips are kept as the
// chip list JSON text.
#pragma once

#include "Model/Common/StableID.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class SavedTaskFilter final : public Store::PersistentModel {
public:
    struct Fields {
        QString stableID = newStableID();
        QString name;
        QString baseFilterID;
        QString searchText;
        QString chipsData;
        QDateTime createdAt; // the insertion instant when left invalid
        QDateTime updatedAt = createdAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.createdAt, &m_f.updatedAt});
    }

    SavedTaskFilter() : SavedTaskFilter(Fields{}) {}
    explicit SavedTaskFilter(Store::RowDecoding) : m_f{.stableID = QString()} {}
    explicit SavedTaskFilter(const Fields& fields) : m_f(fields) {}

    ORV_STORED_FIELD(QString, stableID, setStableID)
    ORV_STORED_FIELD(QString, name, setName)
    ORV_STORED_FIELD(QString, baseFilterID, setBaseFilterID)
    ORV_STORED_FIELD(QString, searchText, setSearchText)
    ORV_STORED_FIELD(QString, chipsData, setChipsData)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

private:
    friend class Store::EntityBuilder<SavedTaskFilter>;

    Fields m_f;
};
