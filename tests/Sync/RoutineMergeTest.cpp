/*
 * Checks how the routines and answers of an imported document are merged with those already
 * present. mergeRoutines takes the document, the existing routines and the existing archive, and
 * returns what is to be added together with the counts for the user's message. Routines are
 * matched by id and answers by occurrence, and an unset mergedResponses means that the archive
 * needs no change.
 */
#include "Sync/RoutineMerge.h"
#include "SyncTestTimes.h"

#include <gtest/gtest.h>

using namespace LocalDataTransfer;

namespace {

// Replaces the generated id, since the tests decide by id whether a routine is already known.
Routine routine(const QString& id, const QString& name)
{
    Routine r = Routine::newUserRoutine(name);
    r.id = id;
    return r;
}

// Records differ just in occurrence and time: the first decides whether two are the same, the
// second their place in the archive.
RoutineNotificationRecord record(const QString& occurrence, const QDateTime& at)
{
    RoutineNotificationRecord r;
    r.occurrenceID = occurrence;
    r.routineID = QStringLiteral("water");
    r.routineName = QStringLiteral("Água");
    r.originalScheduledAt = at;
    r.currentScheduledAt = at;
    return r;
}

} // namespace

TEST(RoutineMergeTest, aDocumentWithoutRoutinesOrResponsesAddsNothing)
{
    const RoutineMerge merge =
        mergeRoutines(LocalDataDocument{}, {routine(QStringLiteral("a"), QStringLiteral("A"))}, {});
    EXPECT_TRUE(merge.routinesToAdd.isEmpty());
    EXPECT_FALSE(merge.mergedResponses);
    // Counts routines of the document that were already present, not the routines in the store.
    // The store has one here and the count is still 0.
    EXPECT_EQ(merge.existingRoutineCount, 0);
    EXPECT_EQ(merge.restoredResponseCount, 0);
    // The leading space belongs to the text, and the sentence is complete even when all the counts
    // are zero.
    EXPECT_EQ(merge.sentence(), QStringLiteral(" Rotinas: 0 criadas, 0 já existiam; 0 registros "
                                               "de histórico recuperados."));
}

TEST(RoutineMergeTest, routinesAreAddedOnlyForNewIDsAndRepeatsInTheDocumentAreKept)
{
    LocalDataDocument d;
    // "a" is already present, so it is counted as existing and its different name is ignored. Both
    // entries with "n" are new compared with the existing routines and are added, although they
    // repeat each other: two to add, one existing.
    d.routines = QList<Routine>{routine(QStringLiteral("a"), QStringLiteral("Outro nome")),
                                routine(QStringLiteral("n"), QStringLiteral("Primeira")),
                                routine(QStringLiteral("n"), QStringLiteral("Segunda"))};
    const RoutineMerge merge =
        mergeRoutines(d, {routine(QStringLiteral("a"), QStringLiteral("A"))}, {});
    // The size is asserted first because the next line reads index 1.
    ASSERT_EQ(merge.routinesToAdd.size(), 2);
    EXPECT_EQ(merge.routinesToAdd[1].name, QStringLiteral("Segunda"));
    EXPECT_EQ(merge.existingRoutineCount, 1);
}

TEST(RoutineMergeTest, responsesAlreadyArchivedRestoreNothing)
{
    LocalDataDocument d;
    d.routineResponses = RoutineResponseArchive{{record(QStringLiteral("o1"), recordsCreated)}};
    // The same occurrence is on both sides, so there is nothing to restore and no merged archive
    // to write.
    const RoutineMerge merge = mergeRoutines(
        d, {}, RoutineResponseArchive{{record(QStringLiteral("o1"), recordsCreated)}});
    EXPECT_FALSE(merge.mergedResponses);
    EXPECT_EQ(merge.restoredResponseCount, 0);
}

TEST(RoutineMergeTest, newRecordsDroppedByTheArchiveLimitAreNotCounted)
{
    // Fills the archive exactly to its limit, one record per second, so anything added must push
    // something out.
    RoutineResponseArchive existing;
    for (int i = 0; i < RoutineResponseArchive::maximumRecords; ++i)
        existing.records.append(record(QString::number(i), recordsCreated.addSecs(i)));
    LocalDataDocument d;
    // "old" lies before all existing records and "new" after them, as long as the limit stays
    // below the 2,592,000 seconds in 30 days.
    d.routineResponses =
        RoutineResponseArchive{{record(QStringLiteral("old"), recordsCreated.addDays(-1)),
                                record(QStringLiteral("new"), recordsCreated.addDays(30))}};
    const RoutineMerge merge = mergeRoutines(d, {}, existing);
    ASSERT_TRUE(merge.mergedResponses);
    EXPECT_EQ(merge.mergedResponses->records.size(), RoutineResponseArchive::maximumRecords);
    // With a limit of N, N existing and 2 new records make N + 2, so two are dropped. "old" is one
    // of them and an existing record the other, which leaves "new" as the single restored answer.
    EXPECT_EQ(merge.restoredResponseCount, 1);
    EXPECT_EQ(merge.mergedResponses->records.last().occurrenceID, QStringLiteral("new"));
}
