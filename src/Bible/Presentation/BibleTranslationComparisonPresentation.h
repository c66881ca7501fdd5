// What the translation comparison shows of a passage (the ticked verses of the loaded chapter):
// its title, each translation's lines and each original language's lines, the languages the
// chapter's words cover, the identity of the passage's load, and the translation chooser's
// texts. Plain functions over the model's values; no widgets.
#pragma once

#include "BibleKit/Domain/BibleBook.h"
#include "BibleKit/Domain/OriginalToken.h"
#include "BibleKit/Domain/BibleTranslation.h"
#include "BibleKit/Domain/BibleVerse.h"
#include "BibleKit/Storage/BibleOptionalTranslationPack.h"

#include <QHash>
#include <QList>
#include <QString>

namespace BibleTranslationComparisonPresentation {

using Reference = BibleKit::BibleReference;
using Tokens = QList<BibleKit::OriginalToken>;

// One verse of a panel.
struct PassageLine {
    qint64 verse = 0;
    QString text;

    bool operator==(const PassageLine&) const = default;
};

// The runs of consecutive verses, each "João 3:16–18", joined by ", ".
QString passageLabel(const QList<BibleKit::BibleBook>& books, const QList<Reference>& passage);
// A translation's verses of the passage in passage order; verses it lacks are skipped.
QList<PassageLine> translationLines(const QList<BibleKit::BibleVerse>& loaded,
                                    const QString& translationID,
                                    const QList<Reference>& passage);
// Numbers are shown exactly when the passage has more than one verse.
bool showsVerseNumbers(const QList<Reference>& passage);
// "hbo" then "grc", those the chapter's words of the passage hold.
QStringList originalLanguageCodes(const QHash<Reference, Tokens>& chapterTokens,
                                  const QList<Reference>& passage);
// A language's words of each verse, morpheme boundaries ("/") removed, joined by spaces.
QList<PassageLine> originalLines(const QHash<Reference, Tokens>& chapterTokens,
                                 const QString& languageCode, const QList<Reference>& passage);
bool isRightToLeft(const QString& languageCode);
// The passage's stable ids, then every loaded translation's id, joined by "|": a new load is
// due when the ticked verses change or a translation is installed or removed.
QString passageLoadKey(const QList<Reference>& passage,
                       const QList<BibleKit::BibleTranslation>& translations);
QString loadFailureMessage(const QString& reason);

// The chooser.
QString installedCountLabel(qsizetype translations);
// "Bíblia Livre · Português (Brasil) · Instalada".
QString builtInLine(const BibleKit::BibleTranslation& translation);
// The pack's name and language; then its download size and first dataset's licence.
QString packTitle(const BibleKit::BibleOptionalTranslationPack& pack);
QString packDetail(const BibleKit::BibleOptionalTranslationPack& pack);
// The translations that came with the app: the loaded ones that are no downloaded pack.
QList<BibleKit::BibleTranslation>
builtInTranslations(const QList<BibleKit::BibleTranslation>& translations,
                    const QStringList& installedPackIDs);
// The catalogue's packs that can be downloaded or removed, in catalogue order: a pack whose
// translation came with the app has nothing to download.
QList<BibleKit::BibleOptionalTranslationPack>
offeredPacks(const QList<BibleKit::BibleOptionalTranslationPack>& packs,
             const QList<BibleKit::BibleTranslation>& translations,
             const QStringList& installedPackIDs);

} // namespace BibleTranslationComparisonPresentation
