/*
 * Checks how the dataset, corpus, academic and evidence manifests are built, written as JSON and
 * read back. Constructors turn digests into lower case while decoding keeps them as stored, and
 * several tests rest on that difference. Most cases build a manifest from one registered dataset,
 * encode it, change one field of the JSON and decode it again, then compare the value or the
 * error's subject. Key order is checked on the written bytes, because parsing them into a
 * QJsonObject would sort the keys and hide it.
 */
#include "BibleKit/Importing/BibleAcademicPackManifest.h"
#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Importing/BibleEvidencePackManifest.h"

#include "BibleTestValues.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace BibleKit {
namespace {

// Written in upper case on purpose, so that a digest turned into lower case can be told from one
// kept as it was.
const QString upperDigest =
    QStringLiteral("0B11DDAD55E9BDABE2E58E8117F5CF1958B38BCE1CAEB34F241AD4E42D43F9B4");

// Dataset id and version together select the record, and the result is dereferenced directly, so
// this pair has to stay in the registry.
BibleDatasetManifest wlcDataset()
{
    return manifestOf(*LicenseRegistry::reviewedFoundation().record(QStringLiteral("oshb.wlc.text"),
                                                                    QStringLiteral("2.2")));
}

// Each call overwrites the same manifest.json, so a written document has to be decoded before the
// next call. Returning destroys the QFile, which closes it and flushes the bytes; until then a
// reader could find the file incomplete.
QString writtenFile(const TestSupport::TempFolder& folder, const QByteArray& bytes)
{
    const QString path = folder.file(QStringLiteral("manifest.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Relies on the indented form putting each key on a line of its own, four spaces per level. In a
// line beginning with four spaces and "packID", the key starts at 5 and its closing quote is at
// 11, so 6 characters are taken. Compact JSON would give an empty list.
QStringList keysInWrittenOrder(const QByteArray& pretty)
{
    QStringList keys;
    for (const QByteArray& line : pretty.split('\n')) {
        // The top level's keys only, indented by one level.
        if (line.startsWith("    \"") && !line.startsWith("     "))
            keys.append(QString::fromUtf8(line.mid(5, line.indexOf('"', 5) - 5)));
    }
    return keys;
}

TEST(BibleManifestsTest, DatasetManifestDigestsAndModifications)
{
    BibleDatasetManifest made = wlcDataset();
    // Built again through the constructor, because that is the step that turns the digest into
    // lower case. Assigning the field would leave it as written.
    made = BibleDatasetManifest(made.datasetID, made.sourceID, made.displayName, made.sourceVersion,
                                made.sourceURL, made.licenseID, made.licenseURL, made.retrievedAt,
                                upperDigest, made.attribution, std::nullopt);
    EXPECT_EQ(made.checksumSHA256, upperDigest.toLower());
    // The id is the dataset id and the source version joined by "@". The academic manifest's count
    // map uses the same form for its keys.
    EXPECT_EQ(made.id(), QStringLiteral("oshb.wlc.text@2.2"));
    EXPECT_EQ(made.provenance().checksum, made.checksumSHA256);

    // Decoding must not touch the digest: the upper-case form put into the JSON comes back as it
    // is, unlike the one given to the constructor.
    QJsonObject stored = toJson(made);
    stored.insert(QStringLiteral("checksumSHA256"), upperDigest);
    EXPECT_EQ(fromJson<BibleDatasetManifest>(stored)->checksumSHA256, upperDigest);
    // A null is read as no modifications, and no modifications are written by leaving the key out.
    // A stored null therefore disappears after one round trip.
    stored.insert(QStringLiteral("modifications"), QJsonValue::Null);
    EXPECT_FALSE(fromJson<BibleDatasetManifest>(stored)->modifications.has_value());
    EXPECT_FALSE(toJson(fromJson<BibleDatasetManifest>(stored).value())
                     .contains(QStringLiteral("modifications")));

    // An empty text that is present is not the same as no text: the optional holds a value here,
    // so the two manifests differ.
    BibleDatasetManifest emptyChange = made;
    emptyChange.modifications = QString();
    EXPECT_NE(emptyChange, made);
}

TEST(BibleManifestsTest, CorpusManifestFileRoundTripsInSortedPrettyForm)
{
    const TestSupport::TempFolder folder;
    const BibleCorpusManifest manifest(QStringLiteral("2026.12"), 1, utcSeconds(1790000000),
                                       upperDigest, {wlcDataset()});
    EXPECT_EQ(manifest.databaseChecksumSHA256, upperDigest.toLower());
    const QByteArray pretty = manifest.encoded(true);
    // The keys come out in alphabetical order, whatever order the constructor takes its arguments
    // in.
    EXPECT_EQ(keysInWrittenOrder(pretty),
              QStringList({QStringLiteral("corpusVersion"),
                           QStringLiteral("databaseChecksumSHA256"), QStringLiteral("datasets"),
                           QStringLiteral("generatedAt"), QStringLiteral("schemaVersion")}));
    // Slashes are written plainly, without the backslash that JSON also permits before them.
    EXPECT_TRUE(pretty.contains("\"https://openscriptures.github.io/morphhb/index.html\""));
    // The time is written as text in UTC with whole seconds, not as the number it was built from.
    EXPECT_TRUE(pretty.contains("\"2026-09-21T14:13:20Z\""));
    EXPECT_EQ(BibleCorpusManifest::decode(writtenFile(folder, pretty)).value(), manifest);
    EXPECT_EQ(BibleCorpusManifest::decode(writtenFile(folder, manifest.encoded(false))).value(),
              manifest);

    // A manifest without datasets, dated at second zero, is still a valid file. Neither value may
    // be mistaken for a missing field.
    const BibleCorpusManifest empty(QStringLiteral("v"), 1, utcSeconds(0), upperDigest, {});
    EXPECT_EQ(BibleCorpusManifest::decode(writtenFile(folder, empty.encoded(true))).value(), empty);

    QJsonObject stored = objectOf(pretty);
    // The text "1" is not converted into the number 1, and the error's subject names the field at
    // fault.
    stored.insert(QStringLiteral("schemaVersion"), QStringLiteral("1"));
    EXPECT_EQ(fromJson<BibleCorpusManifest>(stored).error().subject(),
              QStringLiteral("schemaVersion"));
    stored.remove(QStringLiteral("schemaVersion"));
    EXPECT_FALSE(fromJson<BibleCorpusManifest>(stored));

    // An absent file and a file cut off in the middle of its JSON give different kinds of error,
    // so a caller can tell a missing manifest from a damaged one.
    const BibleResult<BibleCorpusManifest> missing =
        BibleCorpusManifest::decode(folder.file(QStringLiteral("absent.json")));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind(), BibleError::Kind::file);
    const BibleResult<BibleCorpusManifest> malformed =
        BibleCorpusManifest::decode(writtenFile(folder, "{\"corpusVersion\":"));
    ASSERT_FALSE(malformed);
    EXPECT_EQ(malformed.error().kind(), BibleError::Kind::decoding);
}

TEST(BibleManifestsTest, AcademicManifestCountsAreAMap)
{
    const QString wlc = QStringLiteral("oshb.wlc.text@2.2");
    // The count map has a key "a@1" that none of the listed datasets carries, with a count of 0.
    // It survives the round trip below, so decoding does not compare the map with the dataset
    // list.
    const BibleAcademicPackManifest manifest(QStringLiteral("velmo-bible-academic"),
                                             QStringLiteral("2026.12"), 1, utcSeconds(1790000000),
                                             upperDigest, {wlcDataset()}, 3, 5,
                                             {{wlc, 3}, {QStringLiteral("a@1"), 0}});
    EXPECT_EQ(manifest.databaseChecksumSHA256, upperDigest.toLower());
    EXPECT_EQ(keysInWrittenOrder(manifest.encoded(true)),
              QStringList({QStringLiteral("databaseChecksumSHA256"), QStringLiteral("datasets"),
                           QStringLiteral("expectedEntriesByDataset"),
                           QStringLiteral("expectedEntryCount"),
                           QStringLiteral("expectedReferenceLinkCount"),
                           QStringLiteral("generatedAt"), QStringLiteral("packID"),
                           QStringLiteral("packVersion"), QStringLiteral("schemaVersion")}));
    QJsonObject stored = toJson(manifest);
    // An unknown key is ignored on reading and is gone when the manifest is written again, so the
    // decoded manifest still equals the first one.
    stored.insert(QStringLiteral("comentario"), QStringLiteral("extra"));
    const BibleAcademicPackManifest decoded = fromJson<BibleAcademicPackManifest>(stored).value();
    EXPECT_EQ(decoded, manifest);
    EXPECT_FALSE(objectOf(decoded.encoded(false)).contains(QStringLiteral("comentario")));

    BibleAcademicPackManifest twoDatasets = manifest;
    twoDatasets.datasets.append(manifestOf(*LicenseRegistry::reviewedFoundation().record(
        QStringLiteral("oshb.lemma-morphology"), QStringLiteral("2.2"))));
    // The same two datasets in another order make a different manifest: they are compared as a
    // list, not as a set.
    BibleAcademicPackManifest swapped = twoDatasets;
    std::swap(swapped.datasets[0], swapped.datasets[1]);
    EXPECT_NE(swapped, twoDatasets);

    // The object still holds the unknown key from above, already shown to be harmless, so the
    // count given as text is the only cause of this failure.
    stored.insert(QStringLiteral("expectedEntryCount"), QStringLiteral("3"));
    EXPECT_FALSE(fromJson<BibleAcademicPackManifest>(stored));
    // Starts from fresh JSON. With the mistyped count still in place, the error might name that
    // field and not the missing map.
    stored = toJson(manifest);
    stored.remove(QStringLiteral("expectedEntriesByDataset"));
    EXPECT_EQ(fromJson<BibleAcademicPackManifest>(stored).error().subject(),
              QStringLiteral("expectedEntriesByDataset"));
}

TEST(BibleManifestsTest, EvidenceManifestWritesWholeSeconds)
{
    // A quarter of a second past a whole second. The written form has no fraction, so the decoded
    // time is 1790000000 seconds exactly, and the decoded manifest differs from the one that was
    // encoded.
    const QDateTime withFraction = QDateTime::fromMSecsSinceEpoch(1790000000250, QTimeZone::utc());
    const BibleEvidencePackManifest manifest(QStringLiteral("velmo-bible-cross-references"),
                                             QStringLiteral("2026.12"), 1, withFraction,
                                             upperDigest, {wlcDataset()}, 344799, 10, 2);
    const BibleEvidencePackManifest decoded =
        fromJsonText<BibleEvidencePackManifest>(manifest.encoded(true)).value();
    EXPECT_EQ(decoded.generatedAt, utcSeconds(1790000000));
    EXPECT_NE(decoded, manifest);
    EXPECT_EQ(keysInWrittenOrder(manifest.encoded(true)),
              QStringList({QStringLiteral("databaseChecksumSHA256"), QStringLiteral("datasets"),
                           QStringLiteral("expectedNegativeVoteCount"),
                           QStringLiteral("expectedRangeTargetCount"),
                           QStringLiteral("expectedRelationshipCount"),
                           QStringLiteral("generatedAt"), QStringLiteral("packID"),
                           QStringLiteral("packVersion"), QStringLiteral("schemaVersion")}));

    QJsonObject stored = toJson(manifest);
    stored.insert(QStringLiteral("databaseChecksumSHA256"), upperDigest);
    EXPECT_EQ(fromJson<BibleEvidencePackManifest>(stored)->databaseChecksumSHA256, upperDigest);
    // A time has to be text. The bare number of seconds is refused, even though it is the same
    // moment.
    stored.insert(QStringLiteral("generatedAt"), 1790000000);
    EXPECT_EQ(fromJson<BibleEvidencePackManifest>(stored).error().subject(),
              QStringLiteral("generatedAt"));
    // The JSON is built anew, so the numeric time from the previous check cannot be what makes
    // this one fail.
    stored = toJson(manifest);
    stored.remove(QStringLiteral("expectedNegativeVoteCount"));
    EXPECT_FALSE(fromJson<BibleEvidencePackManifest>(stored));
}

} // namespace
} // namespace BibleKit
