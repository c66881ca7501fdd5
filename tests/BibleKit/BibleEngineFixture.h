// A small study corpus in the three database forms the engine opens: the main corpus (two
// Portuguese translations of a few chapters, Greek words of John 3:16–18 with lemmas, a lexicon
// and a witness), an optional translation, the academic pack (UBS, TBESH and study notes) with
// its gloss index, and the cross-reference pack. Each is written with its manifest and the
// licence rows the validators expect; the cross-reference pack takes the 300,001 filler links
// the validator asks for only when it is to be validated.
#pragma once

#include "BibleKit/Domain/BibleLexicalGlossIndex.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"
#include "BibleKit/Storage/BibleAcademicSQLiteSchema.h"
#include "BibleKit/Storage/BibleCorpusInstaller.h"
#include "BibleKit/Storage/BibleCrossReferenceSQLiteSchema.h"
#include "BibleKit/Storage/BibleEvidencePackInstaller.h"

#include "BibleCorpusFixture.h"

#include <QDir>

namespace BibleKit {

namespace BibleEngineFixture {

// The two ids tie the gloss index to the academic database: academicRows stores entries under
// them, and makeGlossIndex lists glosses under the same strings. Change them here, not in one of
// the two places, or the index would name an entry the database does not hold.
inline const QString greekGlossEntryID = QStringLiteral("ubs.aaaaaaaaaaaaaaaaaaaaaaaa");
inline const QString hebrewGlossEntryID = QStringLiteral("ubs.bbbbbbbbbbbbbbbbbbbbbbbb");
inline const QString crossReferencePackID = QStringLiteral("velmo-bible-cross-references");
inline const QString academicPackID = QStringLiteral("velmo-bible-academic");
// Together with the six links written by hand this makes 300,007 rows in a pack that is to be
// validated.
constexpr qint64 fillerLinks = 300001;
inline const BibleReference john316(QStringLiteral("JHN"), 3, 16);
inline const BibleReference john317(QStringLiteral("JHN"), 3, 17);
inline const BibleReference john318(QStringLiteral("JHN"), 3, 18);

// "engwebp" belongs here although it also has a database of its own: the main corpus carries its
// own copy of John 3:16 in that translation, so that tests can tell which of the two stores
// answered.
inline QStringList mainDatasetIDs()
{
    return {QStringLiteral("porbrbsl"), QStringLiteral("almeida"), QStringLiteral("engwebp"),
            QStringLiteral("sblgnt"), QStringLiteral("stepbible.tbesg")};
}

// academicRows writes one entry for each of these four datasets, and the Files constructor counts
// on that when it declares one entry per dataset. A fifth id needs a row there and a new total.
inline QStringList academicDatasetIDs()
{
    return {QStringLiteral("ubs.greek-dictionary"), QStringLiteral("ubs.hebrew-dictionary-pt"),
            QStringLiteral("stepbible.tbesh-open-fields"), QStringLiteral("aquifer")};
}

// Ten records, all at version 1: five for the main corpus, four for the academic pack and one for
// the cross-references. The optional translation needs no record of its own, since its id is
// already among the main ones.
inline LicenseRegistry registry()
{
    QList<LicenseRecord> records;
    for (const QString& id : mainDatasetIDs() + academicDatasetIDs())
        records << installableRecord(id, QStringLiteral("1"));
    records << installableRecord(QStringLiteral("openbible"), QStringLiteral("1"));
    return LicenseRegistry(records);
}

// Builds each manifest from the same record that registry() holds for the id, so version, checksum
// and licence agree between the two. The order of the ids is kept.
inline QList<BibleDatasetManifest> manifestsOf(const QStringList& ids)
{
    QList<BibleDatasetManifest> manifests;
    for (const QString& id : ids)
        manifests << manifestOf(installableRecord(id, QStringLiteral("1")));
    return manifests;
}

// Gives a complete SQL literal, with its outer quotes, so the placeholder it fills must stand
// without quotes. Inner quotes are doubled: d'água becomes 'd''água'. The copy is needed because
// replace() changes the string it is called on.
inline QString sqlText(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// OR IGNORE lets callers ask for a reference without knowing whether it is there already: John
// 3:16 comes by once for each of the three translations in the main corpus, and the first row
// stays.
inline QString referenceRow(const BibleReference& reference)
{
    return QStringLiteral("INSERT OR IGNORE INTO bible_references VALUES ('%1', '%2', %3, %4, "
                          "NULL, '%5');")
        .arg(reference.stableID(), reference.bookID)
        .arg(reference.chapter)
        .arg(reference.verse)
        .arg(reference.compactLabel());
}

// Emits the reference first and then the verse that names it, both in one string. The text goes in
// before the last arg() call, which fills the lowest marker still present, so a text that held
// "%1" itself would take the number meant for %4. That number is chapter * 1000 + verse: 3:16
// gives 3016 and 8:20 gives 8020, which keeps the order within a book but repeats from book to
// book.
inline QString verseRow(const QString& translation, const BibleReference& reference,
                        const QString& text)
{
    return referenceRow(reference) +
           QStringLiteral(" INSERT INTO translation_verses VALUES ('%1.%2', '%2', '%1', '%1@1', "
                          "'pt', %3, %4);")
               .arg(translation, reference.stableID(), sqlText(text))
               .arg(reference.chapter * 1000 + reference.verse);
}

// The long definition is 900 characters over several lines; the other exactly 700.
inline QString longDefinition()
{
    // The opening words, with the line break and all spaces, are 22 characters; 878 more make 900.
    // Changing the words means changing the count. The break and the double space are there as
    // whitespace inside a definition.
    return QStringLiteral("to love,\n  to cherish ") + QString(878, u'a');
}

// Rows that name an id follow the row that creates it: verses after their translation and
// reference, tokens after their lemma and morphology, occurrences after their token. Keep that
// order when adding rows.
inline QStringList mainCorpusRows()
{
    const LicenseRegistry licences = registry();
    QStringList rows = provenanceRows(manifestsOf(mainDatasetIDs()), licences);
    // The translation names are chosen to show how a list is sorted. By code point "Bíblia Livre"
    // would come first, then "almeida web", then "Ária Almeida"; sorted by language rules,
    // "almeida web" leads, "Ária Almeida" follows and "Bíblia Livre" is last.
    rows << QStringLiteral("INSERT INTO books VALUES ('JHN', 'Joao', 'Jo', 'NT', 43, 21), "
                           "('ROM', 'Romanos', 'Rm', 'NT', 45, 16), ('1JN', '1 Joao', '1Jo', 'NT', "
                           "62, 5), ('REV', 'Apocalipse', 'Ap', 'NT', 66, 22);")
         << QStringLiteral("INSERT INTO translations VALUES ('porbrbsl', 'porbrbsl@1', 'pt', "
                           "'Bíblia Livre', 'BLIVRE'), ('almeida', 'almeida@1', 'pt', 'Ária "
                           "Almeida', 'ARA'), ('engwebp', 'engwebp@1', 'en', 'almeida web', "
                           "'WEB');");
    const QString porbr = QStringLiteral("porbrbsl");
    // Apart from John 3:16 and 3:17, these are targets of the links in crossReferenceRows. Romans
    // 5:4 is left out, so the range 5:3–5 has a hole, and John 3:36 is there without any verse of
    // chapter 4, so the range 3:36–4:2 is covered at its start alone.
    rows << verseRow(porbr, BibleReference(QStringLiteral("JHN"), 3, 16),
                     QStringLiteral("Porque Deus amou o mundo de tal maneira que deu o seu Filho "
                                    "unigênito."))
         << verseRow(porbr, BibleReference(QStringLiteral("JHN"), 3, 17),
                     QStringLiteral("Porque Deus enviou o seu Filho ao mundo."))
         << verseRow(porbr, BibleReference(QStringLiteral("JHN"), 3, 36),
                     QStringLiteral("Aquele que crê no Filho tem a vida eterna."))
         << verseRow(porbr, BibleReference(QStringLiteral("ROM"), 5, 8),
                     QStringLiteral("Mas Deus prova o seu amor para conosco."))
         << verseRow(porbr, BibleReference(QStringLiteral("ROM"), 5, 3),
                     QStringLiteral("E não somente isto."))
         << verseRow(porbr, BibleReference(QStringLiteral("ROM"), 5, 5),
                     QStringLiteral("E a esperança não traz vergonha."));
    // Fills the range 8:3–20 of the longest link without a gap, 18 verses, with verses 1 and 2
    // lying before it. The verse number is put into the text here, before verseRow formats the
    // string again.
    for (int verse = 1; verse <= 20; ++verse)
        rows << verseRow(porbr, BibleReference(QStringLiteral("ROM"), 8, verse),
                         QStringLiteral("Romanos oito, versículo %1.").arg(verse));
    // John 3:16 now exists in three translations, which is what a comparison lists. The words in
    // brackets mark this English text as the main corpus's copy; the optional database has the
    // same sentence without them.
    rows << verseRow(QStringLiteral("almeida"), BibleReference(QStringLiteral("JHN"), 3, 16),
                     QStringLiteral("Porque Deus amou o mundo."))
         << verseRow(QStringLiteral("engwebp"), BibleReference(QStringLiteral("JHN"), 3, 16),
                     QStringLiteral("For God so loved the world (main corpus copy)."));
    // John 3:18 has no translated verse, so its reference is added alone for the Greek verse and
    // the witness that name it. The Greek words differ in how much is known of them: ἠγάπησεν and
    // θεὸς have a lemma with a number and a lexicon entry, ὁ has a lemma with neither, and
    // πιστεύων has no lemma or morphology at all. In the lexicon rows %1 stands without quotes
    // because sqlText brings them, while %2 has its own.
    rows << referenceRow(BibleReference(QStringLiteral("JHN"), 3, 18))
         << QStringLiteral(
                "INSERT INTO original_verses VALUES "
                "('ov.JHN.3.16', 'JHN.3.16', 'JHN 3:16', 1, 'sblgnt@1', 'grc', 'ugnt', 'direct'), "
                "('ov.JHN.3.17', 'JHN.3.17', 'JHN 3:17', 2, 'sblgnt@1', 'grc', 'ugnt', 'direct'), "
                "('ov.JHN.3.18', 'JHN.3.18', 'JHN 3:18', 3, 'sblgnt@1', 'grc', 'ugnt', 'direct');")
         << QStringLiteral("INSERT INTO lemmas VALUES "
                           "('lem.agapao', 'sblgnt@1', 'grc', 'ἀγαπάω', NULL, 'G0025'), "
                           "('lem.theos', 'sblgnt@1', 'grc', 'θεός', NULL, 'G2316'), "
                           "('lem.ho', 'sblgnt@1', 'grc', 'ὁ', NULL, NULL);")
         << QStringLiteral("INSERT INTO morphology VALUES "
                           "('mor.v', 'sblgnt@1', 'UGNT', 'Gr,V,IAA3,,S,', NULL), "
                           "('mor.n', 'sblgnt@1', 'UGNT', 'Gr,N,,,,,NMS,', NULL), "
                           "('mor.a', 'sblgnt@1', 'UGNT', 'Gr,EA,,,,NMS,', NULL);")
         << QStringLiteral(
                "INSERT INTO original_tokens VALUES "
                "('t.16.1', 'ov.JHN.3.16', 'sblgnt@1', 1, 'ἠγάπησεν', 'ηγαπησεν', 'grc', NULL, "
                "'lem.agapao', 'mor.v'), "
                "('t.16.2', 'ov.JHN.3.16', 'sblgnt@1', 2, 'ὁ', 'ο', 'grc', NULL, 'lem.ho', "
                "'mor.a'), "
                "('t.16.3', 'ov.JHN.3.16', 'sblgnt@1', 3, 'θεὸς', 'θεος', 'grc', NULL, "
                "'lem.theos', 'mor.n'), "
                "('t.17.1', 'ov.JHN.3.17', 'sblgnt@1', 1, 'θεὸς', 'θεος', 'grc', NULL, "
                "'lem.theos', 'mor.n'), "
                "('t.18.1', 'ov.JHN.3.18', 'sblgnt@1', 1, 'πιστεύων', 'πιστευων', 'grc', NULL, "
                "NULL, NULL);")
         // Out of canon order, which a word study puts right.
         << QStringLiteral("INSERT INTO occurrences VALUES "
                           "('o.17.1', 'lem.theos', 't.17.1', 'JHN.3.17', 'sblgnt@1'), "
                           "('o.16.3', 'lem.theos', 't.16.3', 'JHN.3.16', 'sblgnt@1');")
         << QStringLiteral("INSERT INTO lexicon_entries VALUES "
                           "('lex.agapao', 'lem.agapao', 'stepbible.tbesg@1', 'ἀγαπάω', %1), "
                           "('lex.theos', 'lem.theos', 'stepbible.tbesg@1', 'θεός', '%2');")
                .arg(sqlText(longDefinition()), QString(700, u'd'))
         << QStringLiteral("INSERT INTO textual_witnesses VALUES ('wit.18', 'JHN.3.18', NULL, "
                           "'sblgnt@1', 'textual-note', 'Nota', 'πιστεύων εἰς', NULL);")
         << QStringLiteral("INSERT INTO import_runs VALUES ('run-1', '2026.1', 1700000000, "
                           "1700000100, 'completed', NULL);");
    return rows;
}

// Holds one book and one verse under the same dataset id and version as the main corpus's copy,
// but with "ebible" as its source. A question about any other verse therefore gets an empty answer
// from this store, even where the main corpus has text.
inline QStringList optionalTranslationRows()
{
    QStringList rows =
        datasetRows(QStringLiteral("engwebp"), QStringLiteral("1"), true, QStringLiteral("ebible"));
    rows << QStringLiteral("INSERT INTO books VALUES ('JHN', 'Joao', 'Jo', 'NT', 43, 21);")
         << QStringLiteral("INSERT INTO translations VALUES ('engwebp', 'engwebp@1', 'en', "
                           "'World English Bible', 'WEB');")
         << verseRow(QStringLiteral("engwebp"), BibleReference(QStringLiteral("JHN"), 3, 16),
                     QStringLiteral("For God so loved the world."));
    return rows;
}

inline QStringList academicRows()
{
    QStringList rows = provenanceRows(manifestsOf(academicDatasetIDs()), registry());
    // The Hebrew entry and "tbesh.1" share the number H0001, so one Aramaic or Hebrew lemma can
    // draw on both. The study note covers John 3:16–17 as a range, while the Greek entry points at
    // 3:16 alone. The closing 4 and 2 are the entries and references written here, and the
    // manifest in Files repeats them.
    rows << QStringLiteral(
                "INSERT INTO academic_entries VALUES "
                "('%1', 'ubs-lexicon', 'ἀγαπάω', 'amar', 'en', 'ἀγαπάω', 'G0025', "
                "'ubs.greek-dictionary@1'), "
                "('%2', 'ubs-lexicon', 'אָב', 'pai', 'pt', 'אָב', 'H0001', "
                "'ubs.hebrew-dictionary-pt@1'), "
                "('tbesh.1', 'stepbible-tbesh', 'אָב', 'Glosa breve: father.', 'arc', 'אָב', "
                "'H0001', 'stepbible.tbesh-open-fields@1'), "
                "('aq.1', 'aquifer-study-note', 'O amor de Deus', 'Nota sobre o amor.', 'pt', "
                "NULL, NULL, 'aquifer@1');")
                .arg(greekGlossEntryID, hebrewGlossEntryID)
         << QStringLiteral("INSERT INTO academic_entry_references VALUES "
                           "('%1', 0, 'JHN', 3, 16, 'JHN', 3, 16), "
                           "('aq.1', 0, 'JHN', 3, 16, 'JHN', 3, 17);")
                .arg(greekGlossEntryID)
         << QStringLiteral("INSERT INTO import_runs VALUES ('academic.2026.2', '2026.2', "
                           "1700000000, 1700000000, 'completed', 4, 2);");
    return rows;
}

// Links of John 3:16 and 3:17 in the order the store gives them (most votes first).
inline QStringList crossReferenceRows(bool withFiller)
{
    QStringList rows = provenanceRows(manifestsOf({QStringLiteral("openbible")}), registry());
    // Each link from John 3:16 has its own kind of target: a single verse, a range within a
    // chapter, a range with a missing verse, a range across two chapters, and a verse whose text
    // the main corpus lacks. The link from 3:17 has a negative vote count and points to a book
    // that is listed there without verses. A single verse leaves the three end columns NULL.
    rows << QStringLiteral(
        "INSERT INTO cross_references VALUES "
        "('x.single', 'JHN', 3, 16, 'ROM', 5, 8, NULL, NULL, NULL, 950, 'openbible@1'), "
        "('x.long', 'JHN', 3, 16, 'ROM', 8, 3, 'ROM', 8, 20, 675, 'openbible@1'), "
        "('x.gap', 'JHN', 3, 16, 'ROM', 5, 3, 'ROM', 5, 5, 487, 'openbible@1'), "
        "('x.chapter', 'JHN', 3, 16, 'JHN', 3, 36, 'JHN', 4, 2, 481, 'openbible@1'), "
        "('x.fifth', 'JHN', 3, 16, '1JN', 4, 9, NULL, NULL, NULL, 12, 'openbible@1'), "
        "('x.missing', 'JHN', 3, 17, 'REV', 1, 1, NULL, NULL, NULL, -2, 'openbible@1');");
    // The number of rows just written by hand. The Files constructor repeats this 6 for the
    // manifest, so a new link changes both places.
    qint64 links = 6;
    if (withFiller) {
        // Counts i from 1 to 300,001 inside SQLite, which spares building that many statements
        // here. For i = 150 the link runs from PSA 1:1 to PSA 1:11. All of them start in the
        // Psalms, so the links of John stay as they are. The space in "% 150" matters: written as
        // "%150" it would be read by arg() as a marker.
        rows << QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO cross_references SELECT 'f' || i, 'PSA', 1 + i % 150, 1 + i % 30, "
                    "'PSA', 1, 1 + i % 20, NULL, NULL, NULL, 1, 'openbible@1' FROM n;")
                    .arg(fillerLinks);
        links += fillerLinks;
    }
    // Records 6 or 300,007 links, according to what was really inserted.
    rows << QStringLiteral("INSERT INTO import_runs VALUES ('cross-references.2026.1', '2026.1', "
                           "1700000000, 1700000000, 'completed', %1);")
                .arg(links);
    return rows;
}

// The written databases with their manifests, the optional translation's store path and the
// gloss index of the academic pack.
struct Files {
    // Must stay the first member: the paths below are initialised from it in order of declaration.
    // The directory and the databases in it are deleted with this object, so it has to outlive the
    // stores opened on them.
    QTemporaryDir folder;
    QString mainPath = folder.filePath(QStringLiteral("velmo-bible.sqlite"));
    QString optionalPath = folder.filePath(QStringLiteral("velmo-bible-engwebp.sqlite"));
    QString academicPath = folder.filePath(QStringLiteral("velmo-bible-academic.sqlite"));
    QString crossReferencePath =
        folder.filePath(QStringLiteral("velmo-bible-cross-references.sqlite"));
    // The descriptors stay unfilled until the constructor has written the databases, because each
    // manifest holds the digest of its finished file. The optional translation gets a path but no
    // descriptor.
    BibleSeedDescriptor seed;
    BibleAcademicPackDescriptor academicSeed;
    BibleEvidencePackDescriptor crossReferenceSeed;
    std::optional<BibleLexicalGlossIndex> glossIndex;

    explicit Files(bool validCrossReferencePack)
    {
        // All four databases are written before a digest is taken. A row added to one of the
        // described files after that would leave its manifest with a checksum that no longer fits.
        writeDatabase(mainPath, BibleSQLiteSchema::migrations(), BibleSQLiteSchema::currentVersion,
                      mainCorpusRows());
        writeDatabase(optionalPath, BibleSQLiteSchema::migrations(),
                      BibleSQLiteSchema::currentVersion, optionalTranslationRows());
        writeDatabase(academicPath, BibleAcademicSQLiteSchema::migrations(),
                      BibleAcademicSQLiteSchema::currentVersion, academicRows());
        writeDatabase(crossReferencePath, BibleCrossReferenceSQLiteSchema::migrations(),
                      BibleCrossReferenceSQLiteSchema::currentVersion,
                      crossReferenceRows(validCrossReferencePack));
        // Version and creation time repeat those of the import_runs row in the same database,
        // "2026.1" and 1700000000. The other two packs follow the same pattern, the academic one
        // with "2026.2".
        seed = {mainPath, BibleCorpusManifest(QStringLiteral("2026.1"), 1, utcSeconds(1700000000),
                                              digestOf(mainPath), manifestsOf(mainDatasetIDs()))};
        const QList<BibleDatasetManifest> academicDatasets = manifestsOf(academicDatasetIDs());
        // One entry for each of the four datasets, which adds up to the total of 4 given to the
        // manifest below.
        QMap<QString, qint64> entriesByDataset;
        for (const BibleDatasetManifest& dataset : academicDatasets)
            entriesByDataset.insert(dataset.id(), 1);
        academicSeed = {academicPath,
                        BibleAcademicPackManifest(academicPackID, QStringLiteral("2026.2"), 1,
                                                  utcSeconds(1700000000), digestOf(academicPath),
                                                  academicDatasets, 4, 2, entriesByDataset)};
        // Has to equal the total that crossReferenceRows recorded for the same flag: 6 without
        // filler, 300,007 with it.
        const qint64 links = 6 + (validCrossReferencePack ? fillerLinks : 0);
        crossReferenceSeed = {
            crossReferencePath,
            BibleEvidencePackManifest(crossReferencePackID, QStringLiteral("2026.1"), 1,
                                      utcSeconds(1700000000), digestOf(crossReferencePath),
                                      manifestsOf({QStringLiteral("openbible")}), links, 3, 1)};
        // Comes last because the index repeats the database checksum from the academic manifest,
        // which exists only from this point on.
        glossIndex = makeGlossIndex(academicSeed.manifest);
    }

    // Takes the value without checking for a failure, so the file must already have been written
    // when this is called.
    static QString digestOf(const QString& path) { return SHA256Checksum::digest(path).value(); }

    // Version, checksum and licence are copied from the dataset's manifest instead of being typed
    // again, so the index agrees with the academic pack and the registry. The result holds one
    // entry with one gloss, wrapped in an array because an entry may have several.
    static QJsonObject glossDataset(const QString& datasetID, const QString& language,
                                    const QString& entryID, const QString& gloss)
    {
        const BibleDatasetManifest declared = manifestsOf({datasetID}).first();
        return {{QStringLiteral("datasetID"), declared.datasetID},
                {QStringLiteral("sourceVersion"), declared.sourceVersion},
                {QStringLiteral("sourceChecksumSHA256"), declared.checksumSHA256},
                {QStringLiteral("licenseID"), declared.licenseID},
                {QStringLiteral("languageCode"), language},
                {QStringLiteral("glossesByEntryID"), QJsonObject{{entryID, QJsonArray{gloss}}}}};
    }

    static std::optional<BibleLexicalGlossIndex>
    makeGlossIndex(const BibleAcademicPackManifest& manifest)
    {
        // The index names the checksum of the database it was made for, so it belongs to that one
        // file. Two of the pack's four datasets are listed; the TBESH entry and the study note get
        // no glosses through it.
        const QJsonObject file{
            {QStringLiteral("schemaVersion"), 1},
            {QStringLiteral("academicDatabaseChecksumSHA256"), manifest.databaseChecksumSHA256},
            {QStringLiteral("datasets"),
             QJsonArray{glossDataset(QStringLiteral("ubs.greek-dictionary"), QStringLiteral("en"),
                                     greekGlossEntryID, QStringLiteral("love")),
                        glossDataset(QStringLiteral("ubs.hebrew-dictionary-pt"),
                                     QStringLiteral("pt"), hebrewGlossEntryID,
                                     QStringLiteral("pai"))}}};
        // Serialised once and kept, since the digest passed to make() has to be that of exactly
        // the bytes passed with it.
        const QByteArray bytes = compact(file);
        BibleResult<BibleLexicalGlossIndex> index = BibleLexicalGlossIndex::make(
            bytes, SHA256Checksum::digest(bytes), manifest, registry());
        // The error is read only when the check fails, because the streamed part of the macro is
        // skipped on success. A failed check does not stop the function, so the next line still
        // has to handle the missing index.
        EXPECT_TRUE(index) << describe(index.error());
        return index ? std::optional<BibleLexicalGlossIndex>(index.value()) : std::nullopt;
    }
};

} // namespace BibleEngineFixture

} // namespace BibleKit
