/*
 * Checks approximate(), which turns Greek or Hebrew text and a language code into a reading in
 * Latin letters. One test compares chosen words with exact readings; the other runs the whole
 * vocabulary of the sample datasets and judges only the form of each reading through
 * isLatinReading, since no expected text exists for so many words. That second test is skipped
 * where the datasets are absent.
 */
#include "BibleKit/Study/BiblicalTransliteration.h"

#include "BibleDatasetSamples.h"
#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

using BiblicalTransliteration::approximate;

TEST(BiblicalTransliterationTest, WordsOfEachLanguage)
{
    // Codes match in any case ("GRC", "HBO"), while "el", "he" and an empty code return the text
    // unchanged. Greek gamma before another gamma, chi or xi reads as n: "engys", "elenchō",
    // "elenxō". Spaces, digits and most punctuation vanish. In Hebrew a slash or a maqaf becomes
    // one hyphen, doubled ones merge and those at the edges drop. The dots decide the letter: shin
    // with its left dot is "s", with its right dot or none "sh", hence "sshsh".
    const struct {
        QString text;
        QString language;
        QString reading;
    } cases[] = {
        {QStringLiteral("ἐγγύς"), QStringLiteral("grc"), QStringLiteral("engys")},
        {QStringLiteral("Ἰησοῦς"), QStringLiteral("grc"), QStringLiteral("iēsous")},
        {QStringLiteral("αὐτός"), QStringLiteral("grc"), QStringLiteral("aytos")},
        {QStringLiteral("ῥῆμα"), QStringLiteral("grc"), QStringLiteral("rēma")},
        {QStringLiteral("καὶ ὁ λόγος"), QStringLiteral("grc"), QStringLiteral("kaiologos")},
        {QStringLiteral("ΛΌΓΟΣ"), QStringLiteral("GRC"), QStringLiteral("logos")},
        {QStringLiteral("φῶς, 12;"), QStringLiteral("grc"), QStringLiteral("phōs")},
        {QStringLiteral("ἀλλ’"), QStringLiteral("grc"), QStringLiteral("all’")},
        {QStringLiteral("κατ'-αὐτόν"), QStringLiteral("grc"), QStringLiteral("kat'-ayton")},
        {QStringLiteral("ἐλέγχω ἐλέγξω"), QStringLiteral("grc"), QStringLiteral("elenchōelenxō")},
        {QStringLiteral("בְּרֵאשִׁית"), QStringLiteral("hbo"), QStringLiteral("berēʾshīt")},
        {QStringLiteral("יְהוָה"), QStringLiteral("hbo"), QStringLiteral("yehvāh")},
        {QStringLiteral("וּ"), QStringLiteral("hbo"), QStringLiteral("u")},
        {QStringLiteral("וֹ"), QStringLiteral("hbo"), QStringLiteral("vō")},
        {QStringLiteral("בְּ/רֵאשִׁית"), QStringLiteral("hbo"), QStringLiteral("be-rēʾshīt")},
        {QStringLiteral("בְּ//רֵאשִׁית"), QStringLiteral("hbo"), QStringLiteral("be-rēʾshīt")},
        {QStringLiteral("/בְּ־רֵאשִׁית/"), QStringLiteral("HBO"), QStringLiteral("be-rēʾshīt")},
        {QString::fromUtf16(u"\u05E9\u05C2 \u05E9\u05C1 \u05E9"), QStringLiteral("hbo"),
         QStringLiteral("sshsh")},
        {QStringLiteral("ב כ פ ך ף"), QStringLiteral("hbo"), QStringLiteral("vkhfkhf")},
        {QStringLiteral("בּ כּ פּ תּ ת"), QStringLiteral("hbo"), QStringLiteral("bkptt")},
        {QStringLiteral("חֶטְא׃"), QStringLiteral("hbo"), QStringLiteral("ḥeṭeʾ")},
        {QStringLiteral("׃ 1 a"), QStringLiteral("hbo"), QString()},
        {QStringLiteral("λόγος"), QStringLiteral("el"), QStringLiteral("λόγος")},
        {QStringLiteral("בְּרֵאשִׁית"), QStringLiteral("he"), QStringLiteral("בְּרֵאשִׁית")},
        {QStringLiteral("ܐ"), QString(), QStringLiteral("ܐ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.language.toStdString());
        EXPECT_EQ(approximate(c.text, c.language), c.reading);
    }
}

// What a reading may hold: Latin lower-case letters, the few marked ones of the tables, the
// hyphen and apostrophes the rules keep, and the modifier apostrophe ʼ of a few Greek elisions
// (a letter, so kept).
bool isLatinReading(const QString& reading)
{
    static const QString marked = QStringLiteral("ēōāīḥṭʾʿ-’'ʼ");
    for (const QChar c : reading) {
        if (!(c >= u'a' && c <= u'z') && !marked.contains(c))
            return false;
    }
    // An empty reading also ends up here and passes, so the caller has to test for emptiness
    // itself.
    return true;
}

TEST(BiblicalTransliterationTest, EveryWordOfTheHebrewAndGreekTextsReadsInLatinLetters)
{
    const BibleDatasetSample& sample = BibleDatasetSample::shared();
    if (sample.isEmpty())
        GTEST_SKIP() << "no Bible datasets beside this checkout";
    const struct {
        // A reference, so the large shared hash is not copied; its keys are the words and its
        // counts are not used here.
        const QHash<QString, qint64>& words;
        QString language;
        qsizetype atLeast;
    } texts[] = {{sample.hebrewWords, QStringLiteral("hbo"), 40000},
                 {sample.greekWords, QStringLiteral("grc"), 15000}};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.language.toStdString());
        // Without a lower limit, a truncated or empty vocabulary would pass the loop below with
        // nothing checked.
        EXPECT_GE(text.words.size(), text.atLeast);
        qsizetype unreadable = 0;
        for (auto it = text.words.cbegin(); it != text.words.cend(); ++it) {
            const QString reading = approximate(it.key(), text.language);
            // isLatinReading accepts a hyphen anywhere, so its position is checked here: it may
            // join two parts but not open or close a reading, nor stand doubled.
            if (reading.isEmpty() || !isLatinReading(reading) || reading.startsWith(u'-') ||
                reading.endsWith(u'-') || reading.contains(QStringLiteral("--"))) {
                // Five examples are printed at most, yet counting goes on: with 12 bad words there
                // are five messages, and the final check reports 12.
                if (++unreadable <= 5)
                    ADD_FAILURE() << it.key().toStdString() << " → " << reading.toStdString();
            }
        }
        EXPECT_EQ(unreadable, 0);
    }
}

} // namespace
} // namespace BibleKit
