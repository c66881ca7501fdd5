/*
 * Works out which of a document's routines and response records the existing data lack, and words
 * the result in Portuguese. Routines are compared first, then records; the archive step ends early
 * when the document has no archive or brings no new record. The inputs are left as they are, and
 * the result holds its own copies.
 */
#include "Sync/RoutineMerge.h"

#include "Platform/Core/CountPhrase.h"

#include <QSet>

namespace LocalDataTransfer {

QString RoutineMerge::sentence() const
{
    // The text opens with a space and closes with a full stop, so it can be appended straight to
    // another sentence.
    const qint64 existing = existingRoutineCount;
    return QStringLiteral(" Rotinas: ") +
           CountPhrase::of(routinesToAdd.size(), QStringLiteral("criada"),
                           QStringLiteral("criadas")) +
           QStringLiteral(", ") + QString::number(existing) +
           CountPhrase::word(existing, QStringLiteral(" já existia; "),
                             QStringLiteral(" já existiam; ")) +
           CountPhrase::of(restoredResponseCount,
                           QStringLiteral("registro de histórico recuperado"),
                           QStringLiteral("registros de histórico recuperados")) +
           QLatin1Char('.');
}

RoutineMerge mergeRoutines(const LocalDataDocument& document,
                           const QList<Routine>& existingRoutines,
                           const RoutineResponseArchive& existingResponses)
{
    RoutineMerge merge;
    QSet<QString> existingIDs;
    for (const Routine& routine : existingRoutines)
        existingIDs.insert(routine.id);
    const QList<Routine> documentRoutines = document.routines.value_or(QList<Routine>());
    for (const Routine& routine : documentRoutines) {
        if (!existingIDs.contains(routine.id))
            merge.routinesToAdd.append(routine);
    }
    // Counted by subtraction: with 5 routines in the document and 2 to add, 3 existed already.
    // Existing routines that the document does not mention are not counted.
    merge.existingRoutineCount = int(documentRoutines.size() - merge.routinesToAdd.size());

    if (!document.routineResponses)
        return merge;
    QSet<QString> existingOccurrences;
    for (const RoutineNotificationRecord& record : existingResponses.records)
        existingOccurrences.insert(record.occurrenceID);
    QList<RoutineNotificationRecord> newRecords;
    for (const RoutineNotificationRecord& record : document.routineResponses->records) {
        if (!existingOccurrences.contains(record.occurrenceID))
            newRecords.append(record);
    }
    // Leaving mergedResponses empty tells the caller that there is no archive to write.
    if (newRecords.isEmpty())
        return merge;

    RoutineResponseArchive merged = existingResponses;
    merged.register_(newRecords);
    // Registering can drop records, so the count is taken from what the archive holds afterwards:
    // of 10 new records with 3 dropped, 7 are reported as restored.
    QSet<QString> kept;
    for (const RoutineNotificationRecord& record : merged.records)
        kept.insert(record.occurrenceID);
    merge.restoredResponseCount = int(std::count_if(
        newRecords.cbegin(), newRecords.cend(),
        [&](const RoutineNotificationRecord& r) { return kept.contains(r.occurrenceID); }));
    merge.mergedResponses = std::move(merged);
    return merge;
}

} // namespace LocalDataTransfer
