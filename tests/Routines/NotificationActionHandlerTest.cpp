/*
 * Sends notification answers through NotificationActionHandler::handle and checks the traces they
 * leave: the decision list and the routine archive, both kept in the test's UserDefaults, and the
 * requests pending in the recording centre. One helper builds the request and another answers it,
 * so a test names little more than the identifier, the action and the moment. Tests that look at
 * files swap the fixture's in-memory defaults for a suite on disk before the first answer. The
 * last test leaves the handler out and drives NotificationDecisionStore directly on a suite of its
 * own.
 */
#include "Routines/NotificationActionHandler.h"
#include "FileContents.h"
#include "Platform/Core/Result.h"
#include "SchedulingFixture.h"
#include "TempFolder.h"

#include <QDir>

#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"
#include "Platform/Notifications/NotificationResponse.h"
#include "Routines/NotificationActionContract.h"
#include "Routines/NotificationDecisionStore.h"

using namespace TestSupport;

namespace {

// The handler receives an action as plain text. These two strings are also the raw values that the
// action enum's test expects for routineDone and routineSnooze, so a rename has to reach both
// places.
const QString done = QStringLiteral("ovvelmo.action.routine.done");
const QString snooze = QStringLiteral("ovvelmo.action.routine.snooze");

class NotificationAnswerTest : public SchedulingFixture {
protected:
    // The planned time is fixed at 07:00 on 10 March 2026 and travels in userInfo as epoch seconds
    // in a double. Without an occurrenceID the key is left out altogether rather than stored
    // empty.
    Platform::NotificationRequest routineRequest(const QString& identifier,
                                                 std::optional<QString> occurrenceID)
    {
        Platform::NotificationContent content;
        content.title = QStringLiteral("Orar");
        content.categoryIdentifier = QStringLiteral("ovvelmo.routine");
        content.userInfo = {{NotificationActionContract::routineIDKey, QStringLiteral("pray")},
                            {NotificationActionContract::scheduledAtKey,
                             double(inSaoPauloMarch2026(10, 7, 0).toSecsSinceEpoch())}};
        if (occurrenceID)
            content.userInfo.insert(NotificationActionContract::routineOccurrenceIDKey,
                                    *occurrenceID);
        return {identifier, content, std::nullopt};
    }
    // The response keeps 07:00 as its own date while `at` is the moment of the answer, so a test
    // can tell the two apart. The defaults are dereferenced at each call, which lets a test
    // replace the suite first.
    NotificationActionOutcome answer(const Platform::NotificationRequest& request,
                                     const QString& action, const QDateTime& at)
    {
        return NotificationActionHandler::handle({action, request, inSaoPauloMarch2026(10, 7, 0)},
                                                 center, at, saoPauloCalendar, *defaults);
    }
};

} // namespace

TEST_F(NotificationAnswerTest, FeitoAdiarAndDismissalsSetTheOccurrenceOutcome)
{
    // Thirty seconds after the planned time: a record that took the answer's time as its original
    // time would fail the 07:00 check in the loop.
    const QDateTime at = inSaoPauloMarch2026(10, 7, 0, 30);
    const struct {
        QString action;
        RoutineResponseState state;
    } cases[]{{done, RoutineResponseState::done},
              {snooze, RoutineResponseState::pending},
              {QString::fromLatin1(Platform::UserNotificationCenter::dismissActionIdentifier),
               RoutineResponseState::ignored},
              {QString::fromLatin1(Platform::UserNotificationCenter::defaultActionIdentifier),
               RoutineResponseState::ignored}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action.toStdString());
        // All four cases answer the same identifier, so the archive is emptied to keep one case
        // from reading the state left by the one before. The decisions live under another key and
        // go on piling up, which gives the four counted after the loop.
        defaults->remove(QString::fromLatin1(RoutineResponseStore::storageKey));
        answer(routineRequest(QStringLiteral("ovvelmo.routine.configured.pray.1"), std::nullopt),
               c.action, at);
        // No occurrence named and none pending nearby: the request's identifier is used.
        const auto record = archive().record(QStringLiteral("ovvelmo.routine.configured.pray.1"));
        // The record is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(record);
        EXPECT_EQ(record->state, c.state);
        EXPECT_EQ(record->originalScheduledAt, inSaoPauloMarch2026(10, 7, 0));
        // Only a done answer carries a completion time; a snoozed or ignored occurrence must leave
        // it unset.
        EXPECT_EQ(record->completedAt.has_value(), c.state == RoutineResponseState::done);
    }
    EXPECT_EQ(NotificationDecisionStore::all(*defaults).size(), 4);
    // Decisions are kept in the order of the answers, so the last entry belongs to the fourth
    // case, the default action.
    EXPECT_EQ(NotificationDecisionStore::all(*defaults).last().actionIdentifier,
              QStringLiteral("default"));
}

// The decision and the routine's answer reach the preferences file in one write: at every
// change either both are on disk or neither is, so a kill can never leave one alone.
TEST_F(NotificationAnswerTest, TheDecisionAndTheAnswerAreWrittenAsOneChange)
{
    TempFolder folder;
    const QString path = folder.file("standard.json");
    // Takes the place of the fixture's in-memory suite, so that what the handler stores ends up in
    // a file that can be read back.
    defaults = Platform::UserDefaults::makeAtPath(path);
    const QByteArray decisionKey = NotificationDecisionStore::storageKey.toUtf8();
    const QByteArray answerKey = RoutineResponseStore::storageKey;
    QList<std::pair<bool, bool>> onDisk;
    // The file is read inside the signal's handler, so each pair shows what was on disk at that
    // very change. Reading it only after the answer returned would show the end state and miss a
    // half-written step in between.
    QObject::connect(defaults.get(), &Platform::UserDefaults::valueChanged, [&] {
        const QByteArray file = contentsOf(path);
        onDisk.push_back({file.contains(decisionKey), file.contains(answerKey)});
    });
    answer(routineRequest(QStringLiteral("ovvelmo.routine.configured.pray.2"), std::nullopt), done,
           inSaoPauloMarch2026(10, 7, 0, 30));

    // With no change seen, the loop would compare nothing and still pass.
    ASSERT_FALSE(onDisk.isEmpty());
    // Equality also accepts two absent keys, as when a change is signalled before anything is on
    // disk. The two checks after the loop therefore make sure that both keys did arrive.
    for (const auto& [decision, answered] : onDisk)
        EXPECT_EQ(decision, answered);
    const QByteArray written = contentsOf(path);
    EXPECT_TRUE(written.contains(decisionKey));
    EXPECT_TRUE(written.contains(answerKey));
}

// One damaged record costs only itself: the others stay, and the damaged document is kept
// beside the preferences before the next answer writes the readable ones back.
TEST_F(NotificationAnswerTest, ADamagedDecisionLeavesTheOthersAndIsKeptBeside)
{
    TempFolder folder;
    defaults = Platform::UserDefaults::makeAtPath(folder.file("standard.json"));
    const QDateTime at = inSaoPauloMarch2026(10, 7, 0, 30);
    answer(routineRequest(QStringLiteral("ovvelmo.routine.configured.pray.3"), std::nullopt), done,
           at);
    QByteArray damaged = *defaults->dataValue(NotificationDecisionStore::storageKey);
    // Turns [{...}] into [{"id":"sem-uuid"},{...}]: the document is still valid JSON, but its
    // first entry has an id that is no UUID and lacks the other fields. The real decision moves to
    // second place.
    damaged.replace("[{", R"([{"id":"sem-uuid"},{)");
    defaults->setData(NotificationDecisionStore::storageKey, damaged);
    // Two entries are stored and one comes back: reading skips the damaged entry instead of giving
    // up on the list.
    ASSERT_EQ(NotificationDecisionStore::all(*defaults).size(), 1);

    answer(routineRequest(QStringLiteral("ovvelmo.routine.configured.pray.4"), std::nullopt), done,
           at);
    const QList<NotificationDecisionRecord> kept = NotificationDecisionStore::all(*defaults);
    // The survivor of the damaged list stays first and the new answer follows it.
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept.first().notificationID, QStringLiteral("ovvelmo.routine.configured.pray.3"));
    // The copy is named after the preferences file, the storage key and a suffix that the pattern
    // leaves open.
    const QStringList copies = QDir(folder.path())
                                   .entryList({QStringLiteral("standard.json.%1.damaged-*")
                                                   .arg(NotificationDecisionStore::storageKey)},
                                              QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    // The copy has to be the whole document byte for byte, with the readable entry too, not just
    // the part that failed.
    EXPECT_EQ(contentsOf(folder.file(copies.front())), damaged);
}

TEST_F(NotificationAnswerTest, AdiarRepostsTheNotificationFifteenMinutesLater)
{
    const QDateTime at = inSaoPauloMarch2026(10, 7, 0, 30);
    answer(routineRequest(QStringLiteral("ovvelmo.routine.configured.pray.7"),
                          QStringLiteral("occurrence-7")),
           snooze, at);
    // The copy's identifier is the original one plus the second of the answer, so snoozes answered
    // in different seconds do not share an identifier.
    const QString copy =
        QStringLiteral("ovvelmo.routine.configured.pray.7.snooze.%1").arg(at.toSecsSinceEpoch());
    // The pointer leads into a list held by the fixture and lasts until the next call of pending.
    const Platform::NotificationRequest* posted = pending(copy);
    ASSERT_TRUE(posted);
    // Fifteen minutes count from the answer: 07:00:30 gives 07:15:30, where counting from the
    // planned 07:00 would give 07:15:00.
    EXPECT_EQ(posted->trigger->firstFireDate(at), inSaoPauloMarch2026(10, 7, 15, 30));
    // The occurrence's name is carried over unchanged while the scheduled time in userInfo moves,
    // so the copy still points to the same occurrence.
    EXPECT_EQ(posted->content.userInfo.value(NotificationActionContract::routineOccurrenceIDKey),
              QStringLiteral("occurrence-7"));
    EXPECT_EQ(posted->content.userInfo.value(NotificationActionContract::scheduledAtKey).toDouble(),
              double(inSaoPauloMarch2026(10, 7, 15, 30).toSecsSinceEpoch()));
    // The request names an occurrence, so the record is filed under that name and not under the
    // request's identifier.
    const auto record = archive().record(QStringLiteral("occurrence-7"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->snoozedAt, QList<QDateTime>{at});
    EXPECT_EQ(record->currentScheduledAt, inSaoPauloMarch2026(10, 7, 15, 30));
    EXPECT_EQ(record->pendingSource, RoutinePendingSource::snooze);
}

TEST_F(NotificationAnswerTest, OtherCategoriesOnlyRecordExceptSnoozeAndChooseTask)
{
    // Built from the routine request, so userInfo still names a routine and a planned time; only
    // the identifier and the category say otherwise.
    Platform::NotificationRequest task = routineRequest(QStringLiteral("ovvelmo.task.T.due"), {});
    task.content.categoryIdentifier = QStringLiteral("ovvelmo.task");
    // A routine's snooze inside the task category posts nothing, while the task's own snooze,
    // answered next, posts one request.
    EXPECT_FALSE(answer(task, snooze, clock.now()).chooseTaskRequested);
    EXPECT_TRUE(center.pendingRequests().isEmpty());
    answer(task, QStringLiteral("ovvelmo.action.task.snooze"), clock.now());
    EXPECT_EQ(center.pendingRequests().size(), 1);
    // The archive stays empty although userInfo names a routine: the category decides whether an
    // answer counts for one.
    EXPECT_TRUE(archive().records.isEmpty());

    Platform::NotificationRequest noTask = task;
    noTask.content.categoryIdentifier = QStringLiteral("ovvelmo.no-active-task");
    EXPECT_TRUE(answer(noTask, QStringLiteral("ovvelmo.action.no-task.choose"), clock.now())
                    .chooseTaskRequested);
    Platform::NotificationRequest bible = task;
    bible.content.categoryIdentifier = QStringLiteral("ovvelmo.bible-passage");
    answer(bible, done, clock.now());
    // Four answers were given and three decisions are kept, so not each answer is recorded; this
    // count alone does not tell which one is left out.
    EXPECT_EQ(NotificationDecisionStore::all(*defaults).size(), 3);
}

TEST(NotificationDecisionStore, KeepsTheNewestTwoThousandAndReplacesUnreadableData)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    // Valid JSON, but the id is a number where a record has a UUID, so no entry can be read. The
    // append then starts over, and the list holds the new record alone.
    defaults->setData(NotificationDecisionStore::storageKey, "[{\"id\":1}]");
    const NotificationDecisionRecord first{QUuid::createUuid(), "n", "ovvelmo.task", "default",
                                           TestSupport::utc(2026, 3, 10, 8)};
    NotificationDecisionStore::append(first, *defaults);
    EXPECT_EQ(NotificationDecisionStore::all(*defaults), QList{first});
    Platform::JsonValue::Array full;
    // Fills the list to its limit with records named "0" to "1999", stored in one write instead of
    // through 2000 appends.
    for (int i = 0; i < 2000; ++i)
        full.push_back(NotificationDecisionRecord{QUuid::createUuid(), QString::number(i),
                                                  "ovvelmo.task", "default",
                                                  TestSupport::utc(2026, 3, 10, 9)}
                           .toJson());
    defaults->setData(NotificationDecisionStore::storageKey,
                      Platform::writeJson(Platform::JsonValue(std::move(full))).value());
    // The list would grow to 2001, so the entry at the front, "0", goes and "1" becomes the first.
    // Age is the place in the list, not the date: the appended record is dated 08:00, before the
    // 09:00 of the others, and still stays.
    NotificationDecisionStore::append(first, *defaults);
    const auto all = NotificationDecisionStore::all(*defaults);
    ASSERT_EQ(all.size(), 2000);
    EXPECT_EQ(all.first().notificationID, QStringLiteral("1"));
    EXPECT_EQ(all.last(), first);
}
