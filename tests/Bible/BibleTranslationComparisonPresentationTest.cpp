// The comparison's texts as tables: the passage title's runs, a translation's lines with a verse
// it lacks, the original languages in their fixed order with morpheme marks removed, the load's
// key, and the chooser's count, rows and built-in translations.
#include "Bible/Presentation/BibleTranslationComparisonPresentation.h"

#include <gtest/gtest.h>

namespace comparisonpresentation {

using namespace BibleTranslationComparisonPresentation;
using BibleKit::BibleReference;

// Book and chapter are fixed, so the tables below vary the verse number alone.
BibleReference john(qint64 verse)
{
    return BibleReference(QStringLiteral("JHN"), 3, verse);
}

BibleKit::BibleVerse verse(const QString& translation, qint64 number, const QString& text)
{
    BibleKit::BibleVerse made;
    made.reference = john(number);
    made.translationID = translation;
    made.text = text;
    return made;
}

BibleKit::OriginalToken token(const QString& surface, const QString& language)
{
    BibleKit::OriginalToken made;
    made.surface = surface;
    made.languageCode = language;
    return made;
}

// Each translation made here says pt-BR, even one with the id engwebp. The built-in line further
// down reads that language; the table of built-in and offered ids compares ids only.
BibleKit::BibleTranslation translation(const QString& id, const QString& name)
{
    BibleKit::BibleTranslation made;
    made.id = id;
    made.name = name;
    made.languageCode = QStringLiteral("pt-BR");
    return made;
}

// Verses that follow one another collapse into one run, and a gap starts a new run that repeats
// book and chapter: 16, 17, 18 and 20 give "Jo 3:16–18, Jo 3:20". The last case hands over 20
// before 16 and still expects 16 first, so the title cannot depend on the order of the input.
TEST(BibleTranslationComparisonPresentationTest, ThePassageTitleJoinsItsRunsOfVerses)
{
    BibleKit::BibleBook book;
    book.id = QStringLiteral("JHN");
    book.shortName = QStringLiteral("Jo");
    const struct {
        QList<BibleReference> passage;
        QString label;
    } cases[] = {
        {{john(16)}, QStringLiteral("Jo 3:16")},
        {{john(16), john(17), john(18), john(20)}, QStringLiteral("Jo 3:16–18, Jo 3:20")},
        {{john(20), john(16)}, QStringLiteral("Jo 3:16, Jo 3:20")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(passageLabel({book}, c.passage), c.label);
    // A single verse goes unnumbered, since the title already names it; from two verses on the
    // numbers tell them apart.
    EXPECT_FALSE(showsVerseNumbers({john(16)}));
    EXPECT_TRUE(showsVerseNumbers({john(16), john(17)}));
}

TEST(BibleTranslationComparisonPresentationTest, ATranslationShowsTheVersesItHasInPassageOrder)
{
    // Loaded verses are deliberately mixed: 17 comes before 16, and a verse of translation b sits
    // between them. The result has to be filtered by translation and ordered by the passage, not
    // by the loaded list.
    const QList<BibleKit::BibleVerse> loaded{
        verse(QStringLiteral("a"), 17, QStringLiteral("Porque Deus enviou")),
        verse(QStringLiteral("b"), 16, QStringLiteral("For God so loved")),
        verse(QStringLiteral("a"), 16, QStringLiteral("Porque Deus amou")),
    };
    const QList<BibleReference> passage{john(16), john(17), john(18)};
    // Verse 18 is asked for but not loaded, and it yields no line at all instead of an empty one.
    EXPECT_EQ(translationLines(loaded, QStringLiteral("a"), passage),
              (QList<PassageLine>{{16, QStringLiteral("Porque Deus amou")},
                                  {17, QStringLiteral("Porque Deus enviou")}}));
    EXPECT_TRUE(translationLines(loaded, QStringLiteral("c"), passage).isEmpty());
    // A subverse is another verse.
    EXPECT_TRUE(translationLines(loaded, QStringLiteral("a"),
                                 {BibleReference(QStringLiteral("JHN"), 3, 16, QStringLiteral("a"))})
                    .isEmpty());
}

TEST(BibleTranslationComparisonPresentationTest, OriginalLanguagesComeHebrewFirstWithoutMorphemeMarks)
{
    QHash<BibleReference, Tokens> tokens;
    tokens[john(1)] = {token(QStringLiteral("λόγος"), QStringLiteral("grc"))};
    // The slash inside the first word marks a morpheme boundary and must not reach the screen,
    // while separate tokens are joined by a space. The third token carries a language code that
    // the expected results leave out, so neither the codes nor the Hebrew line may contain it.
    tokens[john(2)] = {token(QStringLiteral("בְּ/רֵאשִׁית"), QStringLiteral("hbo")),
                       token(QStringLiteral("בָּרָא"), QStringLiteral("hbo")),
                       token(QStringLiteral("x"), QStringLiteral("arc"))};
    EXPECT_EQ(originalLanguageCodes(tokens, {john(1)}), QStringList{QStringLiteral("grc")});
    // Verse 1 is Greek and comes first in the passage, yet hbo leads: the order of languages is
    // fixed and not that of first appearance.
    EXPECT_EQ(originalLanguageCodes(tokens, {john(1), john(2)}),
              (QStringList{QStringLiteral("hbo"), QStringLiteral("grc")}));
    EXPECT_TRUE(originalLanguageCodes(tokens, {john(9)}).isEmpty());
    // Verse 1 has no Hebrew token and gives no line, so the one line left keeps its own number, 2,
    // and not its position.
    EXPECT_EQ(originalLines(tokens, QStringLiteral("hbo"), {john(1), john(2)}),
              (QList<PassageLine>{{2, QStringLiteral("בְּרֵאשִׁית בָּרָא")}}));
    EXPECT_TRUE(isRightToLeft(QStringLiteral("hbo")));
    EXPECT_FALSE(isRightToLeft(QStringLiteral("grc")));
}

TEST(BibleTranslationComparisonPresentationTest, TheLoadKeyFollowsTheVersesAndTheInstalledTranslations)
{
    const QList<BibleKit::BibleTranslation> one{translation(QStringLiteral("a"), QStringLiteral("A"))};
    const QList<BibleKit::BibleTranslation> two{one.first(),
                                                translation(QStringLiteral("b"), QStringLiteral("B"))};
    EXPECT_EQ(passageLoadKey({john(16), john(17)}, two), QStringLiteral("JHN.3.16|JHN.3.17|a|b"));
    // The same verse with one more translation has to give another key; a key made of verses alone
    // would be equal here and could not tell that the loaded texts lack a translation.
    EXPECT_NE(passageLoadKey({john(16)}, one), passageLoadKey({john(16)}, two));
    EXPECT_EQ(loadFailureMessage(QStringLiteral("disco cheio")),
              QStringLiteral("Não foi possível carregar as traduções: disco cheio"));
}

TEST(BibleTranslationComparisonPresentationTest, TheChooserCountsNamesAndSizesTranslations)
{
    BibleKit::BibleOptionalTranslationPack pack;
    pack.id = QStringLiteral("engwebp");
    pack.name = QStringLiteral("World English Bible");
    pack.languageCode = QStringLiteral("en");
    // Sizes are in decimal megabytes with a Portuguese comma: 5,390,394 / 1,000,000 is 5.39, shown
    // as 5,4. Dividing by 1,048,576 would show 5,1.
    pack.archiveBytes = 5'390'394;
    BibleKit::BibleDatasetManifest dataset;
    dataset.licenseID = QStringLiteral("Public-Domain");
    pack.manifest.datasets = {dataset};
    EXPECT_EQ(installedCountLabel(2), QStringLiteral("2 traduções instaladas"));
    EXPECT_EQ(packTitle(pack), QStringLiteral("World English Bible · Inglês"));
    EXPECT_EQ(packDetail(pack), QStringLiteral("5,4 MB para baixar · Public-Domain"));
    // Without a dataset there is no licence to name, and the separator has to go along with it.
    pack.manifest.datasets.clear();
    EXPECT_EQ(packDetail(pack), QStringLiteral("5,4 MB para baixar"));

    // What came with the app is no download; a downloaded pack can be removed.
    BibleKit::BibleOptionalTranslationPack portuguese = pack;
    // The copy keeps the name and size of the English pack; the table below looks at its id alone.
    portuguese.id = QStringLiteral("porbr2018");
    const QList<BibleKit::BibleTranslation> shipped{
        translation(QStringLiteral("porbr2018"), QStringLiteral("Bíblia Livre"))};
    EXPECT_EQ(builtInLine(shipped.first()),
              QStringLiteral("Bíblia Livre · Português (Brasil) · Instalada"));
    // A loaded translation counts as built in when its id is not among the installed packs. With
    // engwebp loaded, listing it as installed keeps it in the offer, where it can be removed;
    // leaving it out of the installed list makes it built in and empties the offer.
    const struct {
        QList<BibleKit::BibleTranslation> loaded;
        QStringList installed;
        QStringList builtIn;
        QStringList offered;
    } cases[] = {
        {shipped, {}, {QStringLiteral("porbr2018")}, {QStringLiteral("engwebp")}},
        {shipped + QList{translation(QStringLiteral("engwebp"), {})}, {QStringLiteral("engwebp")},
         {QStringLiteral("porbr2018")}, {QStringLiteral("engwebp")}},
        {shipped + QList{translation(QStringLiteral("engwebp"), {})}, {},
         {QStringLiteral("porbr2018"), QStringLiteral("engwebp")}, {}},
    };
    for (const auto& c : cases) {
        QStringList builtIn;
        for (const auto& made : builtInTranslations(c.loaded, c.installed))
            builtIn << made.id;
        QStringList offered;
        // Both packs are passed in for each case, so the absence of porbr2018 from the offer comes
        // from the function and not from the input.
        for (const auto& made : offeredPacks({portuguese, pack}, c.loaded, c.installed))
            offered << made.id;
        EXPECT_EQ(builtIn, c.builtIn);
        EXPECT_EQ(offered, c.offered);
    }
}

} // namespace comparisonpresentation
