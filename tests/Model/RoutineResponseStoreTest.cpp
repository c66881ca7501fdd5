#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QtConcurrent>
#include <gtest/gtest.h>

namespace {

const QString key = QStringLiteral("routine.notification.response-history.v1");
const QTimeZone saoPaulo("America/Sao_Paulo");
const TaskCalendar calendar(saoPaulo, Qt::Sunday);

QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), saoPaulo);
}

RoutineNotificationRecord pending(const QString& id, const QDateTime& when)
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
    for (const char* data : {"not json", R"({"records":[{"occurrenceID":"a"}]})", "[]"}) {
        SCOPED_TRACE(data);
        defaults->setData(key, data);
        EXPECT_TRUE(RoutineResponseStore::archive(*defaults).records.isEmpty());
    }
    defaults->setString(key, R"({"records":[]})");
    EXPECT_TRUE(RoutineResponseStore::archive(*defaults).records.isEmpty());
}

TEST_F(RoutineResponseStoreTest, SaveWritesTheDocumentAndReadsItBackAsStored)
{
    RoutineResponseArchive archive;
    // Out of order on purpose: reading neither sorts nor trims.
    archive.records = {pending("b", at(5, 10)), pending("a", at(5, 9))};
    RoutineResponseStore::save(archive, *defaults);
    EXPECT_TRUE(defaults->dataValue(key)->startsWith(R"({"records":[{"occurrenceID":"b",)"));
    EXPECT_EQ(RoutineResponseStore::archive(*defaults), archive);

    // An archive that cannot be encoded leaves the stored one in place.
    RoutineResponseArchive broken;
    broken.records = {pending("c", QDateTime())};
    RoutineResponseStore::save(broken, *defaults);
    EXPECT_EQ(RoutineResponseStore::archive(*defaults), archive);
}

TEST_F(RoutineResponseStoreTest, UpdateWritesTheChangeAndReturnsItsResult)
{
    const qsizetype count = RoutineResponseStore::update(*defaults, [](RoutineResponseArchive& a) {
        a.register_({pending("a", at(5, 9)), pending("b", at(5, 10))});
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
        a.register_({pending("a", at(5, 9)), pending("b", at(5, 10))});
    });
    EXPECT_EQ(RoutineResponseStore::correct("a", RoutineCorrectionTarget::ignored(), at(6, 9),
                                            calendar, *defaults),
              RoutineCorrectionResult::corrected);
    const QByteArray afterFirst = *defaults->dataValue(key);
    EXPECT_EQ(RoutineResponseStore::correct("b", RoutineCorrectionTarget::ignored(), at(6, 10),
                                            calendar, *defaults),
              RoutineCorrectionResult::dailyLimitReached);
    EXPECT_EQ(*defaults->dataValue(key), afterFirst);
    EXPECT_EQ(RoutineResponseStore::archive(*defaults).record("a")->correctedAt, at(6, 9));
}

TEST_F(RoutineResponseStoreTest, UpdatesFromManyThreadsAreNeverLost)
{
    constexpr int updates = 64;
    QList<int> indexes;
    for (int i = 0; i < updates; ++i)
        indexes.append(i);
    QtConcurrent::blockingMap(indexes, [this](int i) {
        RoutineResponseStore::update(*defaults, [i](RoutineResponseArchive& archive) {
            archive.register_({pending(QString::number(i), at(5, 0).addSecs(i))});
        });
    });
    EXPECT_EQ(RoutineResponseStore::archive(*defaults).records.size(), updates);
}
