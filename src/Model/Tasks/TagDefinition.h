// A tag's palette colour and identity. Tasks carry tags only as names; a definition is
// matched to them by name, ignoring letter case, never through a stored link.
#pragma once

#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class TagDefinition final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    TagDefinition();
    // Stores the values unchanged: no name normalisation, no palette check.
    TagDefinition(const QString& stableID, const QString& name, const QString& colorName,
                  const QDateTime& createdAt, const QDateTime& updatedAt);

    QString stableID() const { return m_stableID; }
    void setStableID(const QString& v) { assign(m_stableID, v); }
    QString name() const { return m_name; }
    void setName(const QString& v) { assign(m_name, v); }
    QString colorName() const { return m_colorName; }
    void setColorName(const QString& v) { assign(m_colorName, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

private:
    QString m_stableID;
    QString m_name;
    QString m_colorName = QStringLiteral("blue");
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    QDateTime m_updatedAt = m_createdAt;
};
