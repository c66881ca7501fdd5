/*
 * Tests how in-app notices are recorded, counted, marked as read and saved, all against a test
 * store. Some tests call the notice functions directly, others go through the write gate or
 * through the object that reports desktop deliveries. The tests tell saved from unsaved work by
 * asking the context whether it has changes, so each one has to know whether the context was clean
 * before the step it checks. Injected save failures and a held reset lease cover the paths where a
 * write is refused.
 */
#include "App/Notices/AppNotifications.h"
#include "App/Notices/NotificationServiceNotice.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/Result.h"
#include "StoreWriteGate.h"
#include "TestStore.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QDateTime noticeTime(QDate(2026, 3, 7), QTime(9, 30), Qt::UTC);

class AppNotificationsTest : public ::testing::Test {
protected:
    // Fetched notices are the same live objects that were inserted, so edits show up here even
    // before a save. Sorting by creation time does not separate notices that share `noticeTime`,
    // so tests holding several compare counts, membership or sorted titles.
    QList<AppNotification*> stored()
    {
        return store.context().fetch<AppNotification>({{}, {}, {{QStringLiteral("createdAt")}}});
    }
    // Saves straight away, leaving the context without changes, so that a later `hasChanges()` or
    // save count reflects only the step under test.
    AppNotification* insertNotice(bool read)
    {
        auto* notice = store.insert<AppNotification>(
            QStringLiteral("Aviso"), QString(), AppNotificationSource::system, noticeTime, read);
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns a pointer.
        EXPECT_TRUE(store.context().save().ok());
        return notice;
    }

    // Declared before the gate, which is built from this store's context and must be destroyed
    // first.
    TestSupport::TestStore store;
    StoreWriteGate gate{store.context()};
};

} // namespace

TEST_F(AppNotificationsTest, RecordsTrimmedUnreadNoticesAndSkipsEmptyOnes)
{
    struct Case {
        QString title;
        QString body;
        AppNotificationSource source;
        // Holds the expected title and body after trimming; nullopt means that no notice may be
        // stored.
        std::optional<std::pair<QString, QString>> recorded; // title, body
    };
    // A notice is dropped only when title and body are both blank. With a body alone, the title
    // comes from the source: an empty title with `rule` becomes "Regra". A blank body does not
    // block a titled notice: "\n Dia organizado \n" with "  " is stored as "Dia organizado" and an
    // empty body.
    const QList<Case> cases{
        {QStringLiteral("   "), QString(), AppNotificationSource::rule, std::nullopt},
        {QStringLiteral(" \n\t"), QStringLiteral("\r\n  "), AppNotificationSource::velmo,
         std::nullopt},
        {QString(), QStringLiteral("3 atividades atribuídas"), AppNotificationSource::rule,
         std::pair{QStringLiteral("Regra"), QStringLiteral("3 atividades atribuídas")}},
        {QStringLiteral("\n Dia organizado \n"), QStringLiteral("  "),
         AppNotificationSource::planner, std::pair{QStringLiteral("Dia organizado"), QString()}},
        {QStringLiteral("Resumo pronto"), QStringLiteral(" 4 itens "), AppNotificationSource::velmo,
         std::pair{QStringLiteral("Resumo pronto"), QStringLiteral("4 itens")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + "|" + c.body.toStdString());
        // A new store for each case keeps the expected count at 0 or 1, whatever the earlier cases
        // recorded.
        TestSupport::TestStore fresh;
        AppNotifications::record(c.title, c.body, c.source, noticeTime, fresh.context());
        EXPECT_FALSE(fresh.context().hasChanges()) << "saved";
        const auto notices = fresh.context().fetch<AppNotification>();
        ASSERT_EQ(notices.size(), c.recorded ? 1 : 0);
        // Cases that record nothing stop here, because the checks below index the first notice.
        if (!c.recorded)
            continue;
        EXPECT_EQ(notices[0]->title(), c.recorded->first);
        EXPECT_EQ(notices[0]->body(), c.recorded->second);
        EXPECT_EQ(notices[0]->source(), c.source);
        EXPECT_EQ(notices[0]->createdAt(), noticeTime);
        EXPECT_FALSE(notices[0]->read());
    }
}

TEST_F(AppNotificationsTest, AFailedSaveKeepsTheNoticeForTheNextSave)
{
    // The injected failure applies to one save, which `record` uses up. The notice stays in the
    // context as a pending change, so the explicit save below can write it.
    store.context().failNextSave(QStringLiteral("disk full"));
    AppNotifications::record(QStringLiteral("Nova versão"), QString(),
                             AppNotificationSource::system, noticeTime, store.context());
    EXPECT_TRUE(store.context().hasChanges());
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(AppNotificationsTest, CountsAndMarksOnlyTheUnread)
{
    EXPECT_EQ(AppNotifications::unreadCount({}), 0);
    insertNotice(true);
    insertNotice(false);
    insertNotice(false);
    EXPECT_EQ(AppNotifications::unreadCount(stored()), 2);

    AppNotifications::markAllRead(stored());
    EXPECT_EQ(AppNotifications::unreadCount(stored()), 0);
    // Marking has not saved anything by itself. This save clears the pending changes, so that the
    // second marking can be judged by `hasChanges()`.
    ASSERT_TRUE(store.context().save().ok());

    AppNotifications::markAllRead(stored());
    EXPECT_FALSE(store.context().hasChanges()) << "read notices are not written";
}

TEST_F(AppNotificationsTest, ClosingThePopoverMarksTheNoticesReadAndSaves)
{
    insertNotice(true);
    insertNotice(false);
    // Created after the inserts, whose own saves would otherwise be counted.
    QSignalSpy saves(&store.context(), &Store::ModelContext::didSave);

    EXPECT_TRUE(AppNotifications::markReadAfterViewing(stored(), gate).ok());
    EXPECT_EQ(AppNotifications::unreadCount(stored()), 0);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(saves.count(), 1);

    // The second call still reports success, but the save count stays at 1 because no notice was
    // left to mark.
    EXPECT_TRUE(AppNotifications::markReadAfterViewing(stored(), gate).ok());
    EXPECT_EQ(saves.count(), 1) << "nothing unread, nothing saved";
}

TEST_F(AppNotificationsTest, AFailedSaveOnClosingUndoesOnlyTheNoticesItMarked)
{
    AppNotification* seen = insertNotice(true);
    AppNotification* unseen = insertNotice(false);
    // Another screen's edit, waiting for its own save.
    auto* pending = store.insert<AppNotification>(QStringLiteral("Digest"), QString(),
                                                  AppNotificationSource::velmo, noticeTime, false);
    // Passing an already read notice along with an unread one checks that the rollback restores
    // earlier values: setting every notice it was given back to unread would fail here.
    seen->setRead(true); // unchanged, and must stay read

    store.context().failNextSave(QStringLiteral("disk I/O error"));
    // `pending` is left out of the list on purpose: it belongs to the same context, so discarding
    // all of the context's changes after the failure would lose it.
    const auto marked = AppNotifications::markReadAfterViewing({seen, unseen}, gate);
    ASSERT_FALSE(marked.ok());
    // A failed save is reported as a fixed Portuguese prefix followed by the store's own error
    // text.
    EXPECT_EQ(marked.error(),
              QStringLiteral("Não foi possível marcar as notificações como lidas: disk I/O error"));
    EXPECT_FALSE(unseen->read());
    EXPECT_TRUE(seen->read());

    // The other screen's insert survived and is saved by the next save, with the notice
    // still unread.
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_TRUE(stored().contains(pending));
    // The two unread ones are `unseen`, which was rolled back, and `pending`, which was never
    // marked; `seen` does not count.
    EXPECT_EQ(AppNotifications::unreadCount(stored()), 2);
}

TEST_F(AppNotificationsTest, ClosingThePopoverChangesNothingDuringAReset)
{
    insertNotice(false);
    // While this lease is held, the gate refuses writes, so the marking must fail before it
    // touches any notice.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    const auto marked = AppNotifications::markReadAfterViewing(stored(), gate);
    // The lease is released before the assertions, since a fatal one would leave the test early
    // with the reset still in progress for whatever runs next.
    LocalAccountLifecycle::finishReset(*lease);
    ASSERT_FALSE(marked.ok());
    EXPECT_EQ(marked.error(), QStringLiteral("A exclusão dos dados locais está em andamento. "
                                             "Aguarde a conclusão antes de fazer alterações."));
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(AppNotifications::unreadCount(stored()), 1);
}

// What the desktop showed is kept in the bell, unread, as the settings promise.
TEST_F(AppNotificationsTest, EveryNotificationTheDesktopShowedIsKeptInTheBell)
{
    NotificationServiceNotice notice(store.context());
    notice.delivered(QStringLiteral("Tomar remédio"), QStringLiteral("Rotina das 08:00"));
    const QList<AppNotification*> notices = stored();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first()->title(), QStringLiteral("Tomar remédio"));
    EXPECT_EQ(notices.first()->body(), QStringLiteral("Rotina das 08:00"));
    EXPECT_FALSE(notices.first()->read());
    EXPECT_FALSE(store.context().hasChanges()) << "saved";
}

// With no notification service answering, the bell says so once a run, however many
// notifications fail, and keeps each of them; the notices are stored.
TEST_F(AppNotificationsTest, AMissingNotificationServiceIsToldOnceAndEachReminderKept)
{
    NotificationServiceNotice notice(store.context());
    notice.deliveryFailed(QStringLiteral("Revisar contrato"), QStringLiteral("Às 09:00"));
    notice.deliveryFailed(QStringLiteral("Alongar"), QStringLiteral("Pausa de 5 minutos"));
    const QList<AppNotification*> notices = stored();
    QStringList titles;
    for (const AppNotification* each : notices) {
        titles << each->title();
        EXPECT_FALSE(each->read());
    }
    titles.sort();
    // Two failures give three notices: one for each reminder and a single one about the service. A
    // second service notice would make the lists differ in length.
    QStringList expected{QStringLiteral("Alongar"), QStringLiteral("Revisar contrato"),
                         NotificationServiceNotice::title};
    // Both lists go through the same sort, so the comparison does not depend on the order in which
    // the notices were stored.
    expected.sort();
    EXPECT_EQ(titles, expected);
    EXPECT_FALSE(store.context().hasChanges()) << "saved";
}
