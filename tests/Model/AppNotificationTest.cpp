/*
 * Checks a notice's starting values, the reading of its source and display title from stored
 * strings, and its return from a reopened store. The first test needs a store with a fixed clock
 * because the creation time is stamped on insertion; the second works on a loose object, and the
 * third on the shared store fixture.
 */
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/Clock.h"
#include "RecordStore.h"
#include "TestStore.h"

namespace {

const QDateTime noticeTime = QDateTime(QDate(2026, 3, 7), QTime(9, 30), Qt::UTC);

using AppNotificationStore = RecordStore;

} // namespace

TEST(AppNotification, ANewNoticeIsAnUnreadSystemNotice)
{
    TestSupport::TestStore store;
    // The clock must be in place before the insert below, which takes the creation time from it.
    // Standing still, it allows an exact comparison.
    const Platform::ManualClock clock(noticeTime);
    store.context().setClock(clock);
    const AppNotification& notice = *store.insert<AppNotification>();
    EXPECT_EQ(notice.title(), "");
    EXPECT_EQ(notice.body(), "");
    EXPECT_EQ(notice.sourceRawValue(), "system");
    EXPECT_EQ(notice.createdAt(), noticeTime) << "stamped as it joins the store";
    EXPECT_FALSE(notice.read());
}

TEST(AppNotification, SourceAndDisplayTitleFollowTheStoredStrings)
{
    struct Case {
        const char* source;
        const char* title;
        AppNotificationSource expectedSource;
        const char* expectedTitle;
    };
    // The opening is reworded only for a calendar source, only at the start of the title and only
    // with more text after it. "Calendar" with a capital is no known source, so it reads as system
    // and its title stays as it is.
    const QList<Case> cases{
        {"calendar", "Agenda criou 3 eventos", AppNotificationSource::calendar,
         "Reuniões e Eventos criou 3 eventos"},
        {"planner", "Agenda criou 3 eventos", AppNotificationSource::planner,
         "Agenda criou 3 eventos"},
        {"calendar", "Hoje a Agenda criou 3 eventos", AppNotificationSource::calendar,
         "Hoje a Agenda criou 3 eventos"},
        {"calendar", "Agenda criou", AppNotificationSource::calendar, "Agenda criou"},
        {"Calendar", "Agenda criou 1 evento", AppNotificationSource::system,
         "Agenda criou 1 evento"},
        {"", "Olá", AppNotificationSource::system, "Olá"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        AppNotification notice;
        notice.setSourceRawValue(QString::fromUtf8(c.source));
        notice.setTitle(QString::fromUtf8(c.title));
        EXPECT_EQ(notice.source(), c.expectedSource);
        EXPECT_EQ(notice.displayTitle(), QString::fromUtf8(c.expectedTitle));
        EXPECT_EQ(notice.sourceRawValue(), QString::fromUtf8(c.source)) << "kept as stored";
    }
}

TEST_F(AppNotificationStore, ANoticeRoundTrips)
{
    const AppNotification* notice = roundTrip(std::make_unique<AppNotification>(
        QStringLiteral("Regras aplicadas"), QStringLiteral("2 atividades atribuídas"),
        AppNotificationSource::rule, noticeTime, true));
    ASSERT_NE(notice, nullptr);
    // The source went in as an enum value and was stored as text, so this reads it back through
    // the string conversion.
    EXPECT_EQ(notice->source(), AppNotificationSource::rule);
}
