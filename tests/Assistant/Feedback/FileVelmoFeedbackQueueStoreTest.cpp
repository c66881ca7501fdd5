/*
 * Drives the feedback queue store against a real temporary folder and compares what it reports
 * with what is on disk. The fixture points the store at a folder that does not exist yet, and each
 * test fills it either through save() or by putting raw bytes in queue.json behind the store's
 * back. Raw bytes reach states that save() refuses to produce, such as a wrong version or too many
 * candidates. Refusals are checked twice, by the error returned and by the bytes or links left
 * behind.
 */
#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"
#include "FileContents.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Assistant;

namespace {

// `minute` becomes the minute of 09:00 UTC and so decides the sort order. Only 0 to 59 make a
// valid QTime, so a loop that needs more candidates has to wrap its index.
VelmoFeedbackCandidate candidate(int minute, const QString& title = QStringLiteral("Ideia geral"))
{
    VelmoFeedbackCandidate c = VelmoFeedbackCandidate::queued(
        {title, QStringLiteral("Revisar as instrucoes com mais cuidado."),
         VelmoFeedbackCategory::clarity, VelmoFeedbackDetectionMethod::foundationModels},
        QDateTime(QDate(2026, 10, 1), QTime(9, minute), Qt::UTC));
    return c;
}

class FileVelmoFeedbackQueueStoreTest : public ::testing::Test {
protected:
    QString folder() const { return temp.file(".velmo-feedback-review"); }
    QString file() const { return folder() + "/queue.json"; }
    // Goes round the store, creating the folder first because QFile does not. The ASSERT only
    // leaves this helper: if the open fails, the calling test still runs on.
    void write(const QByteArray& bytes) const
    {
        QDir().mkpath(folder());
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // Wraps the candidates as given, without checking them, so a test can place an invalid
    // candidate or another version inside an otherwise well-formed document.
    QByteArray document(const QJsonArray& candidates, qint64 version = 1) const
    {
        return QJsonDocument(
                   QJsonObject{{"schemaVersion", double(version)}, {"candidates", candidates}})
            .toJson(QJsonDocument::Compact);
    }

    // Must stay above `store`: members are initialised in declaration order, and the store's
    // initialiser calls folder(), which reads `temp`.
    TestSupport::TempFolder temp;
    FileVelmoFeedbackQueueStore store{folder()};
};

TEST_F(FileVelmoFeedbackQueueStoreTest, SavesOwnerOnlySortedCompactJsonAndLoadsNewestFirst)
{
    // A queue that was never saved loads as an empty success, and reading must not create the
    // folder.
    auto missing = store.load();
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing.value().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder()));

    // Fills the review, authorisation and transfer fields so the round trip covers them, while
    // `plain` leaves them unset to show how absent values are written.
    VelmoFeedbackCandidate authorised = candidate(5);
    authorised.status = VelmoFeedbackCandidateStatus::authorizedForFutureTransfer;
    authorised.reviewedAt = authorised.detectedAt.addSecs(60);
    authorised.authorizedAt = authorised.reviewedAt;
    authorised.authorizationDisclosureVersion = QStringLiteral("2026-09-30.1");
    authorised.authorizationEvidenceHash = QString(64, u'a');
    authorised.authorizedProfileID = QUuid::createUuid();
    authorised.transferID = QUuid::createUuid();
    authorised.transferredAt = authorised.detectedAt.addSecs(120);
    const VelmoFeedbackCandidate plain = candidate(1);
    // The folder exists with wider permissions: saving tightens it.
    ASSERT_TRUE(QDir().mkpath(folder()));
    ::chmod(QFile::encodeName(folder()).constData(), 0755);
    ASSERT_TRUE(store.save({plain, authorised}));
    EXPECT_EQ(TestSupport::permissionsOf(folder()), 0700u);
    EXPECT_EQ(TestSupport::permissionsOf(file()), 0600u);

    const QByteArray bytes = TestSupport::contentsOf(file());
    // Keys are in alphabetical order, so `plain`, which has no authorisation keys, starts with
    // "category". Had `authorised` been written first, the text would start with
    // "authorizationDisclosureVersion" instead.
    EXPECT_TRUE(bytes.startsWith("{\"candidates\":[{\"category\":\"clarity\",\"detectedAt\":"));
    EXPECT_TRUE(bytes.endsWith("],\"schemaVersion\":1}"));
    // Unset optional fields are left out of the object, not written as null.
    EXPECT_FALSE(bytes.contains("null"));
    EXPECT_FALSE(bytes.contains('\n'));
    const QJsonArray written =
        QJsonDocument::fromJson(bytes).object().value("candidates").toArray();
    EXPECT_FALSE(written.at(0).toObject().contains("reviewedAt"));
    EXPECT_LT(bytes.indexOf("authorizationDisclosureVersion"), bytes.indexOf("authorizedAt"));
    EXPECT_LT(bytes.indexOf("transferID"), bytes.indexOf("transferredAt"));
    EXPECT_DOUBLE_EQ(written.at(0).toObject().value("detectedAt").toDouble(),
                     double(plain.detectedAt.toMSecsSinceEpoch()));

    auto loaded = store.load();
    ASSERT_TRUE(loaded);
    // Saved as 09:01 then 09:05, read back as 09:05 then 09:01.
    EXPECT_EQ(loaded.value(), QList<VelmoFeedbackCandidate>({authorised, plain}));
}

TEST_F(FileVelmoFeedbackQueueStoreTest, EqualTimesKeepTheirFileOrder)
{
    VelmoFeedbackCandidate first = candidate(3, "Primeira ideia");
    VelmoFeedbackCandidate second = candidate(3, "Segunda ideia");
    const VelmoFeedbackCandidate newest = candidate(7);
    ASSERT_TRUE(store.save({first, second, newest}));
    // The two ideas of 09:03 keep their saved order behind the one of 09:07. Merely reversing the
    // file would give newest, second, first and fail here.
    EXPECT_EQ(store.load().value(), QList<VelmoFeedbackCandidate>({newest, first, second}));
}

TEST_F(FileVelmoFeedbackQueueStoreTest, AFileItCannotReadFailsAndStaysExactlyAsItWas)
{
    // Each variant below changes one value of this valid object, so the expected error can only
    // come from that value.
    const QJsonObject good = candidate(1).toJson();
    QJsonObject otherVersion = good;
    otherVersion["schemaVersion"] = 2;
    QJsonObject unknownCategory = good;
    unknownCategory["category"] = "clareza";
    QJsonObject badID = good;
    badID["id"] = "nao-e-um-uuid";
    QJsonArray hundredAndOne;
    for (int i = 0; i < 101; ++i)
        hundredAndOne.append(good);
    using Kind = VelmoFeedbackCaptureError::Kind;
    struct Case {
        const char* name;
        QByteArray bytes;
        Kind kind;
    };
    // The version of the document and that of a candidate fail differently: unsupportedSchema for
    // the first, invalidQueue for the second. One bad candidate after a good one fails the whole
    // load. The last case is 512 * 1024 + 1 bytes of spaces, which is not JSON either; expecting
    // invalidQueue and not undecodable requires the size to be judged before parsing.
    const Case cases[] = {
        {"malformed JSON", "{\"candidates\":[", Kind::undecodable},
        {"a document of version 2", document({good}, 2), Kind::unsupportedSchema},
        {"a document of version 0", document({}, 0), Kind::unsupportedSchema},
        {"a candidate of version 2", document({otherVersion}), Kind::invalidQueue},
        {"an unknown category", document({good, unknownCategory}), Kind::undecodable},
        {"an invalid id", document({badID}), Kind::undecodable},
        {"101 candidates", document(hundredAndOne), Kind::invalidQueue},
        {"over 512 KiB", QByteArray(524289, ' '), Kind::invalidQueue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.bytes);
        auto loaded = store.load();
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().kind(), c.kind);
        // A failed load must not repair, rewrite or delete the file.
        EXPECT_EQ(TestSupport::contentsOf(file()), c.bytes);
    }
    // The message names the version found in the file, here 2, hence "v2".
    write(document({good}, 2));
    EXPECT_EQ(store.load().error().errorDescription(),
              QStringLiteral("A fila local usa o formato v2, que esta versão do app não abre."));
}

TEST_F(FileVelmoFeedbackQueueStoreTest, AFileOfExactly512KiBIsRead)
{
    QByteArray bytes = document({candidate(1).toJson()});
    // JSON allows trailing spaces, so padding changes the size and not the content. 524288 is the
    // last size accepted; one byte more is refused in the test above.
    bytes.append(QByteArray(524288 - bytes.size(), ' '));
    write(bytes);
    auto loaded = store.load();
    ASSERT_TRUE(loaded) << loaded.error().errorDescription().toStdString();
    EXPECT_EQ(loaded.value().size(), 1);
}

TEST_F(FileVelmoFeedbackQueueStoreTest, SavingRefusesOverTheLimitsAndLeavesTheFileUntouched)
{
    QList<VelmoFeedbackCandidate> hundred;
    for (int i = 0; i < 100; ++i)
        hundred.append(candidate(i % 60));
    ASSERT_TRUE(store.save(hundred));
    // Every refusal below is measured against these bytes of a full, valid queue.
    const QByteArray before = TestSupport::contentsOf(file());

    QList<VelmoFeedbackCandidate> tooMany = hundred;
    tooMany.append(candidate(0));
    auto refused = store.save(tooMany);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), VelmoFeedbackCaptureError::queueLimitReached());
    VelmoFeedbackCandidate otherVersion = candidate(0);
    otherVersion.schemaVersion = 2;
    EXPECT_EQ(store.save({otherVersion}).error(), VelmoFeedbackCaptureError::invalidQueue());
    VelmoFeedbackCandidate huge = candidate(0);
    huge.suggestedImprovement = QString(6000, u'a');
    // 99 candidates stay under the count limit, but their text alone is 99 * 6000 = 594000
    // letters, more than the 524288 bytes a file may hold.
    EXPECT_EQ(store.save(QList<VelmoFeedbackCandidate>(99, huge)).error(),
              VelmoFeedbackCaptureError::invalidQueue());
    EXPECT_EQ(TestSupport::contentsOf(file()), before);
}

TEST_F(FileVelmoFeedbackQueueStoreTest,
       AnEmptyQueueRemovesTheFileAndTheFolderWhenNothingElseIsThere)
{
    ASSERT_TRUE(store.save({candidate(1)}));
    ASSERT_TRUE(store.save({}));
    EXPECT_FALSE(QFileInfo::exists(folder()));

    ASSERT_TRUE(store.save({candidate(1)}));
    // A file the store did not create keeps the folder alive: only queue.json may go.
    QFile other(folder() + "/nota.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    ASSERT_TRUE(store.removeAll());
    EXPECT_FALSE(QFileInfo::exists(file()));
    EXPECT_TRUE(QFileInfo::exists(other.fileName()));
    // Removing again with no queue file left is a success, so callers need not check first.
    EXPECT_TRUE(store.removeAll());
}

// A link planted at the queue's file or folder, dangling or not, is never written through.
TEST_F(FileVelmoFeedbackQueueStoreTest, SavingRefusesALinkAtTheFileOrTheFolder)
{
    const QString outside = temp.file("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    const struct {
        const char* name;
        QString link;
        QString target;
    } cases[] = {
        {"file to a file", file(), outside + "/victim.json"},
        {"dangling file", file(), outside + "/missing.json"},
        {"folder", folder(), outside},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The folder path must be empty before each round, because QFile::link does not replace an
        // existing entry and the last case puts its link at that very path.
        QDir(folder()).removeRecursively();
        QFile::remove(folder());
        QFile::remove(outside + "/victim.json");
        // A link at the file needs a real folder around it. Only the first case gets an existing
        // target; the second must dangle.
        if (row.link == file()) {
            ASSERT_TRUE(QDir().mkpath(folder()));
            if (row.target.endsWith("victim.json")) {
                ASSERT_TRUE(TestSupport::writeFile(row.target, "intacto"));
            }
        }
        ASSERT_TRUE(QFile::link(row.target, row.link));

        const auto saved = store.save({candidate(1)});
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().kind(), VelmoFeedbackCaptureError::Kind::fileSystem);
        // The link itself must survive too: replacing it with a regular file would count as a
        // failure.
        EXPECT_TRUE(QFileInfo(row.link).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(outside + "/missing.json"));
        // This is where the queue would land if a linked folder were followed.
        EXPECT_FALSE(QFileInfo::exists(outside + "/queue.json"));
        if (QFileInfo::exists(outside + "/victim.json")) {
            EXPECT_EQ(TestSupport::contentsOf(outside + "/victim.json"), "intacto");
        }
    }
}

} // namespace
