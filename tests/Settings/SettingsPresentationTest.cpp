/*
 * Compares the texts and values that the settings helpers compute with literal expectations,
 * without building a widget. Three tests walk a table of cases, and SCOPED_TRACE puts the case's
 * name into a failure, since one set of expectations serves the whole table. The last test reads
 * the status line of an AppUpdateService built afresh for each reading. It asks for no check: the
 * state is written into the defaults by hand.
 */
#include "Settings/HourRange.h"
#include "Settings/PrivacyEffectiveValues.h"
#include "Settings/UpdateSectionPresentation.h"

#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"

#include <gtest/gtest.h>

namespace {

using Download = AppUpdateService::DownloadState;

// The moved end stops at the other one instead of pushing it. With 14-14 stored, a start asked for
// at 15 stays at 14. A range already stored inverted, 16-14, is mended by the next move: a start
// moved down to 15 lands on 14, and an end moved up to 15 lands on 16.
TEST(SettingsPresentationTest, MealWindowEndsNeverCrossEachOther)
{
    struct Case {
        const char* name;
        qint64 start, end;
        bool movesStart;
        qint64 to;
        qint64 storedStart, storedEnd;
    };
    const Case cases[] = {
        {"start up to the end", 12, 14, true, 14, 14, 14},
        {"start past the end", 14, 14, true, 15, 14, 14},
        {"end below the start", 12, 14, false, 11, 12, 12},
        {"stored inverted, start down", 16, 14, true, 15, 14, 14},
        {"stored inverted, end up", 16, 14, false, 15, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The helpers take the wanted hour first and the opposite end, which acts as the limit,
        // second. The other end is kept as stored.
        const qint64 start = c.movesStart ? HourRange::startFor(c.to, c.end) : c.start;
        const qint64 end = c.movesStart ? c.end : HourRange::endFor(c.to, c.start);
        EXPECT_EQ(start, c.storedStart);
        EXPECT_EQ(end, c.storedEnd);
    }
    EXPECT_EQ(HourRange::rangeText(9, 0), QStringLiteral("09:00-00:00"));
    EXPECT_EQ(HourRange::rangeText(12, 14), QStringLiteral("12:00-14:00"));
}

TEST(SettingsPresentationTest, ThePrivacyRowsSayWhatTheTrackerStores)
{
    struct Case {
        const char* name;
        bool tracking, privateMode, titles, queries;
        const char* recording;
        const char* titlesValue;
        const char* queriesValue;
    };
    // The two storing switches count only while tracking is on and private mode is off. In the
    // last two rows both switches are on, yet the values read as if they were off.
    const Case cases[] = {
        {"tracking", true, false, false, false, "pode registrar metadados", "sanitizado",
         "removido"},
        {"tracking, both on", true, false, true, true, "pode registrar metadados", "permitido",
         "permitido"},
        {"private", true, true, true, true, "sem registro", "sanitizado", "removido"},
        {"paused", false, false, true, true, "sem registro", "sanitizado", "removido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings;
        settings.setTrackingEnabled(c.tracking);
        settings.setPrivateModeEnabled(c.privateMode);
        settings.setStoreFullWindowTitles(c.titles);
        settings.setStoreURLQueryStrings(c.queries);
        const QList<PrivacyEffectiveValue> rows = PrivacyEffectiveValues::make(settings);
        // Ends the test on a mismatch, because the rows are then read by position and at() must
        // not run past the list.
        ASSERT_EQ(rows.size(), 5);
        EXPECT_EQ(rows.at(0).value, QString::fromUtf8(c.recording));
        EXPECT_EQ(rows.at(1).value, QString::fromUtf8(c.titlesValue));
        EXPECT_EQ(rows.at(2).value, QString::fromUtf8(c.queriesValue));
        EXPECT_EQ(rows.at(3).value, QStringLiteral("metadados mínimos e URLs sanitizadas"));
    }
}

TEST(SettingsPresentationTest, AReleaseIsOfferedOnlyWithAnInstallerAndItsDigest)
{
    // The digest has 64 characters, the length of a SHA-256 in hexadecimal. The upper-case suffix
    // makes the footer check below cover a match that ignores case.
    const AppReleaseInfo complete{QStringLiteral("1.3.0"), std::nullopt, QString(),
                                  QUrl("https://h/Orv-Velmo.DEB"), QString(64, QLatin1Char('a'))};
    // Built from one another, so `nothing` lacks both the digest and the address. Its expected
    // reason names the missing installer, which is therefore reported ahead of the missing digest.
    AppReleaseInfo noDigest = complete;
    noDigest.sha256.reset();
    AppReleaseInfo nothing = noDigest;
    nothing.downloadURL.reset();
    AppReleaseInfo appImage = complete;
    appImage.downloadURL = QUrl("https://h/Orv-Velmo.AppImage");
    struct Case {
        const char* name;
        AppReleaseInfo release;
        Download state;
        // Empty when the download may start, which includes a new try after a failed one.
        std::optional<QString> reason;
    };
    const Case cases[] = {
        {"complete", complete, {}, std::nullopt},
        {"failed before", complete, Download::failed(QStringLiteral("x")), std::nullopt},
        {"no digest",
         noDigest,
         {},
         QStringLiteral("Esta versão ainda não tem verificação de integridade publicada")},
        {"nothing",
         nothing,
         {},
         QStringLiteral("Esta versão ainda não tem instalador para baixar")},
        {"downloading",
         complete,
         {Download::Kind::downloading, {}},
         QStringLiteral("O download já está em andamento")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpdateSectionPresentation::downloadDisabledReason(c.release, c.state), c.reason);
    }
    // The footer goes by the address: a .deb is called a package, while an AppImage or no address
    // gets the general wording.
    EXPECT_TRUE(UpdateSectionPresentation::releaseFooter(complete).startsWith("O pacote"));
    EXPECT_TRUE(UpdateSectionPresentation::releaseFooter(appImage).startsWith("O instalador"));
    EXPECT_TRUE(UpdateSectionPresentation::releaseFooter(nothing).startsWith("O instalador"));
    EXPECT_EQ(UpdateSectionPresentation::downloadStatus({Download::Kind::opened, "/d/App 2.deb"}),
              (UpdateSectionPresentation::Line{QStringLiteral("Instalador aberto: App 2.deb"),
                                               UpdateSectionPresentation::Tone::success}));
    EXPECT_EQ(UpdateSectionPresentation::downloadStatus({}), std::nullopt);
    EXPECT_EQ(UpdateSectionPresentation::installedVersionText({QStringLiteral("1.4.0"), 27}),
              QStringLiteral("1.4.0 (build 27)"));
}

TEST(SettingsPresentationTest, TheStatusLineFollowsTheCheck)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    Platform::NetworkHttpTransport transport;
    std::optional<QUrl> backend = QUrl("https://atualizacoes.example.org/");
    // Captures by reference, so changes made to `defaults` and `backend` between the calls reach
    // the next service.
    const auto service = [&] {
        return std::make_unique<AppUpdateService>(
            AppUpdateService::Environment{*defaults, transport, Platform::Clock::system(),
                                          [] {
                                              return VersionAndBuild{QStringLiteral("1.2.0"), 5};
                                          },
                                          [&] { return backend; }, [] { return false; },
                                          [] { return QString(); }, [](const QString&) {}});
    };
    EXPECT_EQ(UpdateSectionPresentation::statusLine(*service()).text,
              QStringLiteral("Ainda não verificado neste computador."));
    defaults->setDate("updates.lastCheckedAt", QDateTime::currentDateTimeUtc());
    EXPECT_TRUE(UpdateSectionPresentation::statusLine(*service())
                    .text.startsWith(QStringLiteral("Última verificação: ")));
    // The date stored above is still there: a known release takes precedence over the time of the
    // last check.
    defaults->setData(
        "updates.availableRelease",
        AppReleaseInfo{QStringLiteral("1.3.0"), std::nullopt, QString()}.storedForm());
    EXPECT_EQ(UpdateSectionPresentation::statusLine(*service()).text,
              QStringLiteral("Há uma versão nova abaixo."));
    // With the release gone and the date still stored, a missing address wins over the time of the
    // last check.
    defaults->remove("updates.availableRelease");
    backend.reset();
    EXPECT_EQ(UpdateSectionPresentation::statusLine(*service()).text,
              QStringLiteral("O servidor de atualizações não está configurado neste build."));
}

} // namespace
