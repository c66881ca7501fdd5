// A reader's check of the shipped corpus through the engine, each row against this test's own
// reading of the source files the corpus is built from (Strong's XML, TBESH's table, the OSHB
// books, the Bíblia Livre's USFM): the sense a reader meets first for θεός, ἐγώ, רָאָה,
// אֱלֹהִים and the Aramaic of Daniel, the dictionary entry of אֵת and כִּי, Revelation 22:21 in
// Portuguese, the Hebrew of a psalm's title and the count of a word with prefixes.
#include "BibleKit/Storage/BibleAcademicStore.h"

#include "BibleShippedEngineFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace BibleKit {
namespace {

using BibleReaderCheckTest = BibleShippedEngineTest;

QString sourceFile(const QString& relative)
{
    return QDir(QStringLiteral(ORV_BIBLE_DATA_DIR)).absoluteFilePath(relative);
}

QString sourceText(const QString& relative)
{
    QFile file(sourceFile(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return QString::fromUtf8(file.readAll());
}

QString singleSpaced(QString text)
{
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"));
    return text.replace(spaces, QStringLiteral(" ")).trimmed();
}

// Strong's entry as its XML writes it: derivation then definition, Greek words by their letters,
// references by their numbers, every other tag left out.
QString strongsEntryText(const QString& number)
{
    static const QString xml = sourceText(QStringLiteral("strongs-greek/strongsgreek.xml"));
    const QRegularExpression entry(
        QStringLiteral(R"(<entry strongs="%1">(.*?)</entry>)").arg(number),
        QRegularExpression::DotMatchesEverythingOption);
    QString text;
    const QString body = entry.match(xml).captured(1);
    for (const char* part : {"strongs_derivation", "strongs_def"}) {
        const QRegularExpression element(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(part)),
                                         QRegularExpression::DotMatchesEverythingOption);
        text += u' ' + element.match(body).captured(1);
    }
    text.replace(QRegularExpression(QStringLiteral(R"re(<greek [^>]*unicode="([^"]*)"[^>]*/>)re")),
                 QStringLiteral("\\1"));
    text.replace(
        QRegularExpression(QStringLiteral(R"re(<strongsref [^>]*strongs="([0-9]+)"[^>]*/>)re")),
        QStringLiteral("G\\1"));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return singleSpaced(text);
}

// TBESH's first row of each number, as its file orders them: the lexicon's main sense.
QHash<QString, QString> tbeshFirstGlosses()
{
    const QString text = sourceText(QStringLiteral(
        "stepbible-tbesh/TBESH - Translators Brief lexicon of Extended Strongs for Hebrew - "
        "STEPBible.org CC BY.txt"));
    QHash<QString, QString> glosses;
    bool header = false;
    for (const QString& line : text.split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (!header) {
            header = fields.first().trimmed() == QLatin1String("eStrong#") &&
                     fields.contains(QStringLiteral("Meaning"));
            continue;
        }
        const QString number = fields.first().trimmed().toUpper();
        if (number.startsWith(u'H') && fields.size() > 6 && !glosses.contains(number))
            glosses.insert(number, fields.at(6).trimmed());
    }
    return glosses;
}

struct SourceWord {
    QString text;
    QString lemma;
};

// The words of one OSHB verse ("Gen.1.1"), in order.
QList<SourceWord> oshbWords(const QString& book, const QString& osisID)
{
    const QString xml = sourceText(QStringLiteral("oshb-wlc/wlc/") + book + QStringLiteral(".xml"));
    const QRegularExpression verse(QStringLiteral(R"(<verse osisID="%1">(.*?)</verse>)")
                                       .arg(QRegularExpression::escape(osisID)),
                                   QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(
        QStringLiteral(R"re(<w lemma="([^"]*)"[^>]*>([^<]*)</w>)re"));
    QList<SourceWord> words;
    for (auto it = word.globalMatch(verse.match(xml).captured(1)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        words.append({match.captured(2), match.captured(1)});
    }
    return words;
}

// The TBESH number an OSHB lemma names: "c/1254 a" is H1254A, "430" H0430; a code of prefix
// letters alone ("l", לוֹ) is its last letter's, which TBESH numbers from H9001.
QString tbeshNumber(const QString& lemma)
{
    static const QHash<QString, QString> prefixes = {
        {QStringLiteral("b"), QStringLiteral("H9003")},
        {QStringLiteral("k"), QStringLiteral("H9004")},
        {QStringLiteral("l"), QStringLiteral("H9005")},
        {QStringLiteral("m"), QStringLiteral("H9006")}};
    if (const QString last = lemma.section(u'/', -1); prefixes.contains(last))
        return prefixes.value(last);
    // A word of a name of several ("1008+", בֵּית־אֵל) is the name's.
    const QStringList parts = lemma.section(u'/', -1).remove(u'+').split(u' ');
    return QStringLiteral("H%1").arg(parts.first().toInt(), 4, 10, QLatin1Char('0')) +
           (parts.size() > 1 ? parts.at(1).toUpper() : QString());
}

const OriginalToken* tokenWithLemma(const QList<OriginalToken>& tokens, const QString& form)
{
    for (const OriginalToken& token : tokens) {
        if (token.lemma && token.lemma->normalizedForm == form)
            return &token;
    }
    return nullptr;
}

TEST_F(BibleReaderCheckTest, AGreekWordLeadsWithTheSenseItsStrongsEntryGivesFirst)
{
    struct Row {
        BibleReference verse;
        QString lemma;
        QString entry;
        // The sense a reader takes first from the entry; its origin ("of uncertain affinity")
        // is no sense.
        QString sense;
        QString notFirst;
    };
    const Row rows[] = {
        {{QStringLiteral("JHN"), 1, 1},
         QStringLiteral("θεός"),
         QStringLiteral("02316"),
         QStringLiteral("a deity, especially"),
         QStringLiteral("figuratively, a magistrate")},
        {{QStringLiteral("JHN"), 10, 11},
         QStringLiteral("ἐγώ"),
         QStringLiteral("01473"),
         QStringLiteral("a primary pronoun of the first person I (only expressed when emphatic)"),
         {}},
        {{QStringLiteral("JHN"), 1, 16},
         QStringLiteral("ἐκ"),
         QStringLiteral("01537"),
         QStringLiteral("a primary preposition denoting origin"),
         {}},
        {{QStringLiteral("JHN"), 1, 16},
         QStringLiteral("λαμβάνω"),
         QStringLiteral("02983"),
         QStringLiteral("to take"),
         QStringLiteral("a prolonged form")},
        {{QStringLiteral("JHN"), 1, 18},
         QStringLiteral("ὁράω"),
         QStringLiteral("03708"),
         QStringLiteral("properly, to stare at"),
         QStringLiteral("by extension, to attend to")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lemma.toStdString());
        const QString entry = strongsEntryText(row.entry);
        ASSERT_TRUE(entry.contains(row.sense)) << entry.toStdString();
        const QList<OriginalToken> tokens = shipped().originalTokens(row.verse).value();
        const OriginalToken* token = tokenWithLemma(tokens, row.lemma);
        ASSERT_TRUE(token);
        // Strong's own number, not the Greek text's five digits ("G23160").
        EXPECT_EQ(token->lemma->strongNumber,
                  QStringLiteral("G") + QString::number(row.entry.toInt()).rightJustified(4, u'0'));
        const BibleTokenGlosses glosses =
            shipped().lexicalGlosses({*token}).value().value(token->id);
        ASSERT_FALSE(glosses.english.isEmpty());
        const BibleLexicalGloss& first = glosses.english.first();
        EXPECT_TRUE(first.text.startsWith(row.sense)) << first.text.toStdString();
        if (!row.notFirst.isEmpty())
            EXPECT_FALSE(first.text.startsWith(row.notFirst)) << first.text.toStdString();
        EXPECT_EQ(first.provenance.datasetID, QStringLiteral("strongs.greek-dictionary"));
    }
}

TEST_F(BibleReaderCheckTest, EveryHebrewAndAramaicWordLeadsWithItsLexiconsMainSense)
{
    const QHash<QString, QString> mainGlosses = tbeshFirstGlosses();
    struct Row {
        BibleReference verse;
        QString book;
        QString osisID;
    };
    // Genesis 1:1 and 1:4 (אֱלֹהִים "God", רָאָה "to see: see"), 1:29 (לָכֶם, a preposition with a
    // suffix), and Daniel 3:1, in Aramaic.
    const Row rows[] = {
        {{QStringLiteral("GEN"), 1, 1}, QStringLiteral("Gen"), QStringLiteral("Gen.1.1")},
        {{QStringLiteral("GEN"), 1, 4}, QStringLiteral("Gen"), QStringLiteral("Gen.1.4")},
        {{QStringLiteral("GEN"), 1, 29}, QStringLiteral("Gen"), QStringLiteral("Gen.1.29")},
        {{QStringLiteral("DAN"), 3, 1}, QStringLiteral("Dan"), QStringLiteral("Dan.3.1")},
    };
    EXPECT_EQ(mainGlosses.value(QStringLiteral("H0430")), QStringLiteral("God"));
    EXPECT_EQ(mainGlosses.value(QStringLiteral("H7200")), QStringLiteral("to see: see"));
    EXPECT_EQ(mainGlosses.value(QStringLiteral("H9005")), QStringLiteral("to/for"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.osisID.toStdString());
        const QList<SourceWord> words = oshbWords(row.book, row.osisID);
        const QList<OriginalToken> tokens = shipped().originalTokens(row.verse).value();
        ASSERT_EQ(tokens.size(), words.size());
        const QHash<QString, BibleTokenGlosses> glosses = shipped().lexicalGlosses(tokens).value();
        for (qsizetype i = 0; i < words.size(); ++i) {
            SCOPED_TRACE(words.at(i).lemma.toStdString());
            EXPECT_EQ(tokens.at(i).surface, words.at(i).text);
            const QString number = tbeshNumber(words.at(i).lemma);
            ASSERT_TRUE(mainGlosses.contains(number)) << number.toStdString();
            const QList<BibleLexicalGloss> english = glosses.value(tokens.at(i).id).english;
            ASSERT_FALSE(english.isEmpty());
            EXPECT_EQ(english.first().text, mainGlosses.value(number));
            EXPECT_EQ(english.first().provenance.datasetID,
                      QStringLiteral("stepbible.tbesh-open-fields"));
        }
    }
}

// Every word of the New Testament has an English sense but those whose number Strong's
// dictionary lacks (the Greek text's fifth digit other than 0: πολλά "G41775"); every word of
// Daniel and Ezra, Aramaic and Hebrew, whose number TBESH has, has its sense, a word of a name
// of several (Abed-nego) the name's.
TEST_F(BibleReaderCheckTest, EveryWordWithAnEntryHasASense)
{
    const QHash<QString, QString> mainGlosses = tbeshFirstGlosses();
    static const QRegularExpression beyondStrongs(QStringLiteral("^G[0-9]{4}[1-9]$"));
    qint64 greek = 0;
    qint64 aramaic = 0;
    for (const QString& book :
         {QStringLiteral("MAT"), QStringLiteral("MRK"), QStringLiteral("LUK"),
          QStringLiteral("JHN"), QStringLiteral("ACT"), QStringLiteral("ROM"),
          QStringLiteral("REV"), QStringLiteral("DAN"), QStringLiteral("EZR")}) {
        const std::optional<BibleBook> found = [&]() -> std::optional<BibleBook> {
            for (const BibleBook& each : shipped().books(QStringLiteral("porbr2018")).value())
                if (each.id == book)
                    return each;
            return std::nullopt;
        }();
        ASSERT_TRUE(found);
        for (qint64 chapter = 1; chapter <= found->chapterCount; ++chapter) {
            QList<OriginalToken> words;
            for (const QList<OriginalToken>& verse :
                 shipped().originalTokens(book, chapter).value())
                words += verse;
            const QHash<QString, BibleTokenGlosses> glosses =
                shipped().lexicalGlosses(words).value();
            for (const OriginalToken& word : words) {
                if (!word.lemma || !word.lemma->strongNumber)
                    continue;
                const bool hasSense = !glosses.value(word.id).english.isEmpty();
                const QString number = *word.lemma->strongNumber;
                if (word.languageCode == u"grc") {
                    ++greek;
                    EXPECT_TRUE(hasSense || beyondStrongs.match(number).hasMatch())
                        << word.id.toStdString() << ' ' << number.toStdString();
                } else if (word.lemma->sourceCode &&
                           mainGlosses.contains(tbeshNumber(*word.lemma->sourceCode))) {
                    aramaic += word.morphology && word.morphology->code.startsWith(u'A');
                    EXPECT_TRUE(hasSense)
                        << word.id.toStdString() << ' ' << word.lemma->sourceCode->toStdString();
                }
            }
        }
    }
    EXPECT_GT(greek, 60000);
    EXPECT_GT(aramaic, 4000);
}

TEST_F(BibleReaderCheckTest, TheDictionaryOpensTheWordsOwnEntryNotAHomonymsWithItsHeadword)
{
    const QHash<QString, QString> mainGlosses = tbeshFirstGlosses();
    const QList<SourceWord> genesis1 = oshbWords(QStringLiteral("Gen"), QStringLiteral("Gen.1.1"));
    const QList<SourceWord> genesis4 = oshbWords(QStringLiteral("Gen"), QStringLiteral("Gen.1.4"));
    const QList<OriginalToken> verse1 =
        shipped().originalTokens(BibleReference(QStringLiteral("GEN"), 1, 1)).value();
    const QList<OriginalToken> verse4 =
        shipped().originalTokens(BibleReference(QStringLiteral("GEN"), 1, 4)).value();
    // אֵת, the object marker (not H0855, a plowshare), and כִּי "for" (not H3587, a branding).
    const std::pair<const OriginalToken*, QString> rows[] = {
        {&verse1.at(3), genesis1.at(3).lemma},
        {&verse4.at(4), genesis4.at(4).lemma},
    };
    for (const auto& [token, lemma] : rows) {
        SCOPED_TRACE(lemma.toStdString());
        const QString number = tbeshNumber(lemma);
        const QList<BibleAcademicEntry> entries =
            shipped().academicLexicalEntries(*token, 10).value();
        ASSERT_FALSE(entries.isEmpty());
        EXPECT_EQ(entries.first().strongNumber, number);
        EXPECT_TRUE(entries.first().content.startsWith(QStringLiteral("Glosa breve: ") +
                                                       mainGlosses.value(number)))
            << entries.first().content.toStdString();
        for (const BibleAcademicEntry& entry : entries)
            EXPECT_EQ(entry.strongNumber, number) << entry.title.toStdString();
    }
    EXPECT_EQ(tbeshNumber(genesis1.at(3).lemma), QStringLiteral("H0853"));
    EXPECT_EQ(tbeshNumber(genesis4.at(4).lemma), QStringLiteral("H3588A"));
}

TEST_F(BibleReaderCheckTest, PortugueseVersesHaveNoSpaceBeforeTheirPunctuation)
{
    // Revelation 22:21 as the translators' USFM writes it, footnotes out, lines joined: its
    // stop stands on a line of its own.
    const QString usfm =
        sourceText(QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm/apo.usfm"));
    QString verse = usfm.mid(usfm.indexOf(QStringLiteral("\\c 22")));
    verse = verse.mid(verse.indexOf(QStringLiteral("\\v 21")) + 5);
    verse.remove(QRegularExpression(QStringLiteral(R"(\\f .*?\\f\*)"),
                                    QRegularExpression::DotMatchesEverythingOption));
    verse.remove(QRegularExpression(QStringLiteral(R"(\\[a-z]+\*?)")));
    verse = singleSpaced(verse);
    ASSERT_TRUE(verse.contains(QStringLiteral("vós . Amém!"))) << verse.toStdString();
    const std::optional<BibleVerse> shown =
        shipped()
            .verse(BibleReference(QStringLiteral("REV"), 22, 21), QStringLiteral("porbr2018"))
            .value();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text,
              QString(verse).replace(QStringLiteral("vós . Amém!"), QStringLiteral("vós. Amém!")));

    static const QRegularExpression spaced(QStringLiteral(R"(\s[,.;:!?])"));
    qsizetype verses = 0;
    for (const BibleBook& book : shipped().books(QStringLiteral("porbr2018")).value()) {
        for (qint64 chapter = 1; chapter <= book.chapterCount; ++chapter) {
            const std::optional<BibleChapter> read =
                shipped().chapter(book.id, chapter, QStringLiteral("porbr2018")).value();
            ASSERT_TRUE(read);
            for (const BibleVerse& each : read->verses) {
                ++verses;
                EXPECT_FALSE(each.text.contains(spaced)) << each.id.toStdString();
            }
        }
    }
    EXPECT_EQ(verses, 31102);
}

TEST_F(BibleReaderCheckTest, APsalmsTitleHasItsHebrewAndWordStudiesCountEveryFormOfTheWord)
{
    const QList<SourceWord> title = oshbWords(QStringLiteral("Ps"), QStringLiteral("Ps.3.1"));
    const QList<OriginalToken> words =
        shipped().originalTitleTokens(QStringLiteral("PSA"), 3).value();
    ASSERT_EQ(words.size(), title.size());
    for (qsizetype i = 0; i < title.size(); ++i)
        EXPECT_EQ(words.at(i).surface, title.at(i).text);
    // Psalm 3:1 of the translations is the Hebrew's verse 2.
    const QList<OriginalToken> verse1 =
        shipped().originalTokens(BibleReference(QStringLiteral("PSA"), 3, 1)).value();
    EXPECT_EQ(verse1.first().surface,
              oshbWords(QStringLiteral("Ps"), QStringLiteral("Ps.3.2")).first().text);
    EXPECT_TRUE(shipped().originalTitleTokens(QStringLiteral("GEN"), 1).value().isEmpty());
    EXPECT_EQ(shipped().originalTitleTokens(QStringLiteral("PSA"), 51).value().size(),
              oshbWords(QStringLiteral("Ps"), QStringLiteral("Ps.51.1")).size() +
                  oshbWords(QStringLiteral("Ps"), QStringLiteral("Ps.51.2")).size());

    // בְּרֵאשִׁית (Genesis 1:1) is רֵאשִׁית with a preposition: its study counts every word of
    // רֵאשִׁית, whatever is joined to it.
    qint64 inSource = 0;
    static const QRegularExpression lemma(QStringLiteral(R"re(<w lemma="(?:[a-z]/)*7225")re"));
    for (const QString& name : QDir(sourceFile(QStringLiteral("oshb-wlc/wlc")))
                                   .entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        if (name != QLatin1String("VerseMap.xml"))
            inSource += sourceText(QStringLiteral("oshb-wlc/wlc/") + name).count(lemma);
    }
    const QList<OriginalToken> genesis =
        shipped().originalTokens(BibleReference(QStringLiteral("GEN"), 1, 1)).value();
    const std::optional<BibleWordStudy> study =
        shipped().wordStudy(genesis.first().id, 100).value();
    ASSERT_TRUE(study);
    EXPECT_EQ(inSource, 51);
    EXPECT_EQ(study->occurrenceCount, inSource);
    EXPECT_EQ(study->occurrences.size(), inSource);
    // A title's word is studied like any other.
    EXPECT_TRUE(shipped().wordStudy(words.first().id, 5).value());
}

// The gloss lookup of a Greek word asks for two numbers ("G2316", "G23160"); through the
// Strong-number index it reads their rows, not every entry of the dictionary.
TEST(BibleGlossQueryPlanTest, TwoStrongNumbersAreReadThroughTheirIndex)
{
    const QString pack = QDir(QStringLiteral(ORV_BIBLE_SHIPPED_DIR))
                             .absoluteFilePath(QStringLiteral("velmo-bible-academic.sqlite"));
    if (!QFile::exists(pack))
        GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(pack, true);
    ASSERT_TRUE(database) << describe(database.error());
    for (qsizetype candidates : {1, 2}) {
        BibleResult<SQLiteStatement> plan = SQLiteStatement::prepare(
            *database.value(),
            QStringLiteral("EXPLAIN QUERY PLAN ") + BibleAcademicStore::glossQuery(candidates));
        ASSERT_TRUE(plan) << describe(plan.error());
        QStringList steps;
        for (BibleResult<bool> row = plan.value().step(); row && row.value();
             row = plan.value().step())
            steps.append(plan.value().columnText(3));
        SCOPED_TRACE(steps.join(QStringLiteral(" | ")).toStdString());
        EXPECT_TRUE(steps.first().contains(QStringLiteral("idx_academic_strong")));
        for (const QString& step : steps)
            EXPECT_FALSE(step.startsWith(QStringLiteral("SCAN e"))) << step.toStdString();
    }
}

} // namespace
} // namespace BibleKit
