// A personal study note on one or more verses, with an optional saved assistant answer and a
// highlight colour. Verses are named by their stable reference IDs, kept as plain strings
// and never parsed here. Writes through referenceIDs and highlight stamp updatedAt; direct
// writes of the stored fields do not.
#pragma once

#include "Model/Bible/BibleHighlightColor.h"
#include "Model/Common/StableID.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <QStringList>
#include <QUuid>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

class BibleStudyNote final : public Store::PersistentModel {
public:
    enum class Author { user, velmo };

    // The raw string the schema gives a new record.
    static QString defaultHighlightRawValue();

    struct Fields {
        QString id = newStableID();   // upper-case UUID text
        QString referenceIDsRawValue; // one reference ID a line
        QString body;
        std::optional<QString> velmoAnalysis;
        QString authorRawValue = QStringLiteral("user");
        QString highlightRawValue = defaultHighlightRawValue();
        QDateTime createdAt; // the insertion instant when left invalid
        QDateTime updatedAt = createdAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.createdAt, &m_f.updatedAt});
    }

    BibleStudyNote() : BibleStudyNote(Fields{}) {}
    explicit BibleStudyNote(Store::RowDecoding) : m_f{.id = QString()} {}
    explicit BibleStudyNote(const Fields& fields) : m_f(fields) {}

    // The note's identity, also its identifier in lists; stored as upper-case text, and the
    // null UUID when that text is not a UUID.
    QUuid id() const { return QUuid::fromString(m_f.id); }
    void setId(const QUuid& id);
    ORV_STORED_FIELD(QString, referenceIDsRawValue, setReferenceIDsRawValue)
    ORV_STORED_FIELD(QString, body, setBody)
    ORV_STORED_FIELD(std::optional<QString>, velmoAnalysis, setVelmoAnalysis)
    ORV_STORED_FIELD(QString, authorRawValue, setAuthorRawValue)
    ORV_STORED_FIELD(QString, highlightRawValue, setHighlightRawValue)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

    // The stored IDs split at line feeds, empty lines dropped; writing joins them with line
    // feeds and stamps updatedAt.
    QStringList referenceIDs() const;
    void setReferenceIDs(const QStringList& ids);
    // None for an unknown stored colour; writing stamps updatedAt even for the same colour.
    BibleHighlightColor highlight() const;
    void setHighlight(BibleHighlightColor color);
    // Only the exact raw value "velmo" reads as velmo.
    Author author() const;

private:
    friend class Store::EntityBuilder<BibleStudyNote>;

    Fields m_f;
};

constexpr std::array<std::pair<BibleStudyNote::Author, std::u16string_view>, 2>
rawCases(BibleStudyNote::Author)
{
    return {{
        {BibleStudyNote::Author::user, u"user"},
        {BibleStudyNote::Author::velmo, u"velmo"},
    }};
}
