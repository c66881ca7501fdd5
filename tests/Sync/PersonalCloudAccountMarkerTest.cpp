/*
 * Checks how a signed-in account is recognised from a stored marker, how that marker is kept on
 * disk, and what the identity provider answers. Evaluate takes a record name and an optional
 * marker: without a marker it returns a new one inside FirstAccount, and with one it gives a
 * verdict on whether the name matches. The file store tests take their marker from the same
 * function, so what is saved and reloaded is a marker that evaluate itself made.
 */
#include "Platform/Core/Result.h"
#include "Sync/PersonalCloud/FilePersonalCloudAccountMarkerStore.h"
#include "Sync/PersonalCloud/NoPersonalCloudAccountIdentity.h"
#include "Sync/PersonalCloud/PersonalCloudAccountIsolation.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace PersonalCloudAccountIsolation;

// The 125 ms are deliberate: they show up in the saved number and in the reloaded marker, so a
// store that kept whole seconds would fail.
const QDateTime now(QDate(2026, 10, 2), QTime(9, 0, 0, 125), QTimeZone::utc());
const QString recordName = QStringLiteral("_a1b2c3d4e5f6");

// Keeps the nine permission bits and drops the file type. If stat fails, the zeroed struct gives
// mode 0 and the failure is recorded.
unsigned modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 0777;
}

// Passing no marker leads to the FirstAccount verdict, and std::get throws if evaluate returns
// another one. The fixed salt makes the digest the same on each call with the same name.
PersonalCloudAccountMarker markerFor(const QString& name, const QByteArray& salt)
{
    return std::get<FirstAccount>(evaluate(name, std::nullopt, now, [salt] { return salt; }))
        .marker;
}

} // namespace

// A marker made for a name recognises that name and no other, whatever damage it has it reads
// as unreadable, and every adoption draws a fresh salt.
TEST(PersonalCloudAccountIsolation, AMarkerRecognisesItsOwnNameAndNoOther)
{
    const PersonalCloudAccountMarker marker = markerFor(recordName, QByteArray(32, '\x07'));
    EXPECT_EQ(marker.formatVersion, 1);
    // 32 bytes are 256 bits, and at 6 bits a character that takes 43 characters without padding.
    // The salt and the digest both have this length.
    EXPECT_EQ(marker.saltBase64URL.size(), 43);
    EXPECT_EQ(marker.userRecordDigest.size(), 43);
    EXPECT_EQ(marker.recordedAt, now);

    // Each change is made to a copy, so the cases do not affect one another or the good marker.
    const auto changed = [&marker](auto change) {
        PersonalCloudAccountMarker copy = marker;
        change(copy);
        return copy;
    };
    // Unreadable and different are separate verdicts. An empty digest makes the marker unreadable,
    // but one cut to 42 characters is still compared, fails to match and counts as a different
    // account.
    const struct {
        const char* name;
        QString recordName;
        PersonalCloudAccountMarker marker;
        Verdict verdict;
    } cases[] = {
        {"the same name", recordName, marker, SameAccount{}},
        {"another name", QStringLiteral("_ffffffff"), marker, DifferentAccount{}},
        {"format 2", recordName, changed([](auto& m) { m.formatVersion = 2; }), UnreadableMarker{}},
        {"no digest", recordName, changed([](auto& m) { m.userRecordDigest.clear(); }),
         UnreadableMarker{}},
        {"a salt that is not Base64", recordName,
         changed([](auto& m) { m.saltBase64URL = QStringLiteral("***"); }), UnreadableMarker{}},
        {"an empty salt", recordName, changed([](auto& m) { m.saltBase64URL.clear(); }),
         UnreadableMarker{}},
        {"a digest one character short", recordName,
         changed([](auto& m) { m.userRecordDigest.chop(1); }), DifferentAccount{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(evaluate(c.recordName, c.marker, now), c.verdict);
    }

    // A name beyond ASCII is digested over its UTF-8 bytes.
    const QString accented = QStringLiteral("_joão-ç");
    // The salt here is four bytes long, so evaluate does not insist on the 32 used above.
    EXPECT_EQ(evaluate(accented, markerFor(accented, "salt"), now), Verdict(SameAccount{}));
    // A fixed name and key with a fixed answer pin the digest itself. If its calculation changed,
    // markers already saved would no longer match their own names.
    EXPECT_EQ(digest(QStringLiteral("x"), QByteArray("k")),
              QStringLiteral("w47ciBXISJ9kc4l49EAI-FljRVRfC6po72_PXFPlcYk"));

    // No salt source is passed, so evaluate draws its own. The name is the same both times, which
    // leaves the salt as the reason the digests differ.
    const auto first = std::get<FirstAccount>(evaluate(recordName, std::nullopt, now)).marker;
    const auto second = std::get<FirstAccount>(evaluate(recordName, std::nullopt, now)).marker;
    EXPECT_NE(first.saltBase64URL, second.saltBase64URL);
    EXPECT_NE(first.userRecordDigest, second.userRecordDigest);
}

// The file store makes its folder owner-only, writes the marker owner-only in its sorted form,
// reads it back, and clears it (a missing file is no error).
TEST(FilePersonalCloudAccountMarkerStore, SavesReadsAndClearsTheMarkerOwnerOnly)
{
    TestSupport::TempFolder home;
    const QString folder = home.file(QStringLiteral("Ov Velmo Beta"));
    FilePersonalCloudAccountMarkerStore store(folder);
    // The folder does not exist yet. Clearing succeeds, and loading succeeds with an empty
    // optional, so "no marker" is not reported as an error.
    EXPECT_TRUE(store.clearMarker().ok());
    ASSERT_TRUE(store.loadMarker().ok());
    EXPECT_FALSE(store.loadMarker().value().has_value());

    const PersonalCloudAccountMarker marker = markerFor(recordName, QByteArray(32, '\x01'));
    ASSERT_TRUE(store.saveMarker(marker).ok());
    EXPECT_EQ(modeOf(folder), 0700u);
    const QString file = QDir(folder).filePath(QStringLiteral("personal-cloud-account.marker"));
    EXPECT_EQ(modeOf(file), 0600u);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The keys are in alphabetical order with no spaces, and recordedAt is in milliseconds since
    // 1970: 1790931600 seconds for 09:00 UTC on that day, then 125. The salt and digest are plain
    // ASCII, so toLatin1 loses nothing.
    EXPECT_EQ(written.readAll(),
              QByteArray("{\"formatVersion\":1,\"recordedAt\":1790931600125,\"saltBase64URL\":\"") +
                  marker.saltBase64URL.toLatin1() + "\",\"userRecordDigest\":\"" +
                  marker.userRecordDigest.toLatin1() + "\"}");
    written.close();
    ASSERT_TRUE(store.loadMarker().ok());
    EXPECT_EQ(store.loadMarker().value(), marker);

    ASSERT_TRUE(store.clearMarker().ok());
    EXPECT_FALSE(QFile::exists(file));
    // The file is already gone, so clearing can be repeated without an error.
    EXPECT_TRUE(store.clearMarker().ok());
}

// This build's identity provider reports that no account is signed in.
TEST(NoPersonalCloudAccountIdentity, ReportsNoAccount)
{
    NoPersonalCloudAccountIdentity provider;
    const auto answer = provider.currentRecordName().result();
    // Having no account is reported as an error, not as an empty record name that a caller might
    // go on to digest.
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error(), NoPersonalCloudAccountIdentity::noAccountText());
}
