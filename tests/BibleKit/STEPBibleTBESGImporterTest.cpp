/*
 * Tests the reading of a tab-separated Greek lexicon and its attachment to lemmas already stored
 * in a corpus. Bytes go through parse(), which picks out the lines that are records and cleans
 * their text; importFile() then matches the records to lemmas by Strong number and headword and
 * writes lexicon entries. The lemmas must be in the database before the import, within the same
 * build. Small rows made by tbesgRow() cover the line format, and a fixture file covers the real
 * one.
 */
#include "BibleKit/Importing/STEPBibleTBESGImporter.h"
#include "BibleKit/Importing/USFMUtilities.h"

#include "BibleWriterFixture.h"

namespace BibleKit {
namespace {

// The lemmas inserted by the import test carry this same dataset version.
const QString tbesgDataset = QStringLiteral("test.text@1");

QByteArray tbesgFixture()
{
    QFile file(QStringLiteral(ORV_BIBLE_FIXTURES_DIR "/tbesg/TBESG-rows.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A failed parse is reported with its error and then yields an empty list.
QList<CanonicalGreekLexiconRecord> parsedTBESG(const QByteArray& bytes)
{
    BibleResult<QList<CanonicalGreekLexiconRecord>> records =
        STEPBibleTBESGImporter().parse(bytes, tbesgDataset);
    EXPECT_TRUE(records) << describe(records.error());
    return records ? records.value() : QList<CanonicalGreekLexiconRecord>();
}

// A row of eight fields with the given first field, headword, gloss and meaning.
QByteArray tbesgRow(const QByteArray& strong, const QByteArray& headword, const QByteArray& gloss,
                    const QByteArray& meaning)
{
    // Eight fields need seven tabs. The second field ends in " =", like the disambiguated numbers
    // of the real file.
    return strong + '\t' + strong + " =\t" + strong + '\t' + headword + "\ttranslit\tG:N\t" +
           gloss + '\t' + meaning;
}

// Real lines of the published file: its licence preamble, its column header, a headword of two
// forms, two rows for one number and a meaning full of markup.
TEST_F(BibleWriterTest, TBESGRowsOfTheRealFileAttachToTheGreekLemmas)
{
    const QList<CanonicalGreekLexiconRecord> records = parsedTBESG(tbesgFixture());
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(records.at(0).headword, QStringLiteral("α, Ἀλφα"));
    EXPECT_EQ(records.at(0).disambiguatedStrong, QStringLiteral("G0001G ="));
    // A name's unified number is the Hebrew one.
    EXPECT_EQ(records.at(2).disambiguatedStrong, QStringLiteral("G0007G = the Greek of"));
    EXPECT_EQ(records.at(2).unifiedStrong, QStringLiteral("H0029I"));
    EXPECT_EQ(records.at(4).definition,
              QStringLiteral("Ἀβειληνή (T, Rec. Ἀβι-), -ῆς, ἡ, (sc. χώρα),\nAbilene, a district "
                             "in the Anti-Lebanon: Luk.3:1.†\n(AS)"));
    EXPECT_TRUE(records.at(0).sourceRecordID.startsWith(QStringLiteral("stepbible.tbesg.")));
    // The prefix "stepbible.tbesg." has 16 characters and the stable component after it 20.
    EXPECT_EQ(records.at(0).sourceRecordID.size(), 16 + 20);

    auto writer = openWriter();
    ASSERT_TRUE(writer);
    const QString path = QStringLiteral(ORV_BIBLE_FIXTURES_DIR "/tbesg/TBESG-rows.txt");
    std::optional<BibleLexiconImportResult> result;
    BibleResult<BibleImportReport> report = build(*writer, [&](BibleCorpusWriter& w) {
        // The lemmas as the Greek New Testament stores them.
        if (BibleResult<void> lemmas = w.database().execute(QStringLiteral(
                "INSERT INTO lemmas VALUES ('ugnt.lemma.G00010', 'test.text@1', 'grc', 'ἄλφα', "
                "NULL, 'G00010'), ('ugnt.lemma.G00070', 'test.text@1', 'grc', 'Ἀβιά', NULL, "
                "'G00070'), ('ugnt.lemma.G00090', 'test.text@1', 'grc', 'Ἀβειληνή', NULL, "
                "'G00090'), ('ugnt.lemma.G37780', 'test.text@1', 'grc', 'οὗτος', NULL, "
                "'G37780');"));
            !lemmas)
            return lemmas;
        // Runs after the lemmas are inserted, since entries are made only for lemmas the importer
        // can find.
        BibleResult<BibleLexiconImportResult> imported =
            STEPBibleTBESGImporter().importFile(path, tbesgDataset, w);
        // The lambda's return type is deduced from its first return, a BibleResult<void>, so the
        // import's error has to be wrapped in that type and its value kept outside in result.
        if (!imported)
            return BibleResult<void>(imported.error());
        result = imported.value();
        return BibleResult<void>();
    });
    ASSERT_TRUE(report) << describe(report.error());
    // Five records were read and three entries written. Of the four lemmas stored above, οὗτος is
    // the one left without an entry.
    EXPECT_EQ(result, (BibleLexiconImportResult{5, 3, 1}));
    EXPECT_EQ(report.value().lexiconEntries, 3);
    // The lemma's id is part of the entry's id, so one record attached to two lemmas would still
    // give two distinct entries.
    const auto entryID = [](const CanonicalGreekLexiconRecord& record, const char* lemma) {
        return record.sourceRecordID + u'.' +
               USFMUtilities::stableComponent(QString::fromUtf8(lemma));
    };
    // ἄλφα is the second form of G0001G's headword; of the two G0007 rows the first lettered
    // one wins; Ἀβειληνή is the only G0009 row though the lexicon spells it Ἀβιληνή.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT lexicon_entry_id, lemma_id, dataset_version_id, headword "
                                  "FROM lexicon_entries ORDER BY lemma_id"),
                   4),
              (QStringList{entryID(records.at(0), "ugnt.lemma.G00010") +
                               QStringLiteral("|ugnt.lemma.G00010|test.text@1|α, Ἀλφα"),
                           entryID(records.at(2), "ugnt.lemma.G00070") +
                               QStringLiteral("|ugnt.lemma.G00070|test.text@1|Ἀβιά"),
                           entryID(records.at(4), "ugnt.lemma.G00090") +
                               QStringLiteral("|ugnt.lemma.G00090|test.text@1|Ἀβιληνή")}));
    // The stored definition puts the gloss on a line of its own, then a blank line, then the
    // record's cleaned meaning.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT definition FROM lexicon_entries WHERE lemma_id "
                                           "= 'ugnt.lemma.G00090'")),
              QStringList{QStringLiteral("Sentido breve (fonte): Abilene\n\n") +
                          records.at(4).definition});
}

TEST(STEPBibleTBESGImporterTest, WhichLinesAreRecords)
{
    const QByteArray meaning = "<b>ἀγάπη</b>";
    // A record needs a capital G with four or five digits, exactly eight fields, a headword that
    // is not blank, and some text in either the gloss or the meaning once tags are removed. The
    // seven-field row loses one tab together with its field. Quotation marks do not group fields
    // as they would in CSV.
    const struct {
        const char* name;
        QByteArray text;
        qsizetype records;
    } cases[] = {
        {"a four-digit number", tbesgRow("G0025", "ἀγάπη", "love", meaning), 1},
        {"a five-digit number", tbesgRow("G00250", "ἀγάπη", "love", meaning), 1},
        {"a small letter", tbesgRow("g0025", "ἀγάπη", "love", meaning), 0},
        {"three digits", tbesgRow("G025", "ἀγάπη", "love", meaning), 0},
        {"six digits", tbesgRow("G000250", "ἀγάπη", "love", meaning), 0},
        {"a letter among the digits", tbesgRow("G00A5", "ἀγάπη", "love", meaning), 0},
        {"seven fields", tbesgRow("G0025", "ἀγάπη", "love", meaning).replace("\tG:N", ""), 0},
        {"nine fields", tbesgRow("G0025", "ἀγάπη", "love", meaning) + "\textra", 0},
        {"no headword", tbesgRow("G0025", "  ", "love", meaning), 0},
        {"no gloss and a meaning of tags only", tbesgRow("G0025", "ἀγάπη", "", "<br/><i></i>"), 0},
        {"a gloss and a meaning of tags only", tbesgRow("G0025", "ἀγάπη", "love", "<br/><i></i>"),
         1},
        {"a quotation mark is a plain character", tbesgRow("G0025", "\"ἀγάπη", "love", meaning), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A good row goes in front because a text without any record is an error; with it, a line
        // that is skipped shows up as a count of 1 and not as a failed parse.
        const QByteArray text =
            tbesgRow("G0026", "ἀγαπάω", "to love", meaning) + '\n' + c.text + '\n';
        EXPECT_EQ(parsedTBESG(text).size(), 1 + c.records);
    }
}

TEST(STEPBibleTBESGImporterTest, TheSameRowsReadTheSameWhateverTheirFraming)
{
    const QByteArray first = tbesgRow("G0025", "ἀγάπη", "love", "a<b>bold</b>  text");
    const QByteArray second =
        tbesgRow("G0026", "ἀγαπάω", "to love", "first<br/>second<BR>third__fourth");
    const QList<CanonicalGreekLexiconRecord> plain = parsedTBESG(first + '\n' + second + '\n');
    ASSERT_EQ(plain.size(), 2);
    // A byte order mark before the first row and a missing line end after the last must change
    // nothing. Were the mark kept, the first line would not start with G and would be lost.
    EXPECT_EQ(parsedTBESG("\xEF\xBB\xBF" + first + '\n' + second), plain);
    // The carriage returns must not reach the last field or the bytes the ids are made from, and
    // the blank line is no record.
    EXPECT_EQ(parsedTBESG(first + "\r\n\r\n" + second + "\r\n"), plain);
    // An ordinary tag vanishes without leaving a blank, so a<b>bold</b> gives abold, and the two
    // blanks after it shrink to one.
    EXPECT_EQ(plain.at(0).definition, QStringLiteral("abold text"));
    // A br tag in either case and a double underscore each become a line break.
    EXPECT_EQ(plain.at(1).definition, QStringLiteral("first\nsecond\nthird\nfourth"));
    // The id comes from the whole line and not from the Strong number, so several rows for one
    // number keep separate ids.
    EXPECT_EQ(plain.at(0).sourceRecordID,
              QStringLiteral("stepbible.tbesg.") +
                  USFMUtilities::stableComponent(QString::fromUtf8(first)));
    // Entities are decoded once, the ampersand last.
    EXPECT_EQ(parsedTBESG(tbesgRow("G0025", "ἀγάπη", "",
                                   "&lt;a&gt; &quot;b&quot; &#39;c&#39;&nbsp;d &amp;lt;"))
                  .first()
                  .definition,
              QStringLiteral("<a> \"b\" 'c' d &lt;"));
    // Identical lines are both kept, with the same id. The third differs only by a blank after the
    // gloss, which is trimmed from the field but still changes the line and so the id.
    const QList<CanonicalGreekLexiconRecord> twice =
        parsedTBESG(first + '\n' + first + '\n' + QByteArray(first).replace("love", "love "));
    ASSERT_EQ(twice.size(), 3);
    EXPECT_EQ(twice.at(0).sourceRecordID, twice.at(1).sourceRecordID);
    EXPECT_NE(twice.at(1).sourceRecordID, twice.at(2).sourceRecordID);
    EXPECT_EQ(twice.at(1).gloss, twice.at(2).gloss);
}

TEST(STEPBibleTBESGImporterTest, RefusesAFileWithoutRecords)
{
    // Everything before the first row for G0001: the real licence text and column header, none of
    // which may pass as a record.
    const QByteArray preamble = tbesgFixture().left(tbesgFixture().indexOf("\nG0001"));
    // The byte CE opens a two-byte UTF-8 character, but a tab follows it, so the text cannot be
    // decoded. That has its own message, distinct from a readable text without records.
    const struct {
        const char* name;
        QByteArray text;
        QString message;
    } cases[] = {
        {"only the real preamble and header", preamble,
         QStringLiteral("Nenhum registro lexical valido encontrado.")},
        {"an empty file", QByteArray(),
         QStringLiteral("Nenhum registro lexical valido encontrado.")},
        {"bytes that are not UTF-8", tbesgRow("G0025", "\xCE", "love", "x"),
         QStringLiteral("Arquivo nao esta em UTF-8.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectStoreError(STEPBibleTBESGImporter().parse(c.text, tbesgDataset),
                         QStringLiteral("import TBESG"), c.message);
    }
}

TEST(STEPBibleTBESGImporterTest, StrongNumbersAndLexicalKeys)
{
    // The digits are padded to four and a 0 is added: 25 becomes 0025 and then G00250. Five
    // digits, another letter, no digits or a leading blank give no number.
    const struct {
        const char* strong;
        std::optional<QString> ugnt;
    } numbers[] = {
        {"G25", QStringLiteral("G00250")},
        {"G3056", QStringLiteral("G30560")},
        {"G1", QStringLiteral("G00010")},
        {"G12345", std::nullopt},
        {"H0025", std::nullopt},
        {"G", std::nullopt},
        {"G12a", std::nullopt},
        {" G25", std::nullopt},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(STEPBibleTBESGImporter::ugntStrongNumber(QString::fromLatin1(n.strong)), n.ugnt)
            << n.strong;
    // Keys drop accents and capitals and write the final sigma as σ, so spellings that differ only
    // in these compare equal.
    EXPECT_EQ(STEPBibleTBESGImporter::lexicalKey(QStringLiteral("Λόγος")), QStringLiteral("λογοσ"));
    EXPECT_EQ(STEPBibleTBESGImporter::lexicalKey(QStringLiteral("ἀγαθο-εργέω.")),
              QStringLiteral("αγαθοεργεω"));
    // Punctuation and blanks are dropped from a key, so a text of nothing else has an empty one.
    EXPECT_EQ(STEPBibleTBESGImporter::lexicalKey(QStringLiteral(" ,;- ")), QString());
    EXPECT_EQ(STEPBibleTBESGImporter::lexicalKeys(QStringLiteral("ἀγαπάω, ἀγαπητός")),
              (QSet<QString>{QStringLiteral("αγαπαω"), QStringLiteral("αγαπητοσ")}));
    // The two forms differ only in their accent and fold into one key; the lone hyphen would give
    // an empty key and is left out, as an empty key would match any other headword without
    // letters.
    EXPECT_EQ(STEPBibleTBESGImporter::lexicalKeys(QStringLiteral("Ἄβελ;/Ἂβελ, -")),
              QSet<QString>{QStringLiteral("αβελ")});
}

} // namespace
} // namespace BibleKit
