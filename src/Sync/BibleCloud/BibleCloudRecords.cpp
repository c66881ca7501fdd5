/*
 * Flattens a study note or a verse highlight into a record type, a record name and an ordered list
 * of named values. The name depends only on the item's own key, so one item gives the same name
 * each time, and the two prefixes keep notes and highlights apart.
 */
#include "Sync/BibleCloud/BibleCloudRecords.h"

#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"

#include <QUuid>

QString BibleCloudRecord::noteRecordName(const QString& noteID)
{
    // The ID is appended as given; another letter case gives another name.
    return QStringLiteral("BibleNote.") + noteID;
}

BibleCloudRecord BibleCloudRecord::of(const BibleStudyNote& note)
{
    const QString id = note.id().toString(QUuid::WithoutBraces).toUpper();
    // A note without an analysis still gets that field, holding an invalid QVariant.
    return {BibleCloudRecordTypes::note,
            noteRecordName(id),
            {{QStringLiteral("id"), id},
             {QStringLiteral("referenceIDs"), note.referenceIDsRawValue()},
             {QStringLiteral("body"), note.body()},
             {QStringLiteral("velmoAnalysis"),
              note.velmoAnalysis() ? QVariant(*note.velmoAnalysis()) : QVariant()},
             {QStringLiteral("author"), note.authorRawValue()},
             {QStringLiteral("highlight"), note.highlightRawValue()},
             {QStringLiteral("createdAt"), note.createdAt()},
             {QStringLiteral("updatedAt"), note.updatedAt()}}};
}

BibleCloudRecord BibleCloudRecord::of(const BibleVerseHighlight& highlight)
{
    return {BibleCloudRecordTypes::highlight,
            QStringLiteral("BibleHighlight.") + highlight.referenceID(),
            {{QStringLiteral("referenceID"), highlight.referenceID()},
             {QStringLiteral("color"), highlight.colorRawValue()},
             {QStringLiteral("updatedAt"), highlight.updatedAt()}}};
}
