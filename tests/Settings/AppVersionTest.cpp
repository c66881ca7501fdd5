/*
 * Pins how versions are compared, read from a header and decoded from a manifest. Header and
 * manifest both give a version with an optional build, which is what the comparison weighs against
 * the running one. Most tests walk a table of inputs and expected results. A manifest loses an
 * optional field whose value fails its check, but is refused whole when its form or its version is
 * wrong.
 */
#include "Settings/Update/AppVersion.h"
#include "Platform/Core/Result.h"
#include "Settings/Update/AppReleaseInfo.h"
#include "Settings/Update/AppUpdateManifestDecoder.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

struct OrderCase {
    const char* candidate;
    std::optional<qint64> build;
    const char* running;
    qint64 runningBuild;
    bool newer;
};

TEST(AppVersionTest, OrdersVersionsByTheirNumbersThenByTheBuild)
{
    // Pieces compare as numbers, so 1.10 beats 1.9. A missing piece counts as zero: 1.2 ties with
    // 1.2.0, and a tie without a candidate build is not newer. The build settles ties only, so
    // 1.1.9 with build 900 loses to 1.2.0 with build 5. An empty piece is left out, not read as
    // zero: 1..2 becomes 1.2 and beats 1.1, which 1.0.2 would not.
    const OrderCase cases[] = {
        {"1.10", std::nullopt, "1.9", 0, true},
        {"2.0", std::nullopt, "1.99.99", 0, true},
        {"1.2", std::nullopt, "1.2.0", 5, false},
        {"1.2.0", 5, "1.2.0", 5, false},
        {"1.2.0", 6, "1.2.0", 5, true},
        {"1.2.1", std::nullopt, "1.2.0", 5, true},
        {"1.1.9", 900, "1.2.0", 5, false},
        // Pieces that are not numbers are left out: 1.3b compares as 1.
        {"1.3b", std::nullopt, "1.2", 0, false},
        {"1..2", std::nullopt, "1.1", 0, true},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.candidate) + " vs " + c.running);
        EXPECT_EQ(AppVersion::isNewer({QString::fromLatin1(c.candidate), c.build},
                                      QString::fromLatin1(c.running), c.runningBuild),
                  c.newer);
    }
}

TEST(AppVersionTest, ReadsTheAdvertisedVersionHeader)
{
    // Outer white space is trimmed and an empty side of the plus is skipped, so +7 is version 7
    // without a build. Letters, a second plus, 41 characters or dots without a digit refuse the
    // header.
    const std::pair<QString, std::optional<VersionAndBuild>> cases[] = {
        {QStringLiteral("  1.4.0+57 \n"), VersionAndBuild{QStringLiteral("1.4.0"), 57}},
        {QStringLiteral("1.4.0"), VersionAndBuild{QStringLiteral("1.4.0"), std::nullopt}},
        {QStringLiteral("1.4.0+"), VersionAndBuild{QStringLiteral("1.4.0"), std::nullopt}},
        {QStringLiteral("+7"), VersionAndBuild{QStringLiteral("7"), std::nullopt}},
        {QString(41, QLatin1Char('1')), std::nullopt},
        {QStringLiteral("1.4.0+a"), std::nullopt},
        {QStringLiteral("1.4.0+5+6"), std::nullopt},
        {QStringLiteral("v1.4.0"), std::nullopt},
        {QStringLiteral("1.4.0-beta"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("..."), std::nullopt},
    };
    for (const auto& [header, expected] : cases) {
        SCOPED_TRACE(header.toStdString());
        EXPECT_EQ(AppVersion::parseHeader(header), expected);
    }
    // Unlike parseHeader, current() gives a result even for unusable input: a build that is not a
    // number becomes 0.
    EXPECT_EQ(AppVersion::current(QString(), QStringLiteral("x")),
              (VersionAndBuild{QStringLiteral("0"), 0}));
    EXPECT_EQ(AppVersion::current(QStringLiteral("1.2"), QStringLiteral("+31")),
              (VersionAndBuild{QStringLiteral("1.2"), 31}));
}

TEST(AppVersionTest, DecodesTheManifestDroppingWhatFailsItsCheck)
{
    // The literal is raw, so the \n in the notes reaches the decoder as a JSON escape and is
    // trimmed there. The capitals in .DEB must not matter, the digest is trimmed and lowered, and
    // the unknown key is ignored.
    const QByteArray manifest = R"({"version":"1.4.0","build":57,
        "releaseNotes":"  Novidades\n ","downloadURL":"https://dl.example.org/Orv-Velmo-1.4.0.DEB",
        "sha256":"  ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789 ",
        "publishedAt":"2026-09-30T12:00:00.250Z","extra":true})";
    const auto decoded = AppUpdateManifestDecoder::decode(manifest);
    ASSERT_TRUE(decoded.ok());
    const AppReleaseInfo& release = decoded.value();
    EXPECT_EQ(release.displayVersion(), QStringLiteral("1.4.0 (build 57)"));
    EXPECT_EQ(release.releaseNotes, QStringLiteral("Novidades"));
    EXPECT_EQ(release.downloadURL, QUrl("https://dl.example.org/Orv-Velmo-1.4.0.DEB"));
    EXPECT_EQ(release.sha256,
              QStringLiteral("abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789"));
    EXPECT_EQ(release.publishedAt, QDateTime(QDate(2026, 9, 30), QTime(12, 0, 0, 250), Qt::UTC));
    EXPECT_EQ(AppReleaseInfo::fromStoredForm(release.storedForm()), release);

    struct Dropped {
        const char* field;
        QByteArray json;
    };
    // Each entry is one JSON member spliced into a manifest that otherwise holds just a version.
    // The digests break one rule apiece: 63 digits is one short, while 63 plus a g has all 64
    // characters and fails on the letter.
    const Dropped dropped[] = {
        {"http address", R"("downloadURL":"http://dl.example.org/a.deb")"},
        {"zip", R"("downloadURL":"https://dl.example.org/a.zip")"},
        {"dmg", R"("downloadURL":"https://dl.example.org/a.dmg")"},
        {"63 digits", R"("sha256":")" + QByteArray(63, 'a') + R"(")"},
        {"not hex", R"("sha256":")" + QByteArray(63, 'a') + R"(g")"},
        {"date only", R"("publishedAt":"2026-09-30")"},
    };
    for (const Dropped& d : dropped) {
        SCOPED_TRACE(d.field);
        const auto result = AppUpdateManifestDecoder::decode(R"({"version":"2.0",)" + d.json + "}");
        ASSERT_TRUE(result.ok());
        // The bad member is dropped and the other optional ones are absent, so the same checks fit
        // every entry.
        EXPECT_EQ(result.value().downloadURL, std::nullopt);
        EXPECT_EQ(result.value().sha256, std::nullopt);
        EXPECT_EQ(result.value().publishedAt, std::nullopt);
        EXPECT_EQ(result.value().releaseNotes, QString());
    }
    const auto offset = AppUpdateManifestDecoder::decode(
        R"({"version":"2.0","publishedAt":"2026-09-30T12:00:00-03:00",
            "downloadURL":"https://h/x/Orv-Velmo.AppImage"})");
    ASSERT_TRUE(offset.ok());
    EXPECT_EQ(offset.value().publishedAt, QDateTime(QDate(2026, 9, 30), QTime(15, 0), Qt::UTC));
    EXPECT_TRUE(offset.value().downloadURL.has_value());
}

TEST(AppVersionTest, RefusesAManifestOnlyForItsFormOrItsVersion)
{
    // A missing version or a build given as text is a fault of form, hence decoding. The text v1.0
    // has the right type but fails the version rule, hence invalidManifest.
    const std::pair<QByteArray, AppUpdateError::Kind> cases[] = {
        {"não é json", AppUpdateError::Kind::decoding},
        {R"({"build":3})", AppUpdateError::Kind::decoding},
        {R"({"version":"1.0","build":"57"})", AppUpdateError::Kind::decoding},
        {R"({"version":"v1.0"})", AppUpdateError::Kind::invalidManifest},
    };
    for (const auto& [body, kind] : cases) {
        SCOPED_TRACE(body.toStdString());
        const auto result = AppUpdateManifestDecoder::decode(body);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, kind);
        EXPECT_FALSE(result.error().description().isEmpty());
    }
    // Said in Portuguese, where the reader stopped, not in Qt's English.
    const auto cut = AppUpdateManifestDecoder::decode(R"({"version":"1.0")");
    ASSERT_FALSE(cut.ok());
    // The cut text is 16 characters long (brace 1, key 9, colon 1, value 5), so the reader stops
    // at its end.
    EXPECT_TRUE(cut.error().description().contains(QStringLiteral("sem fim (posição 16)")))
        << cut.error().description().toStdString();
    EXPECT_FALSE(cut.error().description().contains(QStringLiteral("unterminated")));
    EXPECT_EQ(AppUpdateError::of(AppUpdateError::Kind::invalidManifest).description(),
              QStringLiteral("O servidor respondeu com informações de versão inválidas."));
    EXPECT_EQ(AppReleaseInfo{QStringLiteral("1.4.0")}.displayVersion(), QStringLiteral("1.4.0"));
    // Plain http to this machine is admitted only when asked for.
    EXPECT_FALSE(AppUpdateManifestDecoder::isAllowedInstallerURL(QUrl("http://127.0.0.1/a.deb")));
    EXPECT_TRUE(
        AppUpdateManifestDecoder::isAllowedInstallerURL(QUrl("http://127.0.0.1/a.deb"), true));
    // The flag widens the rule for the local machine; this other host is still refused over http.
    EXPECT_FALSE(
        AppUpdateManifestDecoder::isAllowedInstallerURL(QUrl("http://example.org/a.deb"), true));
}

} // namespace
