// The highlight colour of one verse, named by its stable reference ID. Keeping at most one
// highlight per verse is the job of the code that writes them.
#pragma once

#include "Model/Bible/BibleHighlightColor.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class BibleVerseHighlight final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    BibleVerseHighlight() = default;
    BibleVerseHighlight(const QString& referenceID, BibleHighlightColor color,
                        const QDateTime& updatedAt);

    QString referenceID() const { return m_referenceID; }
    void setReferenceID(const QString& v) { assign(m_referenceID, v); }
    QString colorRawValue() const { return m_colorRawValue; }
    void setColorRawValue(const QString& v) { assign(m_colorRawValue, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

    // None for an unknown stored colour; writing stamps updatedAt even for the same colour.
    BibleHighlightColor color() const;
    void setColor(BibleHighlightColor color);

private:
    QString m_referenceID;
    QString m_colorRawValue = QStringLiteral("none");
    QDateTime m_updatedAt = QDateTime::currentDateTimeUtc();
};
