// The highlight colour of one verse, named by its stable reference ID. Keeping at most one
// highlight per verse is the job of the code that writes them.
#pragma once

#include "Model/Bible/BibleHighlightColor.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class BibleVerseHighlight final : public Store::PersistentModel {
public:
    // The raw string the schema gives a new record.
    static QString defaultColorRawValue();

    struct Fields {
        QString referenceID;
        QString colorRawValue = defaultColorRawValue();
        QDateTime updatedAt; // the insertion instant when left invalid
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override { stampUnset(now, {&m_f.updatedAt}); }

    BibleVerseHighlight() : BibleVerseHighlight(Fields{}) {}
    explicit BibleVerseHighlight(const Fields& fields) : m_f(fields) {}
    BibleVerseHighlight(const QString& referenceID, BibleHighlightColor color,
                        const QDateTime& updatedAt);

    ORV_STORED_FIELD(QString, referenceID, setReferenceID)
    ORV_STORED_FIELD(QString, colorRawValue, setColorRawValue)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

    // None for an unknown stored colour; writing stamps updatedAt even for the same colour.
    BibleHighlightColor color() const;
    void setColor(BibleHighlightColor color);

private:
    friend class Store::EntityBuilder<BibleVerseHighlight>;

    Fields m_f;
};
