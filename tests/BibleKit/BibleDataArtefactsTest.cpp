// The registry pins the digests of the real datasets the corpus is built from: each artefact
// hashes to its record's approved digest, and each folder's SHA256SUMS list, which the
// many-file datasets are pinned by, still matches every file it names.
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Licensing/LicenseRegistry.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace BibleKit {
namespace {

QString bibleDataFolder()
{
    return QDir(QStringLiteral(ORV_BIBLE_DATA_DIR)).absolutePath();
}

TEST(BibleDataArtefactsTest, EveryArtefactIsPinnedByItsRecord)
{
    if (!QDir(bibleDataFolder()).exists())
        GTEST_SKIP() << "no Bible datasets beside this checkout";
    struct Artefact {
        const char* path;
        QStringList recordIDs;
    };
    const Artefact artefacts[] = {
        {"ebible-eng-web-usfm/SHA256SUMS", {QStringLiteral("ebible.engwebp.text@2025-03-09")}},
        {"biblia-livre-usfm/SHA256SUMS", {QStringLiteral("ebible.porbr2018.text@2025.1.0")}},
        {"biblia-livre-corrections/SHA256SUMS",
         {QStringLiteral("ebible.porbr2018.corrections@2025.1.0-1")}},
        {"oshb-wlc/SHA256SUMS",
         {QStringLiteral("oshb.wlc.text@2.2"), QStringLiteral("oshb.lemma-morphology@2.2")}},
        {"unfoldingword-ugnt/SHA256SUMS", {QStringLiteral("unfoldingword.ugnt@0.27")}},
        {"stepbible-tbesg/TBESG-excerpt-G0001-G0014.txt",
         {QStringLiteral("stepbible.tbesg@5de0a47f35f0fc13dfe1430d104e5db8a4285f9c")}},
        {"openbible-cross-references/cross_references.txt",
         {QStringLiteral("openbible.cross-references@2026-02-23")}},
        {"ubs-dictionaries/excerpts/UBSGreekNTDic-v1.1-en.excerpt-first8.JSON",
         {QStringLiteral("ubs.greek-dictionary@1.1-6b52941c608be7f15c07aaaf658d007239dc886b")}},
        {"ubs-dictionaries/excerpts/UBSHebrewDic-v0.9.4-pt.excerpt-first2.JSON",
         {QStringLiteral(
             "ubs.hebrew-dictionary-pt@0.9.4-a15a96cfaa4ca18a6c0339016645ba1e534db3c8")}},
        {"macula-greek/derived/macula-greek-SBLGNT.1JN-2JN-3JN.tsv",
         {QStringLiteral("macula.greek@453876a98c049b08b54375918d04ead2a3d879e7")}},
        {"macula-hebrew/derived/macula-hebrew.PSA117.tsv",
         {QStringLiteral("macula.hebrew@0f11e13a65641c47a9c02a16c6a2d2617569a02f")}},
        {"unfoldingword-en-tn/SHA256SUMS",
         {QStringLiteral("unfoldingword.en-tn@v84-c70cb37c38f0282e4dfc91cf514220148a7be555")}},
        {"aquifer-open-study-notes-pt/SHA256SUMS",
         {QStringLiteral("aquifer.open-study-notes-pt@v2025-10-24")}},
        {"strongs-greek/SHA256SUMS",
         {QStringLiteral("strongs.greek-dictionary@1.4-0acd2f251c2d35ff8db2dece4e0593979d3ac223")}},
        {"stepbible-tbesh/TBESH - Translators Brief lexicon of Extended Strongs for Hebrew - STEPBible.org CC BY.txt",
         {QStringLiteral("stepbible.tbesh-open-fields@b86d26cdb1f51729e73b5b4eb7f7ccadc5dfba39")}},
    };
    const auto& records = LicenseRegistry::reviewedFoundation().records();
    QSet<QString> pinnedRecords;
    for (const Artefact& artefact : artefacts) {
        SCOPED_TRACE(artefact.path);
        const BibleResult<QString> digest =
            SHA256Checksum::digest(bibleDataFolder() + u'/' + QString::fromUtf8(artefact.path));
        ASSERT_TRUE(digest) << digest.error().description().toStdString();
        for (const QString& id : artefact.recordIDs) {
            ASSERT_TRUE(records.contains(id)) << id.toStdString();
            EXPECT_EQ(records.value(id).approvedChecksumsSHA256, QSet<QString>({digest.value()}));
            pinnedRecords.insert(id);
        }
    }
    // The rest are reviewed versions with no artefact here, and no corpus can declare them.
    for (const LicenseRecord& record : records) {
        if (!pinnedRecords.contains(record.id())) {
            EXPECT_TRUE(record.approvedChecksumsSHA256.isEmpty()) << record.id().toStdString();
        }
    }
    EXPECT_EQ(pinnedRecords.size(), 16);
}

// The folder's README names each dataset folder in a table row ("| `name/` | …") with, where it
// has one, the SHA-256 of the folder's SHA256SUMS; each SHA256SUMS names every other file of its
// folder with that file's digest. The lists and the README are the record: a folder added or
// changed beside them is checked as they describe it, with no count kept here.
struct DatasetRow {
    QString folder;
    QString listDigest; // empty where the row gives none
};

QList<DatasetRow> readmeRows(const QString& readme)
{
    static const QRegularExpression row(QStringLiteral("^\\| `([^`/]+)/` \\|(.*)$"),
                                        QRegularExpression::MultilineOption);
    static const QRegularExpression digest(QStringLiteral("`([0-9a-f]{64})`"));
    QList<DatasetRow> rows;
    for (auto it = row.globalMatch(readme); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The files column: the count, the bytes and the list's digest, in that order.
        const QStringList columns = match.captured(2).split(QStringLiteral(" | "));
        QString listDigest;
        for (const QString& column : columns)
            if (const QRegularExpressionMatch found = digest.match(column);
                found.hasMatch() && column.contains(QStringLiteral(" B, `"))) {
                listDigest = found.captured(1);
                break;
            }
        rows.append({match.captured(1), listDigest});
    }
    return rows;
}

QSet<QString> filesUnder(const QString& folder)
{
    QSet<QString> files;
    const QDir root(folder);
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        files.insert(root.relativeFilePath(it.next()));
    files.remove(QStringLiteral("SHA256SUMS"));
    return files;
}

TEST(BibleDataArtefactsTest, FolderListsMatchEveryFileTheyName)
{
    if (!QDir(bibleDataFolder()).exists())
        GTEST_SKIP() << "no Bible datasets beside this checkout";
    QFile readmeFile(bibleDataFolder() + QStringLiteral("/README.md"));
    ASSERT_TRUE(readmeFile.open(QIODevice::ReadOnly));
    const QList<DatasetRow> rows = readmeRows(QString::fromUtf8(readmeFile.readAll()));
    QStringList described;
    for (const DatasetRow& row : rows)
        described.append(row.folder);
    described.sort();
    described.removeDuplicates();
    // Every dataset folder is described, and every described folder is there.
    EXPECT_EQ(QDir(bibleDataFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              described);

    for (const DatasetRow& row : rows) {
        SCOPED_TRACE(row.folder.toStdString());
        const QString folder = bibleDataFolder() + u'/' + row.folder;
        const QString listPath = folder + QStringLiteral("/SHA256SUMS");
        if (!row.listDigest.isEmpty())
            EXPECT_TRUE(
                SHA256Checksum::verify(listPath, row.listDigest, QStringLiteral("SHA256SUMS")))
                << "the README's digest of the list";
        QFile list(listPath);
        ASSERT_TRUE(list.open(QIODevice::ReadOnly));
        QSet<QString> listed;
        for (const QByteArray& line : list.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            ASSERT_GT(line.size(), 66) << line.toStdString();
            const QString digest = QString::fromLatin1(line.left(64));
            const QString path = QString::fromUtf8(line.mid(66));
            SCOPED_TRACE(path.toStdString());
            EXPECT_TRUE(SHA256Checksum::verify(folder + u'/' + path, digest, path));
            listed.insert(path);
        }
        EXPECT_FALSE(listed.isEmpty());
        // A file beside the list that it does not name is not pinned by anything.
        EXPECT_EQ(filesUnder(folder), listed);
    }
}

} // namespace
} // namespace BibleKit
