// A set of filter chips saved under a name as a quick filter; the chips are kept as the
// chip list JSON text.
#pragma once

#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class SavedTaskFilter final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    SavedTaskFilter();

    QString stableID() const { return m_stableID; }
    void setStableID(const QString& v) { assign(m_stableID, v); }
    QString name() const { return m_name; }
    void setName(const QString& v) { assign(m_name, v); }
    QString baseFilterID() const { return m_baseFilterID; }
    void setBaseFilterID(const QString& v) { assign(m_baseFilterID, v); }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& v) { assign(m_searchText, v); }
    QString chipsData() const { return m_chipsData; }
    void setChipsData(const QString& v) { assign(m_chipsData, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

private:
    QString m_stableID;
    QString m_name;
    QString m_baseFilterID;
    QString m_searchText;
    QString m_chipsData;
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    QDateTime m_updatedAt = m_createdAt;
};
