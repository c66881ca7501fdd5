/*
 * Imports UBS dictionary JSON and checks the entries, passages and glosses that come out of it.
 * Each sense in the wanted language becomes an academic entry, and the references of its meaning
 * become rows of academic_entry_references. One test runs real excerpts through the importer and a
 * gloss index writer together, then loads the index and looks up the stored entries in it. The
 * others build a one-lexeme file with lexiconFile() and sense() to isolate language choice, size
 * limits and refused documents.
 */
#include "BibleKit/Importing/UBSLexiconImporter.h"
#include "BibleKit/Domain/BibleLexicalGlossIndex.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Importing/BibleLexicalGlossIndexWriter.h"
#include "BibleKit/Importing/SHA256Checksum.h"

#include "BibleAcademicWriterFixture.h"

#include <QJsonArray>
#include <QJsonObject>

namespace BibleKit {
namespace {

// Sets up the two UBS datasets for the tests and builds the small lexicons. The records and the
// registry are members of the base fixture that are given new values here.
class UBSImporterTest : public BibleAcademicWriterTest {
protected:
    UBSImporterTest()
    {
        recordA = installableRecord(QStringLiteral("ubs.greek-dictionary"), QStringLiteral("1"));
        recordB =
            installableRecord(QStringLiteral("ubs.hebrew-dictionary-pt"), QStringLiteral("1"));
        // The registry is made from both records, so it has to be rebuilt after they are replaced.
        // The gloss index is later checked against this registry.
        registry = LicenseRegistry({recordA, recordB});
    }

    // One lexeme with one base form and one meaning holding the senses.
    QString lexiconFile(const QJsonObject& lexeme, const QJsonArray& senses,
                        const QJsonObject& baseForm = {}, const QJsonArray& references = {})
    {
        // The nesting is built from the inside out: senses and references go into meaning "m1",
        // the meaning into the base form, the form into the lexeme. LEXMeanings and BaseForms are
        // set last, so a caller's own value under either key would be replaced.
        QJsonObject form = baseForm;
        form.insert(QStringLiteral("LEXMeanings"),
                    QJsonArray{QJsonObject{{QStringLiteral("LEXID"), QStringLiteral("m1")},
                                           {QStringLiteral("LEXReferences"), references},
                                           {QStringLiteral("LEXSenses"), senses}}});
        QJsonObject entry = lexeme;
        entry.insert(QStringLiteral("BaseForms"), QJsonArray{form});
        // The file name is fixed, so a second call in the same test overwrites the first lexicon.
        const QString path = folder.filePath(QStringLiteral("lexicon.json"));
        writeTestFile(path, QJsonDocument(QJsonArray{entry}).toJson());
        return path;
    }

    // A null language leaves the LanguageCode key out altogether, which is not the same input as
    // an empty code.
    static QJsonObject sense(const char* language, const char* shortDefinition)
    {
        QJsonObject object{{QStringLiteral("DefinitionShort"), QString::fromUtf8(shortDefinition)}};
        if (language)
            object.insert(QStringLiteral("LanguageCode"), QString::fromLatin1(language));
        return object;
    }
};

// Real entries: α and Ἀαρών of the Greek dictionary, אֵב of the Portuguese Hebrew one.
TEST_F(UBSImporterTest, RealEntriesGiveOneEntryPerSenseWithTheirPassagesAndGlosses)
{
    // One gloss writer takes part in both imports, so the finished index covers the Greek and the
    // Hebrew dataset.
    BibleLexicalGlossIndexWriter glosses;
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        const UBSLexiconImporter importer;
        // An error in the Greek import is returned at once and fails the build, so the Hebrew file
        // is not read on top of a partial result.
        if (BibleResult<void> greek = importer.importFile(
                fixture(QStringLiteral("ubs/UBSGreekNTDic-v1.1-en.first2.JSON")),
                QStringLiteral("en"), recordA.id(), w, &glosses);
            !greek)
            return greek;
        return importer.importFile(
            fixture(QStringLiteral("ubs/UBSHebrewDic-v0.9.4-pt.first1.JSON")), QStringLiteral("pt"),
            recordB.id(), w, &glosses);
    });
    ASSERT_TRUE(writer);
    EXPECT_EQ(
        rows(*writer,
             QStringLiteral("SELECT title, language_code, strong_number, content FROM "
                            "academic_entries ORDER BY rowid"),
             4),
        (QStringList{
            QStringLiteral("Léxico UBS: α|en|NULL|Classe: noun nom. Glosas: first. first in a "
                           "series involving time, space, or set Occurring only in titles of NT "
                           "writings: πρὸς Κορινθίους α ‘First Letter to the Corinthians’; Ἰωάννου "
                           "α ‘First Epistle of John.’"),
            QStringLiteral("Léxico UBS: Ἀαρών|en|G0002|Classe: noun nom. Glosas: Aaron. the elder "
                           "brother of Moses and Israel’s first high priest"),
            QStringLiteral("Léxico UBS: אֵב|pt|H0003|Classe: noun m. Glosas: flor, broto. = parte "
                           "de uma planta ou árvore que tipicamente é rodeada por pétalas de cores "
                           "vivas, e que por fim se desenvolverá em um fruto"),
            QStringLiteral("Léxico UBS: אֵב|pt|H0003|Classe: noun m. Glosas: planta em flor, "
                           "broto. = estado em que uma planta ou árvore produziu brotos ou "
                           "floradas"),
            QStringLiteral("Léxico UBS: אֵב|pt|H0003|Classe: noun m. Glosas: fruto. = parte de uma "
                           "planta ou árvore que contém a semente e frequentemente é comestível"),
        }));
    // α's codes name no verse (verse 000), so it has no passage.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT e.lemma, group_concat(r.start_book_id || ' ' || "
                                  "r.start_chapter || ':' || r.start_verse, ', ') FROM "
                                  "academic_entries e JOIN academic_entry_references r USING "
                                  "(academic_entry_id) GROUP BY e.rowid ORDER BY e.rowid"),
                   2),
              (QStringList{QStringLiteral("Ἀαρών|LUK 1:5, ACT 7:40, HEB 5:4, HEB 7:11, HEB 9:4"),
                           QStringLiteral("אֵב|SNG 6:11"), QStringLiteral("אֵב|JOB 8:12"),
                           QStringLiteral("אֵב|DAN 4:9, DAN 4:11, DAN 4:18")}));
    // The parts of the id are the dataset, the main id, the meaning's id, the position of the
    // sense within the meaning, counted from 0, and the language. The lemma and the text are not
    // among them here, so a corrected definition keeps its id.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT academic_entry_id FROM academic_entries WHERE "
                                           "strong_number = 'G0002'")),
              QStringList{BibleAcademicImportUtilities::stableID(
                  QStringLiteral("ubs"),
                  {recordA.id(), QStringLiteral("000002000000000"),
                   QStringLiteral("000002001001000"), QStringLiteral("0"), QStringLiteral("en")})});

    // The gloss index written beside the pack is one the program accepts, and it answers the
    // written entries' glosses.
    const QString packDigest(64, u'a');
    // The digest is a placeholder of 64 hexadecimal digits, the length of a SHA-256 value. The
    // same string goes into the index and into the manifest, so that both name the same database.
    // The checksum passed to make() is another one, taken over the index document itself.
    const QByteArray document = glosses.encoded(packDigest);
    BibleAcademicPackManifest manifest;
    manifest.databaseChecksumSHA256 = packDigest;
    manifest.datasets = {manifestOf(recordA), manifestOf(recordB)};
    BibleResult<BibleLexicalGlossIndex> index = BibleLexicalGlossIndex::make(
        document, SHA256Checksum::digest(document), manifest, registry);
    ASSERT_TRUE(index) << describe(index.error());
    // Each row comes back as "id|language" and is split again below, in the order of insertion.
    const QStringList ids = rows(*writer,
                                 QStringLiteral("SELECT academic_entry_id, language_code "
                                                "FROM academic_entries ORDER BY rowid"),
                                 2);
    QStringList answers;
    // The first two rows are the Greek entries and the other three the Hebrew ones, because the
    // Greek file was imported first. A further sense in the Greek fixture would shift this bound.
    // The lookup gets only an id, a language and a provenance, so these must be enough to find a
    // gloss.
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QStringList idAndLanguage = ids.at(i).split(u'|');
        BibleAcademicEntry entry;
        entry.id = idAndLanguage.at(0);
        entry.languageCode = idAndLanguage.at(1);
        entry.provenance = manifestOf(i < 2 ? recordA : recordB).provenance();
        // A missing gloss becomes "-" and keeps its place, so a failure shows which entry had
        // none.
        answers << index.value().gloss(entry).value_or(QStringLiteral("-"));
    }
    EXPECT_EQ(answers,
              (QStringList{QStringLiteral("first"), QStringLiteral("Aaron"),
                           QStringLiteral("flor, broto"), QStringLiteral("planta em flor, broto"),
                           QStringLiteral("fruto")}));
}

TEST_F(UBSImporterTest, SensesAreTakenByLanguageAndCountedInTheirMeaning)
{
    // Asking for "pt" takes "pt", "pt-BR" and even "ptx", so the match is on the beginning of the
    // code. The sense without a code is taken too and stored as "pt", the language asked for. Of
    // the two Strong codes the first is used, in upper case: g1234 gives G1234.
    const QString path =
        lexiconFile({{QStringLiteral("Lemma"), QStringLiteral("λόγος")},
                     {QStringLiteral("MainId"), 7},
                     {QStringLiteral("StrongCodes"),
                      QJsonArray{QStringLiteral("g1234"), QStringLiteral("G5678")}}},
                    {sense("en", "word"), sense("pt", "palavra"), sense("pt-BR", "termo"),
                     sense("ptx", "outro"), sense(nullptr, "sem língua")},
                    {{QStringLiteral("PartsOfSpeech"),
                      QJsonArray{QStringLiteral("noun"), QStringLiteral("masculine")}}});
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return UBSLexiconImporter().importFile(path, QStringLiteral("pt"), recordA.id(), w);
    });
    ASSERT_TRUE(writer);
    // A numeric main id falls back to the lemma; the position counts the English sense too.
    QStringList expected;
    // Positions start at 1 because the English sense holds 0. Numbering only the senses taken
    // would give "palavra" position 0 and thus another id, and a stored id would then depend on
    // the language filter.
    for (const auto& [position, language, text] :
         {std::tuple{1, "pt", "palavra"}, std::tuple{2, "pt-BR", "termo"},
          std::tuple{3, "ptx", "outro"}, std::tuple{4, "pt", "sem língua"}})
        expected << BibleAcademicImportUtilities::stableID(
                        QStringLiteral("ubs"),
                        {recordA.id(), QStringLiteral("λόγος"), QStringLiteral("m1"),
                         QString::number(position), QString::fromLatin1(language)}) +
                        QStringLiteral("|%1|G1234|Classe: noun, masculine. %2")
                            .arg(QLatin1String(language), QString::fromUtf8(text));
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT academic_entry_id, language_code, strong_number, content "
                                  "FROM academic_entries ORDER BY rowid"),
                   4),
              expected);
}

TEST_F(UBSImporterTest, ContentAndPassagesAreBounded)
{
    QJsonArray references;
    // Thirty references that differ only in the verse, padded to three digits, are more than an
    // entry may keep. The string that is no code comes after them.
    for (int verse = 1; verse <= 30; ++verse)
        references.append(QStringLiteral("043003%1000").arg(verse, 3, 10, QLatin1Char('0')));
    references.append(QStringLiteral("not a code"));
    // The short definition is present but empty, so the content has to come from the long one.
    QJsonObject longSense = sense("en", "");
    longSense.insert(QStringLiteral("DefinitionLong"), QString(3000, u'x'));
    longSense.insert(QStringLiteral("Glosses"), QJsonArray{QStringLiteral("g")});
    const QString path = lexiconFile({}, {longSense, sense("en", "")}, {}, references);
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return UBSLexiconImporter().importFile(path, QStringLiteral("en"), recordA.id(), w);
    });
    ASSERT_TRUE(writer);
    // No lemma nor main id: the plain title, no lemma, an empty main id; an empty sense gives
    // nothing.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT academic_entry_id, title, lemma, "
                                  "length(content), substr(content, -2) FROM "
                                  "academic_entries"),
                   5),
              QStringList{BibleAcademicImportUtilities::stableID(
                              QStringLiteral("ubs"), {recordA.id(), QString(), QStringLiteral("m1"),
                                                      QStringLiteral("0"), QStringLiteral("en")}) +
                          QStringLiteral("|Verbete lexical UBS|NULL|2401|x…")});
    // Of the thirty verses 24 are kept, and the range 1 to 24 shows that they are the first ones
    // in source order. In the content above, 2401 is 2400 characters plus the ellipsis, which
    // SQLite's length() counts as one character.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT count(*), min(start_verse), max(start_verse) "
                                  "FROM academic_entry_references"),
                   3),
              QStringList{QStringLiteral("24|1|24")});
}

TEST_F(UBSImporterTest, ADocumentThatIsNotAListOfEntriesIsRefusedBeforeTheBuildIsAsked)
{
    // The first root is an object instead of a list. The second is a list whose first element is
    // acceptable and whose second is not, so looking at the first element alone would let it
    // through.
    for (const QByteArray& document :
         {QByteArray(R"({"Lemma": "x"})"), QByteArray(R"([{}, "x"])")}) {
        const QString path = folder.filePath(QStringLiteral("root.json"));
        writeTestFile(path, document);
        auto writer = openWriter();
        ASSERT_TRUE(writer);
        // The dataset is not part of the build: the root is refused before provenance is asked.
        expectStoreError(build(*writer,
                               [&](BibleAcademicCorpusWriter& w) {
                                   return UBSLexiconImporter().importFile(
                                       path, QStringLiteral("en"), QStringLiteral("other@1"), w);
                               }),
                         QStringLiteral("UBS import"), QStringLiteral("JSON raiz inválido."));
        // The database is closed and removed so that the second document meets a new one.
        writer.reset();
        QFile::remove(this->path());
    }
}

} // namespace
} // namespace BibleKit
