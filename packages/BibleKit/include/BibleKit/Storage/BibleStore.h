// The reads of one main corpus database (the built-in corpus, or one installed optional
// translation): translations, books, chapters, verses, full-text search, sources, and the
// original-language words, witnesses and word studies. It owns one read-only connection for its
// whole life and keeps nothing else; content queries return rows of active dataset versions
// only. Not thread-safe: its owner runs it on one thread.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleChapter.h"
#include "BibleKit/Domain/BibleSearchResult.h"
#include "BibleKit/Domain/BibleSourceInfo.h"
#include "BibleKit/Domain/BibleWordStudy.h"
#include "BibleKit/Domain/TextualWitness.h"
#include "BibleKit/Storage/SQLiteDatabase.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

namespace BibleKit {

class BibleStore {
public:
    // Refuses a file whose schema version is not the current one.
    static BibleResult<std::unique_ptr<BibleStore>> open(const QString& databasePath,
                                                         bool verifyIntegrity);

    const QString& databasePath() const { return m_database->path(); }
    // Its connection's memory map, made or taken down (`SQLiteDatabase::setMemoryMapped`).
    BibleResult<void> setMemoryMapped(bool mapped) const
    {
        return m_database->setMemoryMapped(mapped);
    }

    // Active translations by name, regardless of case.
    BibleResult<QList<BibleTranslation>> translations() const;
    // The books the translation has a verse in, in canon order.
    BibleResult<QList<BibleBook>> books(const QString& translationID) const;
    // The book is folded through the canon's aliases ("gn" and "Gênesis" reach GEN).
    BibleResult<std::optional<BibleChapter>> chapter(const QString& bookID, qint64 chapter,
                                                     const QString& translationID) const;
    BibleResult<std::optional<BibleVerse>> verse(const BibleReference& reference,
                                                 const QString& translationID) const;
    // The verse in each translation that has it, by translation id.
    BibleResult<QList<BibleVerse>> translations(const BibleReference& reference) const;
    // Every word of the query as a prefix, case and accents ignored; at most 500 results.
    BibleResult<QList<BibleSearchResult>> search(const QString& query, const QString& translationID,
                                                 qint64 limit) const;
    BibleResult<QList<BibleSourceInfo>> sources() const;

    // A verse's own words (a psalm title's are apart): Hebrew words first, then the others, each
    // by source verse order and word position. Greek Strong numbers as Strong gives them
    // (`StrongNumbers::strongsOwn`).
    BibleResult<QList<OriginalToken>> originalTokens(const BibleReference& reference) const;
    // The book id is only upper-cased; a verse without active words has no key.
    BibleResult<QHash<BibleReference, QList<OriginalToken>>> originalTokens(const QString& bookID,
                                                                            qint64 chapter) const;
    // The Hebrew words of the psalm's title, which the Hebrew text numbers as a verse or two of
    // its own, in their order; empty for a chapter without one.
    BibleResult<QList<OriginalToken>> originalTitleTokens(const QString& bookID,
                                                          qint64 chapter) const;
    BibleResult<QList<TextualWitness>> witnesses(const BibleReference& reference) const;
    // Absent for an unknown token or one without a lemma. The word is its lemma whatever the
    // prefixes joined to it (ב + רֵאשִׁית is רֵאשִׁית), psalm titles included; the count covers
    // every occurrence, the list at most the limit (1 to 20,000).
    BibleResult<std::optional<BibleWordStudy>> wordStudy(const QString& tokenID,
                                                         qint64 occurrenceLimit) const;
    BibleResult<QList<LexiconEntry>> lexiconEntries(const QString& lemmaID) const;

    // The full-text expression of a query: quoted prefix terms joined by AND; empty when the
    // query has no word.
    static QString searchExpression(const QString& query);

private:
    explicit BibleStore(std::unique_ptr<SQLiteDatabase> database);

    BibleResult<std::optional<BibleTranslation>> translation(const QString& id) const;
    BibleResult<QList<BibleVerse>> verses(const QString& condition,
                                          const QStringList& bindings) const;
    BibleResult<std::optional<OriginalToken>> token(const QString& id) const;
    // The lemmas of the same word: for a Hebrew lemma code, every code that ends in the same
    // word ("b/7225", "c/7225", "7225"); else the lemma alone.
    BibleResult<QStringList> sameWordLemmas(const Lemma& lemma) const;
    // The words of the reference, or of the chapter by verse, that `words` (a condition on the
    // original verse "ov") keeps.
    BibleResult<QList<OriginalToken>> verseTokens(const BibleReference& reference,
                                                  const QString& words) const;
    BibleResult<QHash<BibleReference, QList<OriginalToken>>>
    chapterTokens(const QString& bookID, qint64 chapter, const QString& words) const;

    std::unique_ptr<SQLiteDatabase> m_database;
};

} // namespace BibleKit
