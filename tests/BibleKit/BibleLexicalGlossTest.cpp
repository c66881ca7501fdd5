// The gloss index admits its file only against the pinned digest, its strict shape, the
// academic pack manifest and the registry; the resolver keeps only approved, clean glosses.
#include "BibleKit/Domain/BibleLexicalGlossIndex.h"
#include "BibleKit/Domain/BibleLexicalGlossResolver.h"
#include "BibleKit/Importing/SHA256Checksum.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

// Both ids have the shape the index accepts: "ubs." followed by 24 lower-case hexadecimal digits.
// The refusal table derives its bad ids from greekEntryID, by upper-casing it and by chopping its
// last digit, so this one must keep letters among its digits.
const QString hebrewEntryID = QStringLiteral("ubs.0123456789abcdef01234567");
const QString greekEntryID = QStringLiteral("ubs.abcdefabcdefabcdefabcdef");
// Shared by academicManifest and glossFile, whose values must agree for the file to be admitted.
// It has to contain letters: one refusal case upper-cases it, and a digest of decimal digits would
// come back unchanged and be accepted.
const QString academicDigest = QString(64, u'd');

// datasetID must name a record of the registry, since the search result is dereferenced as it
// stands. When several records share an id, the first one is returned.
const LicenseRecord& reviewedRecord(const char* datasetID)
{
    // Static, because the function returns a reference into this list. With a local list that
    // reference would dangle as soon as the function returned.
    static const QList<LicenseRecord> records =
        LicenseRegistry::reviewedFoundation().reviewedRecords();
    return *std::find_if(records.cbegin(), records.cend(), [datasetID](const LicenseRecord& r) {
        return r.datasetID == QLatin1String(datasetID);
    });
}

// The manifest that gloss files are checked against. Its figures agree with one another: one
// expected entry for each of the two datasets gives the total of 2, and the per-dataset counts are
// keyed by the manifest's id(), not by the plain datasetID.
BibleAcademicPackManifest academicManifest()
{
    const BibleDatasetManifest hebrew = manifestOf(reviewedRecord("ubs.hebrew-dictionary-pt"));
    const BibleDatasetManifest greek = manifestOf(reviewedRecord("ubs.greek-dictionary"));
    return BibleAcademicPackManifest(QStringLiteral("velmo-bible-academic"), QStringLiteral("1"), 1,
                                     utcSeconds(0), academicDigest, {hebrew, greek}, 2, 0,
                                     {{hebrew.id(), 1}, {greek.id(), 1}});
}

// Copies version, checksum and licence from the same record that academicManifest uses, so a
// dataset built here agrees with the pack by construction. Only the language, the entry id and the
// glosses are left to the caller.
QJsonObject datasetObject(const char* datasetID, const char* language, const QString& entryID,
                          const QStringList& glosses)
{
    const BibleDatasetManifest declared = manifestOf(reviewedRecord(datasetID));
    return {{QStringLiteral("datasetID"), declared.datasetID},
            {QStringLiteral("sourceVersion"), declared.sourceVersion},
            {QStringLiteral("sourceChecksumSHA256"), declared.checksumSHA256},
            {QStringLiteral("licenseID"), declared.licenseID},
            {QStringLiteral("languageCode"), QString::fromLatin1(language)},
            {QStringLiteral("glossesByEntryID"),
             QJsonObject{{entryID, QJsonArray::fromStringList(glosses)}}}};
}

// The valid starting point of the index tests. Each call builds a new object, so a case can spoil
// one detail without touching the others. The spaces around " fazer " are deliberate: the lookup
// test expects them to be gone from the displayed gloss.
QJsonObject glossFile()
{
    return {{QStringLiteral("schemaVersion"), 1},
            {QStringLiteral("academicDatabaseChecksumSHA256"), academicDigest},
            {QStringLiteral("datasets"),
             QJsonArray{datasetObject("ubs.hebrew-dictionary-pt", "pt", hebrewEntryID,
                                      {QStringLiteral("criar"), QStringLiteral(" fazer ")}),
                        datasetObject("ubs.greek-dictionary", "en", greekEntryID,
                                      {QStringLiteral("word")})}}};
}

// Without a digest, the file is pinned to the digest of its own bytes. An altered file then passes
// the first check and reaches the rule under test; otherwise every altered file would stop at the
// checksum. The cases about the pin pass a digest of their own.
BibleResult<BibleLexicalGlossIndex> indexOf(const QJsonObject& file,
                                            std::optional<QString> digest = std::nullopt)
{
    const QByteArray bytes = compact(file);
    return BibleLexicalGlossIndex::make(bytes, digest.value_or(SHA256Checksum::digest(bytes)),
                                        academicManifest(), LicenseRegistry::reviewedFoundation());
}

// Returns the valid file with one key of one dataset changed; index 0 is the Hebrew dataset and 1
// the Greek one. An undefined value drops the key altogether, which is not the same as storing a
// JSON null.
QJsonObject withDataset(int index, const QString& key, const QJsonValue& value)
{
    QJsonObject file = glossFile();
    QJsonArray datasets = file.value(QStringLiteral("datasets")).toArray();
    QJsonObject dataset = datasets.at(index).toObject();
    if (value.isUndefined())
        dataset.remove(key);
    else
        dataset.insert(key, value);
    // toArray and toObject gave copies, so the changed dataset goes back into the array, and the
    // array back into the file. Without both steps the valid file would be returned and a refusal
    // case would find nothing wrong.
    datasets.replace(index, dataset);
    file.insert(QStringLiteral("datasets"), datasets);
    return file;
}

// The provenance comes from the same record as the gloss file's dataset, so the index can
// recognise the entry as its own. The language is free, which lets a test disagree with the
// dataset on that point alone.
BibleAcademicEntry ubsEntry(const char* datasetID, const QString& id, const char* language)
{
    return {id,
            QStringLiteral("ubs-lexicon"),
            QStringLiteral("t"),
            QStringLiteral("c"),
            QString::fromLatin1(language),
            std::nullopt,
            std::nullopt,
            {},
            manifestOf(reviewedRecord(datasetID)).provenance()};
}

TEST(BibleLexicalGlossIndexTest, RefusesWhatDoesNotMatch)
{
    // The unaltered file has to be admitted first. If it were not, the cases below could be
    // refused for a reason other than the one detail each of them changes.
    ASSERT_TRUE(indexOf(glossFile()));
    const QByteArray bytes = compact(glossFile());
    // The pinned digest may be written in upper case. The academic digest inside the file gets no
    // such tolerance, as the case "academic digest in another case" shows.
    EXPECT_TRUE(indexOf(glossFile(), SHA256Checksum::digest(bytes).toUpper()));

    // The root holds exactly three keys, so even a harmless extra one breaks the schema instead of
    // being ignored.
    QJsonObject fourthKey = glossFile();
    fourthKey.insert(QStringLiteral("extra"), 1);
    QJsonObject schema2 = glossFile();
    schema2.insert(QStringLiteral("schemaVersion"), 2);
    QJsonObject otherAcademic = glossFile();
    otherAcademic.insert(QStringLiteral("academicDatabaseChecksumSHA256"),
                         academicDigest.toUpper());
    // Still two datasets, and with different entry ids, so neither the count nor a repeated entry
    // can explain the refusal: only the dataset named twice is wrong, and the Hebrew one is
    // absent.
    QJsonObject greekTwice = glossFile();
    greekTwice.insert(QStringLiteral("datasets"),
                      QJsonArray{datasetObject("ubs.greek-dictionary", "en", greekEntryID, {}),
                                 datasetObject("ubs.greek-dictionary", "en", hebrewEntryID, {})});
    // The added dataset reuses greekEntryID, yet the expected error names the whole file and not
    // that entry. The set of datasets is therefore judged before the entries inside them.
    QJsonObject third = glossFile();
    QJsonArray three = third.value(QStringLiteral("datasets")).toArray();
    three.append(datasetObject("stepbible.tbesh-open-fields", "en", greekEntryID, {}));
    third.insert(QStringLiteral("datasets"), three);
    // The Greek dataset now glosses hebrewEntryID, which the Hebrew dataset already holds. An
    // entry id has to be unique across the whole file, not just within its dataset.
    QJsonObject repeated =
        withDataset(1, QStringLiteral("glossesByEntryID"),
                    QJsonObject{{hebrewEntryID, QJsonArray{QStringLiteral("x")}}});

    const QString glossesLabel = QStringLiteral("lexical-glosses");
    const QString greek = QStringLiteral("ubs.greek-dictionary");
    // The error is compared whole, subject included, and the subject tells how deep the check got:
    // the file's label, the label with "schema", a dataset id or an entry id. Comparing only the
    // kind would let a case pass when an earlier rule had refused it.
    struct Case {
        const char* what;
        BibleResult<BibleLexicalGlossIndex> result;
        ImportGuardError error;
    };
    // Every result is computed while this table is built. The 63-character digest is the true one
    // without its last character, so a matching prefix is not enough. The two bad entry ids carry
    // empty gloss arrays, and the error still names the id as it was written.
    const Case cases[] = {
        {"63-character digest", indexOf(glossFile(), SHA256Checksum::digest(bytes).left(63)),
         ImportGuardError::checksumMismatch(glossesLabel)},
        {"other digest", indexOf(glossFile(), QString(64, u'0')),
         ImportGuardError::checksumMismatch(glossesLabel)},
        {"fourth root key", indexOf(fourthKey),
         ImportGuardError::sourceMismatch(QStringLiteral("lexical-glosses schema"))},
        {"dataset without language",
         indexOf(withDataset(0, QStringLiteral("languageCode"), QJsonValue::Undefined)),
         ImportGuardError::sourceMismatch(QStringLiteral("lexical-glosses schema"))},
        {"schema 2", indexOf(schema2), ImportGuardError::unsupportedSchema(2)},
        {"academic digest in another case", indexOf(otherAcademic),
         ImportGuardError::checksumMismatch(QStringLiteral("lexical-glosses academic database"))},
        {"greek twice", indexOf(greekTwice), ImportGuardError::sourceMismatch(glossesLabel)},
        {"third dataset", indexOf(third), ImportGuardError::sourceMismatch(glossesLabel)},
        {"greek in portuguese",
         indexOf(withDataset(1, QStringLiteral("languageCode"), QStringLiteral("pt"))),
         ImportGuardError::sourceMismatch(greek)},
        {"other version",
         indexOf(withDataset(1, QStringLiteral("sourceVersion"), QStringLiteral("1.0"))),
         ImportGuardError::sourceMismatch(greek)},
        {"no glosses", indexOf(withDataset(1, QStringLiteral("glossesByEntryID"), QJsonObject())),
         ImportGuardError::sourceMismatch(greek)},
        {"upper-case entry id",
         indexOf(withDataset(1, QStringLiteral("glossesByEntryID"),
                             QJsonObject{{greekEntryID.toUpper(), QJsonArray()}})),
         ImportGuardError::sourceMismatch(greekEntryID.toUpper())},
        {"23 digits",
         indexOf(withDataset(1, QStringLiteral("glossesByEntryID"),
                             QJsonObject{{greekEntryID.chopped(1), QJsonArray()}})),
         ImportGuardError::sourceMismatch(greekEntryID.chopped(1))},
        {"entry in both datasets", indexOf(repeated),
         ImportGuardError::sourceMismatch(hebrewEntryID)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stops the test if a case is admitted, because the next line reads an error that an
        // admitted file does not have.
        ASSERT_FALSE(c.result);
        EXPECT_EQ(c.result.error().importGuardError(), c.error);
    }
    // Kept out of the table because the error is of another kind: a number where text belongs
    // fails while the JSON is being decoded, so there is no import guard error for the loop to
    // compare.
    const BibleResult<BibleLexicalGlossIndex> mistyped =
        indexOf(withDataset(1, QStringLiteral("licenseID"), 4));
    ASSERT_FALSE(mistyped);
    EXPECT_EQ(mistyped.error().kind(), BibleError::Kind::decoding);
}

TEST(BibleLexicalGlossIndexTest, LooksUpOnlyEntriesItVouchesFor)
{
    const BibleLexicalGlossIndex index = indexOf(glossFile()).value();
    EXPECT_EQ(index.academicDatabaseChecksumSHA256(), academicDigest);
    // The dataset's language is "pt" and the entry's "pt-BR", so a regional form of the dataset's
    // language is accepted. The stored glosses "criar" and " fazer " are trimmed and joined into
    // "criar, fazer".
    EXPECT_EQ(index.gloss(ubsEntry("ubs.hebrew-dictionary-pt", hebrewEntryID, "pt-BR")),
              QStringLiteral("criar, fazer"));
    EXPECT_FALSE(index.gloss(ubsEntry("ubs.hebrew-dictionary-pt", hebrewEntryID, "en")));
    // "ptx" begins with "pt" but is another language. A plain prefix comparison would wrongly
    // accept it together with "pt-BR".
    EXPECT_FALSE(index.gloss(ubsEntry("ubs.hebrew-dictionary-pt", hebrewEntryID, "ptx")));
    BibleAcademicEntry otherVersion = ubsEntry("ubs.greek-dictionary", greekEntryID, "en");
    EXPECT_EQ(index.gloss(otherVersion), QStringLiteral("word"));
    // The same entry was found one line earlier and only its checksum changes, so a familiar entry
    // id is not enough: the provenance has to match the dataset as well.
    otherVersion.provenance.checksum = QString(64, u'e');
    EXPECT_FALSE(index.gloss(otherVersion));

    struct Case {
        QStringList glosses;
        std::optional<QString> text;
    };
    // Glosses are joined with a comma, and runs of spaces shrink to one, so "a" and "b  c " give
    // "a, b c". A tag, braces or a control character leaves no text at all instead of a cleaned-up
    // one, while a lone ">" is ordinary text. In the sixth case the source holds a backslash and
    // the letter n, two characters, which become one space.
    const Case cases[] = {
        {{QStringLiteral("a"), QStringLiteral("b  c ")}, QStringLiteral("a, b c")},
        {{}, std::nullopt},
        {{QStringLiteral("<i>a</i>")}, std::nullopt},
        {{QStringLiteral("a {b}")}, std::nullopt},
        {{QStringLiteral("a > b")}, QStringLiteral("a > b")},
        {{QStringLiteral("one\\ntwo")}, QStringLiteral("one two")},
        {{QStringLiteral("a\u0007")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glosses.join(u'|').toStdString());
        EXPECT_EQ(BibleLexicalGlossIndex::displayText(c.glosses), c.text);
    }
    const QString note = QStringLiteral(
        "Campo Glosses do JSON original extraído para índice lexical auxiliar verificado; espaços normalizados para leitura. Sem tradução contextual.");
    // The first result is the note alone. Once the provenance already records "Normalizado.", the
    // note follows it after one space, so the earlier statement of changes is kept and not
    // replaced.
    SourceProvenance changed = sampleProvenance();
    EXPECT_EQ(BibleLexicalGlossIndex::provenanceForStructuredGloss(changed).modifications, note);
    changed.modifications = QStringLiteral("Normalizado.");
    EXPECT_EQ(BibleLexicalGlossIndex::provenanceForStructuredGloss(changed).modifications,
              QStringLiteral("Normalizado. ") + note);
}

// The id "lemma.1" is the one tbesgEntry links to. The two must stay equal, or the resolver tests
// would get empty lists for want of a link.
Lemma lemmaOf(const char* language)
{
    return {QStringLiteral("lemma.1"),
            QString::fromLatin1(language),
            QStringLiteral("x"),
            std::nullopt,
            std::nullopt,
            sampleProvenance()};
}

// A Greek lexicon entry whose gloss has to be read out of its definition. The id is a parameter
// because the order of the resolved glosses depends on it.
LexiconEntry tbesgEntry(const char* id, const QString& definition)
{
    return {QString::fromLatin1(id), QStringLiteral("lemma.1"), QStringLiteral("λόγος"), definition,
            manifestOf(reviewedRecord("stepbible.tbesg")).provenance()};
}

// An academic entry whose gloss has to be read out of its content. The language defaults to
// Hebrew, and the tests pass another one to see which languages a Hebrew lemma accepts.
BibleAcademicEntry tbeshEntry(const QString& content, const char* language = "hbo")
{
    return {QStringLiteral("tbesh.1"),
            QStringLiteral("stepbible-tbesh"),
            QStringLiteral("t"),
            content,
            QString::fromLatin1(language),
            std::nullopt,
            std::nullopt,
            {},
            manifestOf(reviewedRecord("stepbible.tbesh-open-fields")).provenance()};
}

// Keeps order and duplicates, so comparing the result also checks how the resolver sorts and that
// it does not merge equal glosses.
QStringList texts(const QList<BibleLexicalGloss>& glosses)
{
    QStringList list;
    for (const BibleLexicalGloss& gloss : glosses)
        list.append(gloss.text);
    return list;
}

TEST(BibleLexicalGlossResolverTest, LinkedGreekEntries)
{
    const LicenseRegistry& registry = LicenseRegistry::reviewedFoundation();
    // The gloss is what follows the label "Sentido breve (fonte): " up to the end of that line:
    // "word, speech" is kept, comma included, and "more text" is dropped.
    const LexiconEntry entry =
        tbesgEntry("b", QStringLiteral("Sentido breve (fonte): word, speech\nmore text"));
    const BibleTokenGlosses glosses =
        BibleLexicalGlossResolver::resolve(lemmaOf("grc"), {}, {entry}, registry, std::nullopt);
    ASSERT_EQ(glosses.english.size(), 1);
    // Compared whole: the gloss carries the entry's id and its provenance unchanged, so the text
    // can still be traced to its source.
    EXPECT_EQ(
        glosses.english.first(),
        (BibleLexicalGloss{QStringLiteral("b"), QStringLiteral("word, speech"), entry.provenance}));

    // Two registries that must refuse the entry accepted above. One allows its dataset only
    // remotely; the other approves the right digest written in upper case, which does not match
    // the entry's own.
    LicenseRecord remote = reviewedRecord("stepbible.tbesg");
    remote.policy = LicensePolicy::remoteOnly;
    LicenseRecord upperOnly = reviewedRecord("stepbible.tbesg");
    upperOnly.approvedChecksumsSHA256 = {upperOnly.approvedChecksumsSHA256.cbegin()->toUpper()};
    for (const LicenseRecord& refusing : {remote, upperOnly}) {
        EXPECT_TRUE(BibleLexicalGlossResolver::resolve(lemmaOf("grc"), {}, {entry},
                                                       LicenseRegistry({refusing}), std::nullopt)
                        .english.isEmpty());
    }
    // Here the entry's digest is in upper case and it is still accepted. The tolerance is on the
    // entry's side only, not on the registry's.
    LexiconEntry upperChecksum = entry;
    upperChecksum.provenance.checksum = upperChecksum.provenance.checksum.toUpper();
    LexiconEntry otherLemma = entry;
    otherLemma.lemmaID = QStringLiteral("lemma.2");
    const LexiconEntry first = tbesgEntry("a", QStringLiteral("Sentido breve (fonte): (a)"));
    const LexiconEntry unbalanced = tbesgEntry("c", QStringLiteral("Sentido breve (fonte): (a"));
    const LexiconEntry quoted = tbesgEntry("d", QStringLiteral("Sentido breve (fonte): “a"));
    // Of five entries two remain: the one for "lemma.2" is not linked, and an open bracket or an
    // open quotation mark marks a gloss as cut short. Entry "a" is passed last and comes out
    // before "b", so the result is sorted by entry id and not by input order.
    EXPECT_EQ(texts(BibleLexicalGlossResolver::resolve(
                        lemmaOf("grc"), {}, {upperChecksum, otherLemma, unbalanced, quoted, first},
                        registry, std::nullopt)
                        .english),
              QStringList({QStringLiteral("(a)"), QStringLiteral("word, speech")}));
    // The same entry gave a gloss for the Greek lemma, so the lemma's language alone makes the
    // difference here.
    EXPECT_TRUE(
        BibleLexicalGlossResolver::resolve(lemmaOf("hbo"), {}, {entry}, registry, std::nullopt)
            .english.isEmpty());
}

TEST(BibleLexicalGlossResolverTest, AcademicEntries)
{
    const LicenseRegistry& registry = LicenseRegistry::reviewedFoundation();
    struct Case {
        QString content;
        QStringList english;
    };
    // The gloss ends at a full stop that closes the content or comes before the next labelled
    // part. A full stop followed by more plain text, or none at all, leaves the end uncertain and
    // gives nothing. The last case holds "a > b", which displayText lets through but which yields
    // no gloss here.
    const Case cases[] = {
        {QStringLiteral("Glosa breve: to create. Forma hebraica: ברא"),
         {QStringLiteral("to create")}},
        {QStringLiteral("Glosa breve: to create."), {QStringLiteral("to create")}},
        {QStringLiteral("Glosa breve: to create. to make."), {}},
        {QStringLiteral("Glosa breve: to create"), {}},
        {QStringLiteral("Glosa breve: a > b. Transliteração: x"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        EXPECT_EQ(texts(BibleLexicalGlossResolver::resolve(lemmaOf("hbo"), {tbeshEntry(c.content)},
                                                           {}, registry, std::nullopt)
                            .english),
                  c.english);
    }
    // The Hebrew text's Aramaic words are stored as Hebrew and their entries as Aramaic: the
    // number has chosen the entry. An entry in neither language glosses nothing.
    EXPECT_EQ(texts(BibleLexicalGlossResolver::resolve(
                        lemmaOf("hbo"), {tbeshEntry(QStringLiteral("Glosa breve: king."), "arc")},
                        {}, registry, std::nullopt)
                        .english),
              QStringList{QStringLiteral("king")});
    EXPECT_TRUE(BibleLexicalGlossResolver::resolve(
                    lemmaOf("hbo"), {tbeshEntry(QStringLiteral("Glosa breve: to create."), "en")},
                    {}, registry, std::nullopt)
                    .english.isEmpty());

    const BibleLexicalGlossIndex index = indexOf(glossFile()).value();
    const BibleAcademicEntry hebrew = ubsEntry("ubs.hebrew-dictionary-pt", hebrewEntryID, "pt-BR");
    // The entry is passed twice and glossed twice, so the resolver does not remove duplicates. The
    // glosses land in the Portuguese list and the English one is not involved.
    const BibleTokenGlosses withIndex =
        BibleLexicalGlossResolver::resolve(lemmaOf("hbo"), {hebrew, hebrew}, {}, registry, index);
    EXPECT_EQ(texts(withIndex.portuguese),
              QStringList({QStringLiteral("criar, fazer"), QStringLiteral("criar, fazer")}));
    // A gloss taken from the index carries the extended provenance, whose modifications end with
    // the index's note.
    EXPECT_TRUE(withIndex.portuguese.first().provenance.modifications->endsWith(
        QStringLiteral("Sem tradução contextual.")));
    // Without the index the same entry yields nothing: its own content is never used as a
    // substitute gloss.
    EXPECT_TRUE(
        BibleLexicalGlossResolver::resolve(lemmaOf("hbo"), {hebrew}, {}, registry, std::nullopt)
            .portuguese.isEmpty());
    // The index holds this Greek entry, yet a Hebrew lemma gets nothing from it and a Greek lemma
    // gets "word". Being in the index does not replace the match between the languages of entry
    // and lemma.
    const BibleAcademicEntry greek = ubsEntry("ubs.greek-dictionary", greekEntryID, "en");
    EXPECT_TRUE(BibleLexicalGlossResolver::resolve(lemmaOf("hbo"), {greek}, {}, registry, index)
                    .english.isEmpty());
    EXPECT_EQ(texts(BibleLexicalGlossResolver::resolve(lemmaOf("grc"), {greek}, {}, registry, index)
                        .english),
              QStringList({QStringLiteral("word")}));
}

} // namespace
} // namespace BibleKit
