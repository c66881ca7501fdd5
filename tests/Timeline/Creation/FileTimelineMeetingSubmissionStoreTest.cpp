/*
 * Checks how a pending meeting submission is kept on disk: which bytes a save writes, which ones a
 * load accepts, and which files or folders are refused. The file tests work under a temporary root
 * and call store() anew for each step, so nothing passes from a save to a load through the store
 * object. storedMeeting() and storedDraftJson hold the same meeting as a value and as JSON; tests
 * write that JSON with various tails or intervals and compare the outcome with the value or an
 * error kind. A last test takes the transient store through save, load and remove.
 */
#include "FileContents.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"

#include "Timeline/Creation/FileTimelineMeetingSubmissionStore.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

using StoreKind = TimelineMeetingSubmissionStoreError::Kind;

// State is left at its default, which the saved JSON below shows as "pending". The message and the
// refused retry differ from what a load fills in by itself, so a field lost on the way shows up in
// the comparison.
TimelinePendingMeetingSubmission storedMeeting(QStringList guests = {
                                                   QStringLiteral("ana@exemplo.com.br")})
{
    // The 123 ms past the whole second would be lost by a store that kept only seconds, and the
    // loaded value would then differ.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1773838800123, Qt::UTC);
    return {.draft = {QUuid(QStringLiteral("6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b")),
                      QStringLiteral("Revisão/planejamento"),
                      std::move(guests),
                      QStringLiteral("Sala 3"),
                      QStringLiteral("https://meet.exemplo.com/x"),
                      {start, start.addSecs(2700)},
                      QStringLiteral("google:ana@exemplo.com.br")},
            .failureMessage = QStringLiteral("Falha de rede: tempo esgotado."),
            .retryAllowed = false};
}

// Must stay in step with storedMeeting() called with its default guest, down to key order, escaped
// slashes and the upper-case UUID, because a saved record is compared byte by byte. The start is
// in milliseconds but the duration in seconds. It has no outer braces: a test adds "{" before it
// and a tail that closes the object.
const QByteArray storedDraftJson =
    R"("draft":{"creationAttemptID":"6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B",)"
    R"("destinationID":"google:ana@exemplo.com.br","guestEmails":["ana@exemplo.com.br"],)"
    R"("interval":{"duration":2700,"start":1773838800123},"location":"Sala 3",)"
    R"("meetingLink":"https:\/\/meet.exemplo.com\/x","title":"Revisão\/planejamento"})";

class FileTimelineMeetingSubmissionStoreTest : public ::testing::Test {
protected:
    // Only a path: nothing creates the folder until a test or a save does.
    QString folder() const { return m_root.file(QStringLiteral(".meeting-submission")); }
    QString record() const { return folder() + QStringLiteral("/pending-v1.json"); }
    FileTimelineMeetingSubmissionStore store() const
    {
        return FileTimelineMeetingSubmissionStore(folder());
    }

    // Gives nullopt for success, so one comparison covers both "must work" and "must fail with
    // this kind", whatever value type the result carries.
    static std::optional<StoreKind> failureKind(const auto& result)
    {
        return result.ok() ? std::nullopt : std::optional(result.error().kind);
    }

    TestSupport::TempFolder m_root;
};

} // namespace

TEST_F(FileTimelineMeetingSubmissionStoreTest, SavedRecordReadsBackWithOwnerOnlyPermissions)
{
    // Before the folder exists, a load succeeds with no value and a remove succeeds too: absence
    // is not an error.
    auto empty = store().load();
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty.value());
    EXPECT_TRUE(store().remove().ok());

    ASSERT_TRUE(QDir().mkpath(folder()));
    // Opens the folder to other users first, so the 0700 found below shows that a save narrows a
    // folder that already exists.
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    ASSERT_TRUE(store().save(storedMeeting()).ok());
    EXPECT_EQ(TestSupport::permissionsOf(folder()), 0700u);
    EXPECT_EQ(TestSupport::permissionsOf(record()), 0600u);
    EXPECT_EQ(TestSupport::contentsOf(record()),
              "{" + storedDraftJson +
                  R"(,"failureMessage":"Falha de rede: tempo esgotado.","retryAllowed":false,)"
                  R"("schemaVersion":1,"state":"pending"})");
    auto loaded = store().load();
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value(), storedMeeting());

    // Removing takes the record away but leaves the folder in place.
    ASSERT_TRUE(store().remove().ok());
    EXPECT_FALSE(QFile::exists(record()));
    EXPECT_TRUE(QFileInfo(folder()).isDir());
}

TEST_F(FileTimelineMeetingSubmissionStoreTest, ReaderTakesDefaultsAndRefusesWhatItDoesNotKnow)
{
    struct Case {
        const char* name;
        QByteArray tail;
        std::optional<StoreKind> failure;
    };
    // An unknown key is ignored, but an unknown state is refused. A missing schema version counts
    // as a broken record (system), not as version 2's unsupportedSchema.
    const Case cases[] = {
        {"defaults for state, retry and message", R"(,"schemaVersion":1,"extra":true})",
         std::nullopt},
        {"unknown schema", R"(,"schemaVersion":2})", StoreKind::unsupportedSchema},
        {"unknown state", R"(,"schemaVersion":1,"state":"sent"})", StoreKind::system},
        {"no schema", R"(})", StoreKind::system},
    };
    ASSERT_TRUE(QDir().mkpath(folder()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TestSupport::writeFile(record(), "{" + storedDraftJson + c.tail));
        auto loaded = store().load();
        EXPECT_EQ(failureKind(loaded), c.failure);
        if (loaded.ok()) {
            // The short tail names no message or retry, so the load must give no message and allow
            // a retry; the state must equal the default one.
            TimelinePendingMeetingSubmission expected = storedMeeting();
            expected.failureMessage.reset();
            expected.retryAllowed = true;
            EXPECT_EQ(loaded.value(), expected);
        }
        EXPECT_TRUE(QFile::exists(record())) << "a load never changes the file";
    }
}

TEST_F(FileTimelineMeetingSubmissionStoreTest, AnIntervalBeyondEveryInstantIsRefused)
{
    // The first row is the control. 1e300 fits no 64-bit count, and the largest 64-bit start
    // leaves no room to add 2700 s. A duration of -1e17 s fits as seconds but is -1e20 ms, beyond
    // the 64-bit limit of about 9.2e18.
    const struct {
        const char* interval;
        std::optional<StoreKind> failure;
    } cases[] = {
        {R"({"duration":2700,"start":1773838800123})", std::nullopt},
        {R"({"duration":2700,"start":1e300})", StoreKind::system},
        {R"({"duration":2700,"start":-1e300})", StoreKind::system},
        {R"({"duration":2700,"start":9223372036854775807})", StoreKind::system},
        {R"({"duration":1e300,"start":1773838800123})", StoreKind::system},
        {R"({"duration":-1e17,"start":1773838800123})", StoreKind::system},
    };
    ASSERT_TRUE(QDir().mkpath(folder()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        QByteArray draft = storedDraftJson;
        // The searched text must match the interval in storedDraftJson exactly; otherwise nothing
        // is replaced and the refused rows would load the valid interval.
        draft.replace(R"({"duration":2700,"start":1773838800123})", c.interval);
        ASSERT_TRUE(TestSupport::writeFile(record(), "{" + draft + R"(,"schemaVersion":1})"));
        EXPECT_EQ(failureKind(store().load()), c.failure);
    }
}

TEST_F(FileTimelineMeetingSubmissionStoreTest, SizeLimitHoldsBothWays)
{
    ASSERT_TRUE(store().save(storedMeeting()).ok());
    const QByteArray valid = TestSupport::contentsOf(record());
    // Spaces before the closing brace keep the JSON valid. The length is (valid - 1) + (maximum -
    // valid) + 1, exactly the maximum, so the next write of one more space is refused for its size
    // alone.
    const QByteArray padded =
        valid.left(valid.size() - 1) +
        QByteArray(FileTimelineMeetingSubmissionStore::maximumBytes - valid.size(), ' ') + '}';
    ASSERT_EQ(padded.size(), FileTimelineMeetingSubmissionStore::maximumBytes);
    ASSERT_TRUE(TestSupport::writeFile(record(), padded));
    EXPECT_TRUE(store().load().ok());
    ASSERT_TRUE(TestSupport::writeFile(record(), padded + ' '));
    EXPECT_EQ(failureKind(store().load()), StoreKind::oversized);

    ASSERT_TRUE(TestSupport::writeFile(record(), valid));
    // Each address takes 24 characters plus quotes and a comma, so 7000 of them make about 189,000
    // bytes; maximumBytes has to stay below that for this check to hold.
    const QStringList manyGuests(7000, QStringLiteral("convidado@exemplo.com.br"));
    EXPECT_EQ(failureKind(store().save(storedMeeting(manyGuests))), StoreKind::oversized);
    // A refused save must leave the earlier record untouched, byte for byte.
    EXPECT_EQ(TestSupport::contentsOf(record()), valid);
}

TEST_F(FileTimelineMeetingSubmissionStoreTest, SymbolicLinksAreNeverFollowed)
{
    const QString elsewhere = m_root.file(QStringLiteral("elsewhere"));
    const QString target = elsewhere + QStringLiteral("/pending-v1.json");
    // The save creates the folder itself. Its record is valid, so the refusals below come from the
    // links and not from the content.
    ASSERT_TRUE(FileTimelineMeetingSubmissionStore(elsewhere).save(storedMeeting()).ok());

    // The record is a link to a valid record.
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QFile::link(target, record()));
    EXPECT_EQ(failureKind(store().load()), StoreKind::unsafeLocation);
    EXPECT_EQ(failureKind(store().save(storedMeeting())), StoreKind::unsafeLocation);
    // Remove deletes the link itself, never what it points to, so it works even where load and
    // save refuse.
    ASSERT_TRUE(store().remove().ok());
    EXPECT_FALSE(QFileInfo(record()).isSymLink());
    EXPECT_TRUE(QFile::exists(target));

    // A dangling link is no record.
    ASSERT_TRUE(QFile::link(m_root.file(QStringLiteral("gone")), record()));
    auto dangling = store().load();
    ASSERT_TRUE(dangling.ok());
    EXPECT_FALSE(dangling.value());

    // The folder is a link to a folder holding a record.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere, folder()));
    EXPECT_EQ(failureKind(store().load()), StoreKind::unsafeLocation);
    EXPECT_EQ(failureKind(store().save(storedMeeting())), StoreKind::unsafeLocation);
    ASSERT_TRUE(store().remove().ok());
    // QFileInfo::exists follows links, and the folder behind this one still exists, so false means
    // that the link itself is gone.
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_TRUE(QFile::exists(target));

    // The folder is a plain file.
    ASSERT_TRUE(TestSupport::writeFile(folder(), "x"));
    EXPECT_EQ(failureKind(store().remove()), StoreKind::unsafeLocation);
}

TEST_F(FileTimelineMeetingSubmissionStoreTest, OnlyARegularFileOfOursIsReadOrReplaced)
{
    const QString outside = m_root.file(QStringLiteral("outside.json"));
    const QByteArray nativeRecord = QFile::encodeName(record());
    const struct {
        const char* name;
        // Puts the odd entry at the record's path and tells whether that worked; it runs after the
        // folder is made anew.
        std::function<bool()> place;
        std::optional<StoreKind> loadFailure;
        bool givesAFileAway = false; // only root may
    } cases[] = {
        {"a FIFO, which would never answer",
         [&] { return ::mkfifo(nativeRecord.constData(), 0600) == 0; }, StoreKind::unsafeLocation},
        {"a dangling link, which a save would follow",
         [&] { return QFile::link(outside, record()); }, std::nullopt},
        {"another user's record",
         [&] {
             return TestSupport::writeFile(record(),
                                           "{" + storedDraftJson + R"(,"schemaVersion":1})") &&
                    ::chown(nativeRecord.constData(), 65534, 65534) == 0;
         },
         StoreKind::unsafeLocation, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Giving a file to another user needs root, so other runs skip this row.
        if (c.givesAFileAway && ::geteuid() != 0)
            continue;
        ASSERT_TRUE(QDir().mkpath(folder()));
        ASSERT_TRUE(c.place());
        EXPECT_EQ(failureKind(store().load()), c.loadFailure);
        // Expected in all rows, including the dangling link that a load takes for no record: a
        // save must not write through it and create the outside file.
        EXPECT_EQ(failureKind(store().save(storedMeeting())), StoreKind::unsafeLocation);
        EXPECT_FALSE(QFileInfo::exists(outside));
        // Clears the entry for the next row; a link inside is deleted without touching its target.
        ASSERT_TRUE(QDir(folder()).removeRecursively());
    }

    // A record of ours left without any permission is still replaced by the next save.
    ASSERT_TRUE(QDir().mkpath(folder()));
    // "{}" is no valid record either, so the save must succeed without needing to read or
    // understand what it replaces.
    ASSERT_TRUE(TestSupport::writeFile(record(), "{}"));
    ASSERT_EQ(::chmod(nativeRecord.constData(), 0), 0);
    ASSERT_TRUE(store().save(storedMeeting()).ok());
    EXPECT_EQ(TestSupport::permissionsOf(record()), 0600u);
    auto loaded = store().load();
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value(), storedMeeting());
}

TEST(TransientTimelineMeetingSubmissionStoreTest, KeepsOnlyTheLastRecordUntilRemoved)
{
    // One object serves the whole test, since no path is given through which a second one could
    // find the record.
    TransientTimelineMeetingSubmissionStore store;
    EXPECT_FALSE(store.load().value());
    TimelinePendingMeetingSubmission record = storedMeeting();
    ASSERT_TRUE(store.save(record).ok());
    // Makes the second record differ from the first, so the load below shows that the later save
    // replaced the earlier one.
    record.state = TimelinePendingMeetingSubmissionState::confirmed;
    ASSERT_TRUE(store.save(record).ok());
    EXPECT_EQ(store.load().value(), record);
    ASSERT_TRUE(store.remove().ok());
    EXPECT_FALSE(store.load().value());
}
