// The reads of the academic pack: the entries attached to a verse, the lexicon entries of a
// lemma or Strong number, the entries of one dataset that gloss a lemma, and the pack's
// sources. It owns one read-only connection for its whole life and never writes; entry lookups
// return entries of active dataset versions only. Not thread-safe: its owner runs it on one
// thread.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleAcademicEntry.h"
#include "BibleKit/Domain/BibleSourceInfo.h"
#include "BibleKit/Domain/Lemma.h"
#include "BibleKit/Storage/SQLiteDatabase.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace BibleKit {

class BibleAcademicStore {
public:
    // Refuses a file whose schema version is not the current one.
    static BibleResult<std::unique_ptr<BibleAcademicStore>> open(const QString& databasePath,
                                                                 bool verifyIntegrity);

    const QString& databasePath() const { return m_database->path(); }
    // Its connection's memory map, made or taken down (`SQLiteDatabase::setMemoryMapped`).
    BibleResult<void> setMemoryMapped(bool mapped) const
    {
        return m_database->setMemoryMapped(mapped);
    }

    // The entries whose spans hold the verse (the book id as given, the subverse ignored): study
    // notes, then translation notes, syntax, UBS lexicon, TBESH, the rest, each by id; the limit
    // is held to 1 through 50.
    BibleResult<QList<BibleAcademicEntry>> entries(const BibleReference& reference,
                                                   qint64 limit) const;
    // Entries matching the Strong number's candidates or the lemma regardless of case: UBS
    // lexicon first, then TBESH, then the rest, each in its lexicon's order; empty without
    // asking when neither is given.
    BibleResult<QList<BibleAcademicEntry>>
    lexicalEntries(const std::optional<QString>& lemma, const std::optional<QString>& strongNumber,
                   qint64 limit) const;
    // The lexicon entries of the word itself: by its Strong number (a Hebrew lemma's homonym
    // as TBESH numbers it, "H3588A"), not by a headword other words share (אֵת, the object
    // marker, and אֵת, a plowshare); by its text when it has no number of Strong's.
    BibleResult<QList<BibleAcademicEntry>> ownLexicalEntries(const Lemma& lemma,
                                                             qint64 limit) const;
    // The dataset's entries glossing the lemma, in the lexicon's order and without spans: by
    // Strong number when the lemma has one of Strong's (never falling back to its text), else by
    // its exact composed text.
    BibleResult<QList<BibleAcademicEntry>> glossEntries(const Lemma& lemma,
                                                        const QString& datasetID) const;
    BibleResult<QList<BibleSourceInfo>> sources() const;

    // The upper-cased, trimmed number and, for five-digit Greek numbers, its form with a trailing
    // "0" added or (six digits ending in "0") removed; sorted, without duplicates.
    static QStringList strongCandidates(const std::optional<QString>& strongNumber);
    // The statement of the gloss lookup: the entry columns of one dataset's entries of that
    // many Strong numbers (bound after the dataset id), or of one lemma text when there are
    // none; in the lexicon's own order (the pack is written in it), which puts an entry's main
    // sense first.
    static QString glossQuery(qsizetype candidateCount);
    // The TBESH number ("H1254A") of an Open Scriptures lemma such as "c/1254 a" whose number is
    // `strong`; absent when the lemma does not have that form.
    static std::optional<QString> tbeshStrongForOSHB(const Lemma& lemma, const QString& strong);

    // The TBESH number of an Open Scriptures lemma that is one word of a name of several
    // ("1008+", each word of בֵּית־אֵל): the name's, whose sense each of its words shows.
    static std::optional<QString> tbeshNameEntry(const Lemma& lemma, const QString& strong);
    // The TBESH entry of an Open Scriptures lemma that is prefix letters alone, as a
    // preposition with a pronoun suffix is (לוֹ, code "l": H9005 "to/for"); the last letter is
    // the word's.
    static std::optional<QString> tbeshPrefixEntry(const Lemma& lemma);

private:
    explicit BibleAcademicStore(std::unique_ptr<SQLiteDatabase> database);

    using Binding = BibleResult<void>(SQLiteStatement&);
    // The entries of the ids the statement selects in its first column, in order; ids that are
    // NULL or have no active entry are skipped.
    BibleResult<QList<BibleAcademicEntry>> entriesByID(const QString& sql,
                                                       const std::function<Binding>& bind) const;
    BibleResult<std::optional<BibleAcademicEntry>> entry(const QString& id) const;
    BibleResult<QList<BibleReferenceSpan>> references(const QString& entryID) const;

    std::unique_ptr<SQLiteDatabase> m_database;
};

} // namespace BibleKit
