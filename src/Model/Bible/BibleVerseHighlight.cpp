/*
 * Describes a verse's highlight to the store and converts its colour between raw text and
 * enumeration.
 */
#include "Model/Bible/BibleVerseHighlight.h"

#include "Model/Common/RawValueEnum.h"
#include "Platform/Store/EntityBuilder.h"

QString BibleVerseHighlight::defaultColorRawValue()
{
    return rawValue(BibleHighlightColor::none);
}

const Store::EntityDescription& BibleVerseHighlight::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<BibleVerseHighlight>("BibleVerseHighlight")
            .field("referenceID", &Fields::referenceID)
            .field("colorRawValue", &Fields::colorRawValue)
            .field("updatedAt", &Fields::updatedAt, true)
            .build();
    return e;
}

// Fields is filled in declaration order, and its first two members are both strings, so reordering
// them would compile and swap reference and colour.
BibleVerseHighlight::BibleVerseHighlight(const QString& referenceID, BibleHighlightColor color,
                                         const QDateTime& updatedAt)
    : BibleVerseHighlight(Fields{referenceID, rawValue(color), updatedAt})
{
}

BibleHighlightColor BibleVerseHighlight::color() const
{
    return fromRaw<BibleHighlightColor>(m_f.colorRawValue).value_or(BibleHighlightColor::none);
}

void BibleVerseHighlight::setColor(BibleHighlightColor color)
{
    // Choosing none stores the text "none" and stamps the record; it does not remove the
    // highlight.
    setColorRawValue(rawValue(color));
    setUpdatedAt(now());
}
