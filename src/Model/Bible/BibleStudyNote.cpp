#include "Model/Bible/BibleStudyNote.h"

namespace {

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

const Store::EntityDescription& BibleStudyNote::entity()
{
    using N = BibleStudyNote;
    static const Store::EntityDescription e =
        Store::EntityBuilder<N>("BibleStudyNote")
            .attribute("id", &N::m_id, true)
            .attribute("referenceIDsRawValue", &N::m_referenceIDsRawValue)
            .attribute("body", &N::m_body)
            .attribute("velmoAnalysis", &N::m_velmoAnalysis)
            .attribute("authorRawValue", &N::m_authorRawValue)
            .attribute("highlightRawValue", &N::m_highlightRawValue)
            .attribute("createdAt", &N::m_createdAt, true)
            .attribute("updatedAt", &N::m_updatedAt, true)
            .build();
    return e;
}

BibleStudyNote::BibleStudyNote() : m_id(uuidText(QUuid::createUuid())) {}

BibleStudyNote::BibleStudyNote(const Fields& f)
    : m_id(uuidText(f.id)), m_referenceIDsRawValue(f.referenceIDs.join(QLatin1Char('\n'))),
      m_body(f.body), m_velmoAnalysis(f.velmoAnalysis), m_authorRawValue(rawValue(f.author)),
      m_highlightRawValue(rawValue(f.highlight)), m_createdAt(f.createdAt), m_updatedAt(f.updatedAt)
{
}

void BibleStudyNote::setId(const QUuid& id)
{
    assign(m_id, uuidText(id));
}

QStringList BibleStudyNote::referenceIDs() const
{
    return m_referenceIDsRawValue.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void BibleStudyNote::setReferenceIDs(const QStringList& ids)
{
    setReferenceIDsRawValue(ids.join(QLatin1Char('\n')));
    setUpdatedAt(QDateTime::currentDateTimeUtc());
}

BibleHighlightColor BibleStudyNote::highlight() const
{
    return fromRaw<BibleHighlightColor>(m_highlightRawValue).value_or(BibleHighlightColor::none);
}

void BibleStudyNote::setHighlight(BibleHighlightColor color)
{
    setHighlightRawValue(rawValue(color));
    setUpdatedAt(QDateTime::currentDateTimeUtc());
}

BibleStudyNote::Author BibleStudyNote::author() const
{
    return fromRaw<Author>(m_authorRawValue).value_or(Author::user);
}
