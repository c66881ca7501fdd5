// A personal study note on one or more verses, with an optional saved assistant answer and a
// highlight colour. Verses are named by their stable reference IDs, kept as plain strings
// and never parsed here. Writes through referenceIDs and highlight stamp updatedAt; direct
// writes of the stored fields do not.
#pragma once

#include "Model/Bible/BibleHighlightColor.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <QStringList>
#include <QUuid>
#include <optional>

class BibleStudyNote final : public Store::PersistentModel {
public:
    enum class Author { user, velmo };

    struct Fields {
        QUuid id = QUuid::createUuid();
        QStringList referenceIDs;
        QString body;
        std::optional<QString> velmoAnalysis;
        Author author = Author::user;
        BibleHighlightColor highlight = BibleHighlightColor::none;
        QDateTime createdAt = QDateTime::currentDateTimeUtc();
        QDateTime updatedAt = QDateTime::currentDateTimeUtc();
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    BibleStudyNote();
    explicit BibleStudyNote(const Fields& fields);

    // The note's identity, also its identifier in lists; stored as upper-case text, and the
    // null UUID when that text is not a UUID.
    QUuid id() const { return QUuid::fromString(m_id); }
    void setId(const QUuid& id);
    QString referenceIDsRawValue() const { return m_referenceIDsRawValue; }
    void setReferenceIDsRawValue(const QString& v) { assign(m_referenceIDsRawValue, v); }
    QString body() const { return m_body; }
    void setBody(const QString& v) { assign(m_body, v); }
    std::optional<QString> velmoAnalysis() const { return m_velmoAnalysis; }
    void setVelmoAnalysis(const std::optional<QString>& v) { assign(m_velmoAnalysis, v); }
    QString authorRawValue() const { return m_authorRawValue; }
    void setAuthorRawValue(const QString& v) { assign(m_authorRawValue, v); }
    QString highlightRawValue() const { return m_highlightRawValue; }
    void setHighlightRawValue(const QString& v) { assign(m_highlightRawValue, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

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
    QString m_id;
    QString m_referenceIDsRawValue;
    QString m_body;
    std::optional<QString> m_velmoAnalysis;
    QString m_authorRawValue = QStringLiteral("user");
    QString m_highlightRawValue = QStringLiteral("none");
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    QDateTime m_updatedAt = m_createdAt;
};

template <> struct RawCases<BibleStudyNote::Author> {
    static constexpr std::array<RawCase<BibleStudyNote::Author>, 2> cases{{
        {BibleStudyNote::Author::user, u"user"},
        {BibleStudyNote::Author::velmo, u"velmo"},
    }};
};
