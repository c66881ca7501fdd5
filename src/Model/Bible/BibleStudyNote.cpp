/*
 * Describes a study note to the store and converts its ID, verse list, colour and author between
 * stored text and typed values. Unknown colours and authors read as none and user.
 */
#include "Model/Bible/BibleStudyNote.h"

#include "Model/Common/RawValueEnum.h"
#include "Platform/Store/EntityBuilder.h"

namespace {

QString noteIDText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QString BibleStudyNote::defaultHighlightRawValue()
{
    return rawValue(BibleHighlightColor::none);
}

const Store::EntityDescription& BibleStudyNote::entity()
{
    using N = BibleStudyNote;
    static const Store::EntityDescription e =
        Store::EntityBuilder<N>("BibleStudyNote")
            .field("id", &Fields::id, true)
            .field("referenceIDsRawValue", &Fields::referenceIDsRawValue)
            .field("body", &Fields::body)
            .field("velmoAnalysis", &Fields::velmoAnalysis)
            .field("authorRawValue", &Fields::authorRawValue)
            .field("highlightRawValue", &Fields::highlightRawValue)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .build();
    return e;
}

void BibleStudyNote::setId(const QUuid& id)
{
    // Stores the same upper-case form whatever the case of the source text; updatedAt is not
    // stamped.
    assign(m_f.id, noteIDText(id));
}

QStringList BibleStudyNote::referenceIDs() const
{
    return m_f.referenceIDsRawValue.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void BibleStudyNote::setReferenceIDs(const QStringList& ids)
{
    // The round trip is exact only for non-empty IDs without line feeds: "a", "", "b" is stored
    // with a blank line between and reads back as "a", "b".
    setReferenceIDsRawValue(ids.join(QLatin1Char('\n')));
    setUpdatedAt(now());
}

BibleHighlightColor BibleStudyNote::highlight() const
{
    return fromRaw<BibleHighlightColor>(m_f.highlightRawValue).value_or(BibleHighlightColor::none);
}

void BibleStudyNote::setHighlight(BibleHighlightColor color)
{
    // The raw setter alone would leave updatedAt unchanged, so the stamp follows it here.
    setHighlightRawValue(rawValue(color));
    setUpdatedAt(now());
}

BibleStudyNote::Author BibleStudyNote::author() const
{
    return fromRaw<Author>(m_f.authorRawValue).value_or(Author::user);
}
