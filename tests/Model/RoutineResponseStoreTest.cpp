/*
 * Exercises how the archive of routine responses is read, saved, updated and corrected. The tests
 * put data in either through RoutineResponseStore or as raw bytes under the archive key, then
 * compare what a later read returns with the bytes left behind. Each test starts with an empty
 * in-memory store, and the one about damaged records swaps in a store on disk, because the copy it
 * looks for is a file.
 */
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Tasks/TaskCalendar.h"

#include "TempFolder.h"
#include "TestCalendar.h"
#include <QDir>
#include <QFile>
#include <QtConcurrent>
#include <gtest/gtest.h>

using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

const QString archiveKey = QStringLiteral("routine.notification.response-history.v1");

// Both times are the same instant and fields left out keep their defaults. Passing an invalid time
// gives a record that cannot be encoded, which the save test relies on.
RoutineNotificationRecord pendingResponse(const QString& id, const QDateTime& when)
{
    return {.occurrenceID = id,
            .routineID = "water",
            .routineName = "Beber Água",
            .originalScheduledAt = when,
            .currentScheduledAt = when};
}

class RoutineResponseStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
};

} // namespace

TEST_F(RoutineResponseStoreTest, MissingOrUnreadableDataReadsAsAnEmptyArchive)
{
    EXPECT_TRUE(RoutineResponseStore::archive(*defaults).records.isEmpty());
    // Three kinds of bad data: text that is not JSON, a record with nothing but its occurrenceID,
    // and an array where the document should be an object.
    for (const char* data : {"not json", R"({"records":[{"occurrenceID":"a"}]})", "[]"}) {
        SCOPED_TRACE(data);
        defaults->setData(archiveKey, data);
        EXPECT_TRUE(RoutineResponseStore::archive(*defaults).records.isEmpty());
    }
    defaults->setString(archiveKey, R"({"records":[]})");
    EXPECT_TRUE(RoutineResponseStore::archive(*defaults).records.isEmpty());
}

TEST_F(RoutineResponseStoreTest, ARecordThatDoesNotReadLeavesTheOthersAndIsKeptBesideOnce)
{
    const TestSupport::TempFolder folder;
    // Must happen before the first save, so that the archive and its damaged copy both end up in
    // this folder.
    defaults = Platform::UserDefaults::makeAtPath(folder.file(QStringLiteral("standard.json")));
    RoutineResponseArchive archive;
    archive.records = {pendingResponse("a", inSaoPauloMarch2026(5, 9)),
                       pendingResponse("b", inSaoPauloMarch2026(5, 10))};
    RoutineResponseStore::save(archive, *defaults);
    QByteArray damaged = *defaults->dataValue(archiveKey);
    // Slips a record with only an occurrenceID between a and b. The match works because
    // occurrenceID is the first key written for a record.
    damaged.replace(R"({"occurrenceID":"b")", R"({"occurrenceID":"x"},{"occurrenceID":"b")");
    defaults->setData(archiveKey, damaged);
    const auto keptCopies = [&] {
        return QDir(folder.path())
            .entryList({QStringLiteral("standard.json.%1.damaged-*").arg(archiveKey)}, QDir::Files);
    };

    // Reading is also what creates the copy, so the folder is listed only afterwards.
    EXPECT_EQ(RoutineResponseStore::archive(*defaults), archive);
    const QStringList copies = keptCopies();
    ASSERT_EQ(copies.size(), 1);
    QFile copy(folder.file(copies.front()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);

    EXPECT_EQ(RoutineResponseStore::archive(*defaults), archive);
    EXPECT_EQ(keptCopies().size(), 1) << "the readable records replaced the document";
    EXPECT_FALSE(defaults->dataValue(archiveKey)->contains(R"("x")"));
}

TEST_F(RoutineResponseStoreTest, SaveWritesTheDocumentAndReadsItBackAsStored)
{
    RoutineResponseArchive archive;
    // Out of order on purpose: reading neither sorts nor trims.
    archive.records = {pendingResponse("b", inSaoPauloMarch2026(5, 10)),
                       pendingResponse("a", inSaoPauloMarch2026(5, 9))};
    RoutineResponseStore::save(archive, *defaults);
    // The raw prefix shows compact JSON with b still ahead of a, although b is scheduled an hour
    // later.
    EXPECT_TRUE(defaults->dataValue(archiveKey)->startsWith(R"({"records":[{"occurrenceID":"b",)"));
    EXPECT_EQ(RoutineResponseStore::archive(*defaults), archive);

    // An archive that cannot be encoded leaves the stored one in place.
    RoutineResponseArchive broken;
    // A default-built QDateTime is invalid, and this one record is enough to stop the whole
    // archive from being written.
    broken.records = {pendingResponse("c", QDateTime())};
    RoutineResponseStore::save(broken, *defaults);
    EXPECT_EQ(RoutineResponseStore::archive(*defaults), archive);
}

TEST_F(RoutineResponseStoreTest, UpdateWritesTheChangeAndReturnsItsResult)
{
    // The lambda changes the archive in place, and whatever it returns becomes the result of
    // update. It may also return nothing, as in the call that discards a.
    const qsizetype count = RoutineResponseStore::update(*defaults, [](RoutineResponseArchive& a) {
        a.register_({pendingResponse("a", inSaoPauloMarch2026(5, 9)),
                     pendingResponse("b", inSaoPauloMarch2026(5, 10))});
        return a.records.size();
    });
    EXPECT_EQ(count, 2);
    RoutineResponseStore::update(*defaults,
                                 [](RoutineResponseArchive& a) { a.discardPending({"a"}); });
    EXPECT_EQ(RoutineResponseStore::archive(*defaults).records.size(), 1);
}

TEST_F(RoutineResponseStoreTest, ACorrectionIsWrittenOnlyWhenItApplies)
{
    RoutineResponseStore::update(*defaults, [](RoutineResponseArchive& a) {
        a.register_({pendingResponse("a", inSaoPauloMarch2026(5, 9)),
                     pendingResponse("b", inSaoPauloMarch2026(5, 10))});
    });
    EXPECT_EQ(RoutineResponseStore::correct("a", RoutineCorrectionTarget::ignored(),
                                            inSaoPauloMarch2026(6, 9), saoPauloCalendar, *defaults),
              RoutineCorrectionResult::corrected);
    const QByteArray afterFirst = *defaults->dataValue(archiveKey);
    // An hour after the first correction and still 6 March in São Paulo, so the day's single
    // correction is already used up.
    EXPECT_EQ(RoutineResponseStore::correct("b", RoutineCorrectionTarget::ignored(),
                                            inSaoPauloMarch2026(6, 10), saoPauloCalendar,
                                            *defaults),
              RoutineCorrectionResult::dailyLimitReached);
    EXPECT_EQ(*defaults->dataValue(archiveKey), afterFirst);
    EXPECT_EQ(RoutineResponseStore::archive(*defaults).record("a")->correctedAt,
              inSaoPauloMarch2026(6, 9));
}

TEST_F(RoutineResponseStoreTest, UpdatesFromManyThreadsAreNeverLost)
{
    constexpr int updates = 64;
    QList<int> indexes;
    for (int i = 0; i < updates; ++i)
        indexes.append(i);
    // blockingMap returns only when every call has finished. Each update reads, changes and writes
    // the archive; if two overlapped, the later write would drop the other's record and the count
    // would fall below 64.
    QtConcurrent::blockingMap(indexes, [this](int i) {
        RoutineResponseStore::update(*defaults, [i](RoutineResponseArchive& archive) {
            // Ids run from 0 to 63 and the times are a second apart, so no two records can pass
            // for the same response.
            archive.register_(
                {pendingResponse(QString::number(i), inSaoPauloMarch2026(5, 0).addSecs(i))});
        });
    });
    EXPECT_EQ(RoutineResponseStore::archive(*defaults).records.size(), updates);
}
