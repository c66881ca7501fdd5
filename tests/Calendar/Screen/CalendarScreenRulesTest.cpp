// The calendar screen's small rules: the stored display mode, the cache scope of a set of
// accounts, where a task sits, and which accounts the stored tokens connect.
#include "Calendar/Screen/CalendarCredentialAccess.h"
#include "Calendar/Screen/CalendarDisplayMode.h"
#include "Calendar/Screen/CalendarTaskPlacementLogic.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestWait.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPauloCalendar;

// The raw text must match exactly. "Mes" has no accent, while the title shown to the user is
// "Mês", so storing a title instead of a raw value reads back as the week. Lower-case "dia" and a
// missing value end there too.
TEST(CalendarScreenRulesTest, TheStoredModeIsOneOfThreeRawTextsOrTheWeek)
{
    const struct {
        std::optional<QString> stored;
        CalendarDisplayMode mode;
    } cases[] = {
        {QStringLiteral("Dia"), CalendarDisplayMode::day},
        {QStringLiteral("Semana"), CalendarDisplayMode::week},
        {QStringLiteral("Mes"), CalendarDisplayMode::month},
        {QStringLiteral("Mês"), CalendarDisplayMode::week},
        {QStringLiteral("dia"), CalendarDisplayMode::week},
        {std::nullopt, CalendarDisplayMode::week},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("(none)")).toStdString());
        EXPECT_EQ(CalendarDisplayModes::stored(c.stored), c.mode);
    }
    EXPECT_EQ(CalendarDisplayModes::title(CalendarDisplayMode::month), "Mês");
}

TEST(CalendarScreenRulesTest, TheScopeNamesTheAccountsWhateverTheirCaseAndOrder)
{
    const struct {
        const char* name;
        std::optional<QString> google;
        QStringList microsoft;
        QString scope;
    } cases[] = {
        {"no account", std::nullopt, {}, "17:calendar-cache-v2|8:google:-"},
        {"Google and two Microsoft accounts, sorted",
         QStringLiteral("Ana@Example.com"),
         {QStringLiteral("zeca@x.io"), QStringLiteral("Bia@x.io")},
         "17:calendar-cache-v2|22:google:ana@example.com|18:microsoft:bia@x.io|"
         "19:microsoft:zeca@x.io"},
        {"Microsoft only",
         std::nullopt,
         {QStringLiteral("bia@x.io")},
         "17:calendar-cache-v2|8:google:-|18:microsoft:bia@x.io"},
        {"an empty Google e-mail", QString(), {}, "17:calendar-cache-v2|7:google:"},
        {"lengths in UTF-8 bytes",
         QStringLiteral("joão@x.io"),
         {},
         "17:calendar-cache-v2|17:google:joão@x.io"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalendarCredentialSnapshot::cacheScope(c.google, c.microsoft), c.scope);
    }
    // The same accounts in other letter case and the other order must give the text of the second
    // row, so that row has to stay at index 1. A plain comparison would put "ZECA" before "bia";
    // the expected order holds only if the e-mails are lower-cased before they are sorted.
    EXPECT_EQ(CalendarCredentialSnapshot::cacheScope(
                  QStringLiteral("ANA@example.com"),
                  {QStringLiteral("bia@x.io"), QStringLiteral("ZECA@x.io")}),
              cases[1].scope);
}

TEST(CalendarScreenRulesTest, ATaskSitsAtItsCompletionItsStartOrNoonOfItsDay)
{
    // The records are built on the store, so the store is declared first and outlives them.
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, inSaoPaulo(2026, 12, 1, 9));
    const QString done = QStringLiteral("Concluidos");
    const QDateTime finished = inSaoPaulo(2026, 12, 3, 17, 30);
    const QDateTime start = inSaoPaulo(2026, 12, 4, 9);
    // The last two columns differ on purpose: display is where the task is drawn, timed is set
    // only when there is a real time. Completion is looked at first, so the first row sits on
    // December 3 at 17:30 although its day key says December 9. A completed task without a
    // completion time gets neither date, even with a scheduled start. A bare day key gives 12:00
    // of that day for display and nothing for timed.
    const struct {
        const char* name;
        QString status;
        std::optional<QDateTime> completedAt;
        QString dayKey;
        std::optional<QDateTime> scheduledAt;
        std::optional<QDateTime> display;
        std::optional<QDateTime> timed;
    } cases[] = {
        {"completed, whatever its schedule", done, finished, "2026-12-09", std::nullopt, finished,
         finished},
        {"completed without a time", done, std::nullopt, "2026-12-09", start, std::nullopt,
         std::nullopt},
        {"timed", "Inbox", std::nullopt, QString(), start, start, start},
        {"date-only at noon, with no time", "Inbox", std::nullopt, "2026-12-09", std::nullopt,
         inSaoPaulo(2026, 12, 9, 12), std::nullopt},
        {"a status that is not exactly completed", "concluidos", finished, "2026-12-09",
         std::nullopt, inSaoPaulo(2026, 12, 9, 12), std::nullopt},
        {"a day key that does not parse", "Inbox", std::nullopt, "amanhã", std::nullopt,
         std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from new fields, so nothing set for one row carries over to the next.
        IssueTask::Fields fields = records.taskFields(QString::fromUtf8(c.name));
        fields.statusRawValue = c.status;
        fields.completedAt = c.completedAt;
        fields.scheduledDayKey = c.dayKey;
        fields.scheduledAt = c.scheduledAt;
        const IssueTask& task = *records.task(fields);
        EXPECT_EQ(CalendarTaskPlacementLogic::displayDate(task, saoPauloCalendar), c.display);
        EXPECT_EQ(CalendarTaskPlacementLogic::timedDate(task), c.timed);
    }
}

namespace {

// Runs the credential access on real token stores over an in-memory keychain and in-memory
// defaults. GoogleTest builds a new fixture for each test, so each one starts with no tokens and
// no chosen account.
class CalendarCredentialAccessTest : public ::testing::Test {
protected:
    void google(const QString& email, ConnectedAppFeature feature, bool primary = false)
    {
        GoogleToken token{QStringLiteral("a"), QStringLiteral("r"), email, stamp, feature, {}};
        ASSERT_TRUE(GoogleTokenStore(keychain, GoogleToken::keychainService())
                        .save(token, feature, primary));
    }
    // Microsoft tokens are saved here with the last argument false, the place where the Google
    // helper passes its primary flag.
    void microsoft(const QString& email, std::optional<ConnectedAppFeature> feature)
    {
        MicrosoftToken token;
        token.accessToken = QStringLiteral("a");
        token.email = email;
        // The token expires at the very instant the fixture's clock starts at, and the tests still
        // expect its account in the snapshot.
        token.expiresAt = stamp;
        token.feature = feature;
        ASSERT_TRUE(MicrosoftTokenStore(keychain, MicrosoftToken::keychainService())
                        .save(token, feature, false));
    }
    // Builds a new access object on each call, so a change to the defaults or the keychain between
    // two calls shows in the next snapshot.
    CalendarCredentialSnapshot load(ProcessFlags flags = {})
    {
        // The access object is a temporary that is gone when this statement ends, so the future
        // has to finish without it.
        const auto future = CalendarCredentialAccess(credentials, *defaults, flags).load();
        // An ASSERT would not compile here, because it returns without a value and this method
        // returns a snapshot.
        EXPECT_TRUE(TestSupport::waitUntilFinished(future));
        return future.result();
    }

    // Members are built from top to bottom, and the order counts: the clock takes the stamp, and
    // the credentials take the keychain, the defaults, the clock and the connections.
    const QDateTime stamp = inSaoPaulo(2026, 12, 1, 9);
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{stamp};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
};

} // namespace

TEST_F(CalendarCredentialAccessTest, TheChosenGoogleAccountFallsBackToThePrimaryCalendarToken)
{
    const auto feature = ConnectedAppFeature::calendar;
    google(QStringLiteral("primeira@x.io"), feature, true);
    // Saved without the primary flag, this account can win only by being chosen.
    google(QStringLiteral("Escolhida@x.io"), feature);
    google(QStringLiteral("so-email@x.io"), ConnectedAppFeature::email);
    microsoft(QStringLiteral("Zeca@x.io"), feature);
    microsoft(QStringLiteral("bia@x.io"), feature);
    microsoft(QStringLiteral("caixa@x.io"), ConnectedAppFeature::email);

    const struct {
        const char* name;
        std::optional<QString> chosen;
        QString google;
    } cases[] = {
        {"none chosen: the primary", std::nullopt, "primeira@x.io"},
        {"chosen in other letter case: the token's case", "escolhida@X.io", "Escolhida@x.io"},
        {"chosen, but its token is gone", "antiga@x.io", "primeira@x.io"},
        {"chosen, but only for e-mail", "so-email@x.io", "primeira@x.io"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The defaults are shared by all rows, so the row with no choice has to remove the key.
        if (c.chosen)
            defaults->setString(CalendarCredentialAccess::googleAccountKey, *c.chosen);
        else
            defaults->remove(CalendarCredentialAccess::googleAccountKey);
        const CalendarCredentialSnapshot snapshot = load();
        EXPECT_EQ(snapshot.googleAccountEmail, c.google);
        // The tokens were saved with Zeca first, and a comparison by character code would also put
        // "Z" before "b". The list is therefore sorted without regard to case, yet keeps each
        // e-mail as it was saved.
        EXPECT_EQ(snapshot.microsoftAccountEmails,
                  QStringList({QStringLiteral("bia@x.io"), QStringLiteral("Zeca@x.io")}))
            << "calendar tokens only, by e-mail";
    }
}

TEST_F(CalendarCredentialAccessTest, AnIsolatedProcessOrAnEmptyStoreSeesNoAccount)
{
    // This has to run before the token below is saved: it shows that an empty keychain gives the
    // same snapshot as an isolated process.
    EXPECT_EQ(load(), CalendarCredentialSnapshot::isolated());
    EXPECT_FALSE(load().isConnected());
    // With a token in place, the loop below proves that the flags hide an account that is really
    // there.
    google(QStringLiteral("ana@x.io"), ConnectedAppFeature::calendar, true);
    EXPECT_TRUE(load().isConnected());
    // Each set of flags has just one switched on, so any one of the three is enough to isolate the
    // process.
    for (const ProcessFlags flags :
         {ProcessFlags{true, false, false}, ProcessFlags{false, true, false},
          ProcessFlags{false, false, true}})
        EXPECT_EQ(load(flags), CalendarCredentialSnapshot::isolated());
}
