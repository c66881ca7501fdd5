/*
 * Prepares what the translation comparison displays: the passage's title, the lines of each
 * translation and original language, and the chooser's texts and pack lists. The order of the
 * passage list drives the line functions, which walk it verse by verse and look up loaded verses
 * or chapter tokens for each reference. originalLanguageCodes() tells which languages have words
 * there, and each of its codes can be passed to originalLines(). In the chooser, offeredPacks()
 * builds on builtInTranslations(), so both lists follow the same rule on what came with the app.
 */
#include "Bible/Presentation/BibleTranslationComparisonPresentation.h"

#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "BibleKit/Study/BibleSelectionStudy.h"

#include <QLocale>

#include <algorithm>

using namespace BibleKit;

namespace BibleTranslationComparisonPresentation {

namespace {

// This list fixes both which languages are offered and their order; a token in any other language
// never adds a code.
const QStringList offeredOriginalLanguages{QStringLiteral("hbo"), QStringLiteral("grc")};

} // namespace

QString passageLabel(const QList<BibleBook>& books, const QList<Reference>& passage)
{
    QStringList runs;
    for (const BibleSelectionRange& range : BibleSelectionStudy::ranges(passage))
        runs << BibleStudySidebarPresentation::rangeLabel(books, range);
    return runs.join(QStringLiteral(", "));
}

QList<PassageLine> translationLines(const QList<BibleVerse>& loaded, const QString& translationID,
                                    const QList<Reference>& passage)
{
    QList<PassageLine> lines;
    // The passage is the outer loop so that lines follow its order, not the order in which verses
    // were loaded.
    for (const Reference& reference : passage)
        for (const BibleVerse& verse : loaded)
            if (verse.translationID == translationID && verse.reference == reference) {
                lines.append({reference.verse, BibleReaderPresentation::shownText(verse)});
                // One line per reference: the first matching verse wins, and later duplicates in
                // the loaded list are ignored.
                break;
            }
    return lines;
}

bool showsVerseNumbers(const QList<Reference>& passage)
{
    return passage.size() > 1;
}

QStringList originalLanguageCodes(const QHash<Reference, Tokens>& chapterTokens,
                                  const QList<Reference>& passage)
{
    QSet<QString> present;
    // value() gives an empty list for a verse that has no tokens, so such a verse adds no
    // language.
    for (const Reference& reference : passage)
        for (const OriginalToken& token : chapterTokens.value(reference))
            present.insert(token.languageCode);
    // A QSet has no dependable order, so the codes are read off the fixed list instead of the set.
    QStringList codes;
    for (const QString& code : offeredOriginalLanguages)
        if (present.contains(code))
            codes << code;
    return codes;
}

QList<PassageLine> originalLines(const QHash<Reference, Tokens>& chapterTokens,
                                 const QString& languageCode, const QList<Reference>& passage)
{
    QList<PassageLine> lines;
    for (const Reference& reference : passage) {
        QStringList words;
        // The surface is copied before the marks are removed, because the tokens are const: "a/b"
        // is shown as "ab" and the token keeps its slash.
        for (const OriginalToken& token : chapterTokens.value(reference))
            if (token.languageCode == languageCode)
                words << QString(token.surface).remove(u'/');
        // A verse without words in this language gets no line, so the result can be shorter than
        // the passage and must be matched by verse number, not by position.
        if (!words.isEmpty())
            lines.append({reference.verse, words.join(u' ')});
    }
    return lines;
}

bool isRightToLeft(const QString& languageCode)
{
    return languageCode == u"hbo";
}

QString passageLoadKey(const QList<Reference>& passage, const QList<BibleTranslation>& translations)
{
    // Order is part of the key: the same verses or translations in another order give a different
    // key. Verses 1 and 2 with translations x and y give four parts, the two verse ids first.
    QStringList parts;
    for (const Reference& reference : passage)
        parts << reference.stableID();
    for (const BibleTranslation& translation : translations)
        parts << translation.id;
    return parts.join(u'|');
}

QString loadFailureMessage(const QString& reason)
{
    return QStringLiteral("Não foi possível carregar as traduções: ") + reason;
}

QString installedCountLabel(qsizetype translations)
{
    return QString::number(translations) + QStringLiteral(" traduções instaladas");
}

QString builtInLine(const BibleTranslation& translation)
{
    return translation.name + QStringLiteral(" · ") +
           BibleReaderPresentation::languageLabel(translation.languageCode) +
           QStringLiteral(" · Instalada");
}

QString packTitle(const BibleOptionalTranslationPack& pack)
{
    return pack.name + QStringLiteral(" · ") +
           BibleReaderPresentation::languageLabel(pack.languageCode);
}

QString packDetail(const BibleOptionalTranslationPack& pack)
{
    QString detail = QLocale(QLocale::Portuguese, QLocale::Brazil)
                         .formattedDataSize(pack.archiveBytes, 1, QLocale::DataSizeSIFormat) +
                     QStringLiteral(" para baixar");
    // A pack whose manifest lists no datasets shows just its size, since first() needs a non-empty
    // list.
    if (!pack.manifest.datasets.isEmpty())
        detail += QStringLiteral(" · ") + pack.manifest.datasets.first().licenseID;
    return detail;
}

QList<BibleTranslation> builtInTranslations(const QList<BibleTranslation>& translations,
                                            const QStringList& installedPackIDs)
{
    QList<BibleTranslation> builtIn;
    for (const BibleTranslation& translation : translations)
        if (!installedPackIDs.contains(translation.id))
            builtIn << translation;
    return builtIn;
}

QList<BibleOptionalTranslationPack> offeredPacks(const QList<BibleOptionalTranslationPack>& packs,
                                                 const QList<BibleTranslation>& translations,
                                                 const QStringList& installedPackIDs)
{
    // Installed packs are taken out of the loaded translations first; without that step a
    // downloaded pack would look built in and could no longer be offered for removal.
    const QList<BibleTranslation> builtIn = builtInTranslations(translations, installedPackIDs);
    QList<BibleOptionalTranslationPack> offered;
    for (const BibleOptionalTranslationPack& pack : packs) {
        const bool cameWithTheApp =
            std::any_of(builtIn.begin(), builtIn.end(), [&](const BibleTranslation& translation) {
                return translation.id == pack.id;
            });
        // With translations A and B loaded, B installed as a pack, and a catalogue of A, B and C,
        // only A is built in, so B and C are offered.
        if (!cameWithTheApp)
            offered << pack;
    }
    return offered;
}

} // namespace BibleTranslationComparisonPresentation
