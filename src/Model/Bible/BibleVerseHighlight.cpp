#include "Model/Bible/BibleVerseHighlight.h"

const Store::EntityDescription& BibleVerseHighlight::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<BibleVerseHighlight>("BibleVerseHighlight")
            .attribute("referenceID", &BibleVerseHighlight::m_referenceID)
            .attribute("colorRawValue", &BibleVerseHighlight::m_colorRawValue)
            .attribute("updatedAt", &BibleVerseHighlight::m_updatedAt, true)
            .build();
    return e;
}

BibleVerseHighlight::BibleVerseHighlight(const QString& referenceID, BibleHighlightColor color,
                                         const QDateTime& updatedAt)
    : m_referenceID(referenceID), m_colorRawValue(rawValue(color)), m_updatedAt(updatedAt)
{
}

BibleHighlightColor BibleVerseHighlight::color() const
{
    return fromRaw<BibleHighlightColor>(m_colorRawValue).value_or(BibleHighlightColor::none);
}

void BibleVerseHighlight::setColor(BibleHighlightColor color)
{
    setColorRawValue(rawValue(color));
    setUpdatedAt(QDateTime::currentDateTimeUtc());
}
