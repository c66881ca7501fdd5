/*
 * Answers read queries on a corpus database opened read-only: translations, books, chapters,
 * verses, full-text search, original-language words and word studies. Each method prepares a
 * statement, binds its values, and maps rows to value types by fixed column numbers, returning the
 * first error it meets. Something not found is an empty optional or list, not an error. Verse
 * reads share one set of joins, and word reads share two queries, one per verse and one per
 * chapter, which take a condition choosing own words, title words or both. Reordering a SELECT
 * list means renumbering the row mapping that goes with it.
 */
#include "BibleKit/Storage/BibleStore.h"

#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Domain/BibleTextFolding.h"
#include "BibleKit/Domain/OSHBLemmaCode.h"
#include "BibleKit/Domain/StrongNumbers.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"
#include "BibleKit/Study/BiblicalTransliteration.h"
#include "CorpusRows.h"
#include "SharedTexts.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <vector>

namespace BibleKit {
namespace {

using CorpusRows::provenanceColumns;
using CorpusRows::referenceColumns;

// The aliases v, r, d and l are relied on by the shared column lists and by the conditions callers
// add. These are inner joins, so a verse whose dataset version or license row is absent does not
// appear at all.
const QString verseJoins = QStringLiteral(
    " FROM translation_verses v JOIN bible_references r ON r.reference_id = v.reference_id"
    " JOIN dataset_versions d ON d.dataset_version_id = v.dataset_version_id"
    " JOIN licenses l ON l.license_record_id = d.license_record_id");

// A verse's own words: not those of a title above it; and those of the title only.
const QString ownWords = QStringLiteral("ov.mapping_kind <> '") +
                         QLatin1String(BibleSQLiteSchema::psalmTitleMappingKind) + u'\'';
// These conditions use the alias ov and are pasted after an AND, so they fit only queries that
// join original_verses under that name.
const QString titleWords = QStringLiteral("ov.mapping_kind = '") +
                           QLatin1String(BibleSQLiteSchema::psalmTitleMappingKind) + u'\'';
// A condition that is always true, so the query text can end in AND plus a condition even when
// nothing is to be filtered.
const QString allWords = QStringLiteral("1");

// v.translation_verse_id, the reference (1-4), text, translation id, language, provenance (8).
BibleVerse verseRow(const SQLiteStatement& row)
{
    // Provenance fills ten columns, 8 to 17, so a query that needs more than this row adds its
    // columns from 18 on, as search does with the book name.
    return {row.columnText(0), CorpusRows::reference(row, 1), row.columnText(5), row.columnText(6),
            row.columnText(7), CorpusRows::provenance(row, 8)};
}

// The transliteration shown for a word: the stored one when it is not empty, else the generated
// reading (the surface itself outside Greek and Hebrew); the Hebrew text's own words prefer the
// generated reading over the stored one.
std::optional<QString> tokenTransliteration(const std::optional<QString>& stored,
                                            const QString& surface, const QString& languageCode,
                                            const QString& datasetID)
{
    const QString generated = BiblicalTransliteration::approximate(surface, languageCode);
    // The language code is compared without regard to case, the dataset id exactly. Hebrew words
    // from any other dataset take the general path below, where the stored form wins.
    if (languageCode.toLower() == QLatin1String("hbo") &&
        datasetID == QLatin1String("oshb.wlc.text"))
        return generated.isEmpty() ? stored : std::optional<QString>(generated);
    if (stored && !stored->isEmpty())
        return stored;
    // Reached when nothing usable is stored. An empty generated reading then becomes nullopt, so
    // callers do not have to tell an empty string from a missing one here.
    if (!generated.isEmpty())
        return generated;
    return std::nullopt;
}

} // namespace

// Takes sole ownership of the connection, which the statements prepared by the methods below
// borrow.
BibleStore::BibleStore(std::unique_ptr<SQLiteDatabase> database) : m_database(std::move(database))
{
}

BibleResult<std::unique_ptr<BibleStore>> BibleStore::open(const QString& databasePath,
                                                          bool verifyIntegrity)
{
    // The expected schema version goes along with the path, and any failure to open comes back as
    // the error in place of a store.
    BibleResult<std::unique_ptr<SQLiteDatabase>> database =
        CorpusRows::openReadOnly(databasePath, verifyIntegrity, BibleSQLiteSchema::currentVersion);
    if (!database)
        return database.error();
    return std::unique_ptr<BibleStore>(new BibleStore(std::move(database).value()));
}

// Lists the translations whose dataset version is active, sorted by name. NOCASE ignores case for
// ASCII letters only, so accented capitals sort by their code.
BibleResult<QList<BibleTranslation>> BibleStore::translations() const
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT t.translation_id, t.name, t.abbreviation, t.language_code, ") +
            QLatin1String(provenanceColumns) +
            QStringLiteral(" FROM translations t JOIN dataset_versions d ON d.dataset_version_id = "
                           "t.dataset_version_id JOIN licenses l ON l.license_record_id = "
                           "d.license_record_id WHERE d.is_active = 1 ORDER BY t.name COLLATE "
                           "NOCASE;"));
    if (!statement)
        return statement.error();
    return CorpusRows::collect<BibleTranslation>(statement.value(), [](const SQLiteStatement& row) {
        return BibleTranslation{row.columnText(0), row.columnText(1), row.columnText(2),
                                row.columnText(3), CorpusRows::provenance(row, 4)};
    });
}

// Searches the list of active translations instead of running a query of its own, so an id that
// exists but belongs to an inactive dataset version is reported as not found. The id must match
// exactly, including case.
BibleResult<std::optional<BibleTranslation>> BibleStore::translation(const QString& id) const
{
    BibleResult<QList<BibleTranslation>> all = translations();
    if (!all)
        return all.error();
    for (const BibleTranslation& candidate : all.value()) {
        if (candidate.id == id)
            return std::optional<BibleTranslation>(candidate);
    }
    return std::optional<BibleTranslation>();
}

// Lists the books in which the translation has at least one verse, in canon order. A translation
// that covers part of the canon gives a shorter list, and an unknown id gives an empty one.
BibleResult<QList<BibleBook>> BibleStore::books(const QString& translationID) const
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        // Each book looks for one verse of the translation through its own references (the
        // CROSS JOIN keeps that order); joining every verse of the translation took half a
        // million steps.
        QStringLiteral("SELECT b.book_id, b.canonical_name, b.short_name, b.testament, "
                       "b.canon_order, b.chapter_count FROM books b WHERE EXISTS (SELECT 1 FROM "
                       "bible_references r CROSS JOIN translation_verses v ON v.reference_id = "
                       "r.reference_id WHERE r.book_id = b.book_id AND v.translation_id = ?) "
                       "ORDER BY b.canon_order;"));
    if (!statement)
        return statement.error();
    if (BibleResult<void> bound = statement.value().bindText(translationID, 1); !bound)
        return bound.error();
    return CorpusRows::collect<BibleBook>(statement.value(), [](const SQLiteStatement& row) {
        return BibleBook{row.columnText(0), row.columnText(1), row.columnText(2),
                         row.columnText(3), row.columnInt(4),  row.columnInt(5)};
    });
}

// Reads a chapter in two steps: the translation first, because the result carries it whole, then
// the verses with their layout and book columns in one query. The result is empty when the
// translation is unknown or inactive, or when it has no verse in that chapter.
BibleResult<std::optional<BibleChapter>> BibleStore::chapter(const QString& bookID, qint64 chapter,
                                                             const QString& translationID) const
{
    BibleResult<std::optional<BibleTranslation>> found = translation(translationID);
    if (!found)
        return found.error();
    if (!found.value())
        return std::optional<BibleChapter>();
    // Layout is a LEFT JOIN because many verses may have no title or line data and must still be
    // returned. Sorting on COALESCE(r.subverse, '') puts a verse without a subverse ahead of parts
    // such as a and b. The bindings follow the question marks: translation, book, chapter.
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT v.translation_verse_id, ") + QLatin1String(referenceColumns) +
            QStringLiteral(", v.text, v.language_code, ") + QLatin1String(provenanceColumns) +
            QStringLiteral(", b.canonical_name, b.short_name, b.testament, b.canon_order, "
                           "b.chapter_count, lay.title, lay.line_starts") +
            verseJoins +
            QStringLiteral(" JOIN books b ON b.book_id = r.book_id LEFT JOIN verse_layouts lay ON "
                           "lay.translation_verse_id = v.translation_verse_id WHERE "
                           "v.translation_id = ? "
                           "AND r.book_id = ? AND r.chapter = ? AND d.is_active = 1 ORDER BY "
                           "r.verse, COALESCE(r.subverse, '');"));
    if (!statement)
        return statement.error();
    SQLiteStatement& query = statement.value();
    // The binds form a chain: each runs only if the one before succeeded, so the check at the end
    // reports the first failure.
    BibleResult<void> bound = query.bindText(translationID, 1);
    // The caller's book id is converted to its canonical form before the comparison, since SQL
    // equality on book_id is exact.
    if (bound)
        bound = query.bindText(BibleCanon::canonicalBookID(bookID), 2);
    if (bound)
        bound = query.bindInt(chapter, 3);
    if (!bound)
        return bound.error();
    // Filled from the first row while the verses are collected, which saves a separate query for
    // the book.
    std::optional<BibleBook> book;
    BibleResult<QList<BibleVerse>> verses =
        CorpusRows::collect<BibleVerse>(query, [&](const SQLiteStatement& row) {
            const std::optional<QString> lines = row.columnOptionalText(23);
            // A missing line_starts value and one that decodes to no lines are treated alike: both
            // leave the verse with nullopt, so a reader of the verse never meets an empty list of
            // lines.
            const QList<BibleVerseLine> decoded =
                lines ? BibleVerseLine::decoded(*lines) : QList<BibleVerseLine>();
            const BibleVerse verse{
                row.columnText(0),
                CorpusRows::reference(row, 1),
                row.columnText(5),
                translationID,
                row.columnText(6),
                CorpusRows::provenance(row, 7),
                row.columnOptionalText(22),
                decoded.isEmpty() ? std::nullopt : std::optional<QList<BibleVerseLine>>(decoded)};
            // The query is limited to one book, so its columns repeat on each row and reading them
            // once is enough. Names fall back on the book id if they are null.
            if (!book) {
                const QString id = verse.reference.bookID;
                book = BibleBook{id,
                                 row.columnOptionalText(17).value_or(id),
                                 row.columnOptionalText(18).value_or(id),
                                 row.columnText(19),
                                 row.columnInt(20),
                                 row.columnInt(21)};
            }
            return verse;
        });
    if (!verses)
        return verses.error();
    // This return has to come before the book is dereferenced: with no rows the callback never ran
    // and the optional is still empty.
    if (verses.value().isEmpty())
        return std::optional<BibleChapter>();
    return std::optional<BibleChapter>(
        BibleChapter{*book, chapter, *found.value(), std::move(verses).value()});
}

// Shared by the single-verse read and the read across translations. The condition becomes part of
// the SQL text, so it should be fixed text with a question mark for each value; the bindings fill
// those marks in order. Active dataset versions are required here, so callers need not repeat that
// test.
BibleResult<QList<BibleVerse>> BibleStore::verses(const QString& condition,
                                                  const QStringList& bindings) const
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT v.translation_verse_id, ") + QLatin1String(referenceColumns) +
            QStringLiteral(", v.text, v.translation_id, v.language_code, ") +
            QLatin1String(provenanceColumns) + verseJoins + QStringLiteral(" WHERE ") + condition +
            QStringLiteral(" AND d.is_active = 1\nORDER BY v.translation_id;"));
    if (!statement)
        return statement.error();
    if (BibleResult<void> bound = statement.value().bindTexts(bindings); !bound)
        return bound.error();
    return CorpusRows::collect<BibleVerse>(statement.value(), verseRow);
}

BibleResult<std::optional<BibleVerse>> BibleStore::verse(const BibleReference& reference,
                                                         const QString& translationID) const
{
    BibleResult<QList<BibleVerse>> found =
        verses(QStringLiteral("v.translation_id = ? AND v.reference_id = ?"),
               {translationID, reference.stableID()});
    if (!found)
        return found.error();
    if (found.value().isEmpty())
        return std::optional<BibleVerse>();
    // The table allows one row per translation and reference, so the first row is also the only
    // one.
    return std::optional<BibleVerse>(found.value().first());
}

// Gives the same verse in each active translation that has it, ordered by translation id.
// Translations without the verse are simply absent.
BibleResult<QList<BibleVerse>> BibleStore::translations(const BibleReference& reference) const
{
    return verses(QStringLiteral("v.reference_id = ?"), {reference.stableID()});
}

// Turns free text into an FTS5 expression in which every word must occur, each as a prefix. Folded
// text reading faith, hope becomes "faith"* AND "hope"*, which also finds hopes. Text without a
// letter, digit or surrogate gives an empty string, which search takes as nothing to look for.
QString BibleStore::searchExpression(const QString& query)
{
    const QString folded = BibleTextFolding::folded(query);
    QStringList terms;
    QString word;
    // Closes the current word, if there is one. The check for an empty word matters because a
    // comma followed by a space calls this twice. The quotes make FTS5 read words such as and, or,
    // not and near as plain terms, not as operators.
    const auto flush = [&] {
        if (!word.isEmpty())
            terms.append(u'"' + word.replace(u'"', QStringLiteral("\"\"")) + QStringLiteral("\"*"));
        word.clear();
    };
    for (const QChar c : folded) {
        // Characters beyond the 16-bit range arrive as two surrogates, and neither half counts as
        // a letter by itself. Without the second test such a character would split its word and be
        // lost.
        if (c.isLetterOrNumber() || c.isSurrogate())
            word.append(c);
        else
            flush();
    }
    // The loop closes a word only when it meets a separator, so the last word, with nothing after
    // it, is added here.
    flush();
    return terms.join(QStringLiteral(" AND "));
}

// Finds verses of one translation that contain all the words, best match first. Equal ranks fall
// back on canon order, chapter and verse, which keeps the output steady. Index rows are joined to
// verses by rowid, the link the schema's triggers maintain.
BibleResult<QList<BibleSearchResult>>
BibleStore::search(const QString& query, const QString& translationID, qint64 limit) const
{
    const QString expression = searchExpression(query);
    // A query of blanks or punctuation ends here with no results and without touching the
    // database.
    if (expression.isEmpty())
        return QList<BibleSearchResult>();
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT v.translation_verse_id, ") + QLatin1String(referenceColumns) +
            QStringLiteral(", v.text, v.translation_id, v.language_code, ") +
            QLatin1String(provenanceColumns) +
            QStringLiteral(", b.canonical_name FROM verse_search f JOIN translation_verses v ON "
                           "v.rowid = f.rowid JOIN bible_references r ON r.reference_id = "
                           "v.reference_id JOIN books b ON b.book_id = r.book_id JOIN "
                           "dataset_versions d ON d.dataset_version_id = v.dataset_version_id JOIN "
                           "licenses l ON l.license_record_id = d.license_record_id WHERE "
                           "verse_search MATCH ? AND v.translation_id = ? AND d.is_active = 1 "
                           "ORDER BY rank, b.canon_order, r.chapter, r.verse LIMIT ?;"));
    if (!statement)
        return statement.error();
    SQLiteStatement& select = statement.value();
    BibleResult<void> bound = select.bindTexts({expression, translationID});
    // The limit is held between 1 and 500: 0 becomes 1 and 1000 becomes 500. A negative number
    // must not get through, because SQLite reads a negative LIMIT as no limit.
    if (bound)
        bound = select.bindInt(std::clamp<qint64>(limit, 1, 500), 3);
    if (!bound)
        return bound.error();
    return CorpusRows::collect<BibleSearchResult>(select, [](const SQLiteStatement& row) {
        return BibleSearchResult{verseRow(row), row.columnText(18)};
    });
}

BibleResult<QList<BibleSourceInfo>> BibleStore::sources() const
{
    return CorpusRows::sources(*m_database);
}

// Leaves out the words of a psalm title, which originalTitleTokens returns for the chapter.
BibleResult<QList<OriginalToken>> BibleStore::originalTokens(const BibleReference& reference) const
{
    return verseTokens(reference, ownWords);
}

// Reads the words of one verse with their lemma, morphology and provenance. The words argument is
// one of the three SQL conditions defined at the top and is pasted in, not bound. Lemma and
// morphology are LEFT JOINs, so a word without annotation is still returned. Hebrew words come
// before those in other languages; then source_sequence goes ahead of position, since several
// original verses can map to one reference and positions start again in each.
BibleResult<QList<OriginalToken>> BibleStore::verseTokens(const BibleReference& reference,
                                                          const QString& words) const
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT tok.token_id, ov.original_verse_id, ") +
            QLatin1String(referenceColumns) +
            QStringLiteral(", tok.position, tok.surface, tok.normalized, tok.language_code, "
                           "tok.transliteration, lem.lemma_id, lem.language_code, "
                           "lem.normalized_form, lem.transliteration, lem.strong_number, "
                           "mor.morphology_id, mor.system, mor.code, mor.description, ") +
            CorpusRows::provenanceColumnsOf("td", "tl") + QStringLiteral(", ") +
            CorpusRows::provenanceColumnsOf("ad", "al") +
            QStringLiteral(
                ", code.source_code FROM original_tokens tok JOIN original_verses ov ON ov.original_verse_id = "
                "tok.original_verse_id JOIN bible_references r ON r.reference_id = "
                "ov.reference_id JOIN dataset_versions td ON td.dataset_version_id = "
                "tok.dataset_version_id JOIN licenses tl ON tl.license_record_id = "
                "td.license_record_id LEFT JOIN lemmas lem ON lem.lemma_id = tok.lemma_id LEFT "
                "JOIN lemma_source_codes code ON code.lemma_id = lem.lemma_id LEFT "
                "JOIN morphology mor ON mor.morphology_id = tok.morphology_id LEFT JOIN "
                "dataset_versions ad ON ad.dataset_version_id = COALESCE(lem.dataset_version_id, "
                "mor.dataset_version_id) LEFT JOIN licenses al ON al.license_record_id = "
                "ad.license_record_id WHERE ov.reference_id = ? AND td.is_active = 1 AND ") +
            words +
            QStringLiteral(" ORDER BY CASE tok.language_code WHEN 'hbo' THEN 0 ELSE 1 END, "
                           "ov.source_sequence, tok.position;"));
    if (!statement)
        return statement.error();
    if (BibleResult<void> bound = statement.value().bindText(reference.stableID(), 1); !bound)
        return bound.error();
    return CorpusRows::collect<OriginalToken>(statement.value(), [](const SQLiteStatement& row) {
        // The token's own provenance takes columns 20 to 29 and that of its annotation 30 to 39,
        // which puts the source code at 40.
        const SourceProvenance tokenProvenance = CorpusRows::provenance(row, 20);
        // The annotation's dataset is the lemma's, or the morphology's when there is no lemma.
        // With neither, column 30 is null and the token's provenance stands in.
        const SourceProvenance annotationProvenance =
            row.columnIsNull(30) ? tokenProvenance : CorpusRows::provenance(row, 30);
        std::optional<Lemma> lemma;
        // A null id from the LEFT JOIN means the word has no lemma. The test is on the id because
        // it is the one lemma column that cannot be null in a row that exists.
        if (!row.columnIsNull(11)) {
            lemma = Lemma{row.columnText(11),
                          row.columnText(12),
                          row.columnText(13),
                          row.columnOptionalText(14),
                          StrongNumbers::strongsOwn(row.columnOptionalText(15)),
                          annotationProvenance,
                          row.columnOptionalText(40)};
        }
        std::optional<Morphology> morphology;
        // Tested apart from the lemma, because a word can have a parsing without a lemma, or the
        // reverse.
        if (!row.columnIsNull(16)) {
            morphology = Morphology{row.columnText(16), row.columnText(17), row.columnText(18),
                                    row.columnOptionalText(19), annotationProvenance};
        }
        const QString surface = row.columnText(7);
        const QString language = row.columnText(9);
        return OriginalToken{row.columnText(0),
                             row.columnText(1),
                             CorpusRows::reference(row, 2),
                             row.columnInt(6),
                             surface,
                             row.columnText(8),
                             language,
                             tokenTransliteration(row.columnOptionalText(10), surface, language,
                                                  tokenProvenance.datasetID),
                             lemma,
                             morphology,
                             tokenProvenance};
    });
}

// One query for the whole chapter, in verse order, each verse's words in the order the verse
// read alone gives them; each dataset version's provenance is read once, not for every word.
BibleResult<QHash<BibleReference, QList<OriginalToken>>>
BibleStore::originalTokens(const QString& bookID, qint64 chapter) const
{
    // Title words are filtered out in SQL, so a verse that has nothing but title words gets no
    // entry in the hash.
    return chapterTokens(bookID, chapter, ownWords);
}

// Joins the title words of a chapter into one list in reading order. A chapter without title words
// gives an empty list.
BibleResult<QList<OriginalToken>> BibleStore::originalTitleTokens(const QString& bookID,
                                                                  qint64 chapter) const
{
    BibleResult<QHash<BibleReference, QList<OriginalToken>>> byVerse =
        chapterTokens(bookID, chapter, titleWords);
    if (!byVerse)
        return byVerse.error();
    QList<BibleReference> verses = byVerse.value().keys();
    // The hash keeps no order, so the verses are sorted again before their words are joined. A
    // missing subverse counts as an empty string and comes first: verse 1, then 1a, then 2.
    std::sort(verses.begin(), verses.end(), [](const BibleReference& a, const BibleReference& b) {
        return std::pair(a.verse, a.subverse.value_or(QString())) <
               std::pair(b.verse, b.subverse.value_or(QString()));
    });
    QList<OriginalToken> words;
    // Within a verse the words already stand in the order the query gave them, so the lists can be
    // appended as they are.
    for (const BibleReference& verse : verses)
        words += byVerse.value().value(verse);
    return words;
}

BibleResult<QHash<BibleReference, QList<OriginalToken>>>
BibleStore::chapterTokens(const QString& bookID, qint64 chapter, const QString& words) const
{
    // Loaded before the words so that each row needs to carry only two dataset version ids, in
    // columns 20 and 21, where the single-verse query carries twenty provenance columns.
    BibleResult<QHash<QString, SourceProvenance>> provenances =
        CorpusRows::provenanceByDatasetVersion(*m_database);
    if (!provenances)
        return provenances.error();
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT tok.token_id, ov.original_verse_id, ") +
            QLatin1String(referenceColumns) +
            QStringLiteral(
                ", tok.position, tok.surface, tok.normalized, tok.language_code, "
                "tok.transliteration, lem.lemma_id, lem.language_code, lem.normalized_form, "
                "lem.transliteration, lem.strong_number, mor.morphology_id, mor.system, "
                "mor.code, mor.description, td.dataset_version_id, ad.dataset_version_id, "
                "code.source_code FROM "
                "original_tokens tok JOIN original_verses ov ON ov.original_verse_id = "
                "tok.original_verse_id JOIN bible_references r ON r.reference_id = "
                "ov.reference_id JOIN dataset_versions td ON td.dataset_version_id = "
                "tok.dataset_version_id LEFT JOIN lemmas lem ON lem.lemma_id = tok.lemma_id LEFT "
                "JOIN lemma_source_codes code ON code.lemma_id = lem.lemma_id LEFT "
                "JOIN morphology mor ON mor.morphology_id = tok.morphology_id LEFT JOIN "
                "dataset_versions ad ON ad.dataset_version_id = COALESCE(lem.dataset_version_id, "
                "mor.dataset_version_id) WHERE r.book_id = ? AND r.chapter = ? AND "
                "td.is_active = 1 AND ") +
            words +
            QStringLiteral(" ORDER BY r.verse, r.subverse, CASE tok.language_code WHEN 'hbo' "
                           "THEN 0 ELSE 1 END, ov.source_sequence, tok.position;"));
    if (!statement)
        return statement.error();
    SQLiteStatement& select = statement.value();
    // The ids are compared exactly in SQL, so a lower-case book id from the caller is raised to
    // upper case first.
    BibleResult<void> bound = select.bindText(bookID.toUpper(), 1);
    if (bound)
        bound = select.bindInt(chapter, 2);
    if (!bound)
        return bound.error();
    QHash<BibleReference, QList<OriginalToken>> tokens;
    const QHash<QString, SourceProvenance>& byVersion = provenances.value();
    // A chapter's words stay in memory while it is shown or read ahead: each text they repeat
    // (lemmas, parsings, the language, the verse) is made once and shared.
    SharedTexts texts;
    // The reference and the list of the verse being read. They stay the same from row to row until
    // the verse or subverse changes, so the hash is looked up once per verse and not once per
    // word.
    BibleReference reference;
    // Points into the hash, where a later insertion may move the values. That is harmless here
    // because the only line that inserts also sets this pointer anew.
    QList<OriginalToken>* verse = nullptr;
    BibleResult<void> read = CorpusRows::forEachRow(select, [&](const SQLiteStatement& row) {
        // A word whose dataset has no licence record is left out, as the verse's own read does.
        const auto tokenProvenance = byVersion.constFind(texts.text(row, 20));
        if (tokenProvenance == byVersion.cend())
            return BibleResult<void>();
        // Both an absent version id and an id with no entry in the map end up as cend, and the
        // next statement then falls back on the word's own provenance.
        const auto annotation =
            row.columnIsNull(21) ? byVersion.cend() : byVersion.constFind(texts.text(row, 21));
        const SourceProvenance& annotationProvenance =
            annotation == byVersion.cend() ? *tokenProvenance : *annotation;
        std::optional<Lemma> lemma;
        if (!row.columnIsNull(11))
            lemma = Lemma{texts.text(row, 11),
                          texts.text(row, 12),
                          texts.text(row, 13),
                          texts.optionalText(row, 14),
                          StrongNumbers::strongsOwn(texts.optionalText(row, 15)),
                          annotationProvenance,
                          texts.optionalText(row, 22)};
        std::optional<Morphology> morphology;
        if (!row.columnIsNull(16))
            morphology = Morphology{texts.text(row, 16), texts.text(row, 17), texts.text(row, 18),
                                    texts.optionalText(row, 19), annotationProvenance};
        const QString surface = texts.text(row, 7);
        const QString language = texts.text(row, 9);
        // Rows arrive sorted by verse and subverse, so any change in either starts a new list.
        // Rows for 3, 3 and 4 make two lists, of two words and one. The null test on the pointer
        // covers the first row, which has no predecessor to compare with.
        if (const std::optional<QString> subverse = texts.optionalText(row, 5);
            !verse || row.columnInt(4) != reference.verse || subverse != reference.subverse) {
            reference =
                BibleReference(texts.text(row, 2), row.columnInt(3), row.columnInt(4), subverse);
            verse = &tokens[reference];
        }
        // The token id is read directly, not through the shared texts, because it is the primary
        // key and no other row can reuse it. Lemma and morphology are moved, as they are not
        // needed after this.
        verse->append(OriginalToken{row.columnText(0), texts.text(row, 1), reference,
                                    row.columnInt(6), surface, texts.text(row, 8), language,
                                    tokenTransliteration(row.columnOptionalText(10), surface,
                                                         language, tokenProvenance->datasetID),
                                    std::move(lemma), std::move(morphology), *tokenProvenance});
        return BibleResult<void>();
    });
    if (!read)
        return read.error();
    // Appending leaves spare capacity in each list. Nothing is added after this point, so the
    // excess is given back before the result is kept in memory.
    for (QList<OriginalToken>& words : tokens)
        words.squeeze();
    return tokens;
}

// Returns the textual witnesses recorded for a verse in active dataset versions, ordered by id so
// that repeated reads agree. The token id is optional: a witness can belong to the verse without
// naming one word.
BibleResult<QList<TextualWitness>> BibleStore::witnesses(const BibleReference& reference) const
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT w.witness_id, ") + QLatin1String(referenceColumns) +
            QStringLiteral(", w.token_id, w.witness_type, w.label, w.reading, w.note, ") +
            QLatin1String(provenanceColumns) +
            QStringLiteral(" FROM textual_witnesses w JOIN bible_references r ON r.reference_id = "
                           "w.reference_id JOIN dataset_versions d ON d.dataset_version_id = "
                           "w.dataset_version_id JOIN licenses l ON l.license_record_id = "
                           "d.license_record_id WHERE w.reference_id = ? AND d.is_active = 1 "
                           "ORDER BY w.witness_id;"));
    if (!statement)
        return statement.error();
    if (BibleResult<void> bound = statement.value().bindText(reference.stableID(), 1); !bound)
        return bound.error();
    return CorpusRows::collect<TextualWitness>(statement.value(), [](const SQLiteStatement& row) {
        return TextualWitness{row.columnText(0),         CorpusRows::reference(row, 1),
                              row.columnOptionalText(5), row.columnText(6),
                              row.columnText(7),         row.columnOptionalText(8),
                              row.columnOptionalText(9), CorpusRows::provenance(row, 10)};
    });
}

// Finds a word by id in two steps: first the verse it stands in, then all the words of that verse,
// from which the match is picked. This way the lemma, morphology and provenance are put together
// in one place, verseTokens.
BibleResult<std::optional<OriginalToken>> BibleStore::token(const QString& id) const
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT r.book_id, r.chapter, r.verse, r.subverse FROM original_tokens tok "
                       "JOIN original_verses ov ON ov.original_verse_id = tok.original_verse_id "
                       "JOIN bible_references r ON r.reference_id = ov.reference_id WHERE "
                       "tok.token_id = ?;"));
    if (!statement)
        return statement.error();
    SQLiteStatement& select = statement.value();
    if (BibleResult<void> bound = select.bindText(id, 1); !bound)
        return bound.error();
    BibleResult<bool> row = select.step();
    if (!row)
        return row.error();
    // No row means that no word has this id, which is an empty answer and not an error.
    if (!row.value())
        return std::optional<OriginalToken>();
    // A psalm title's words are studied like the verse's own.
    BibleResult<QList<OriginalToken>> verseTokens =
        this->verseTokens(CorpusRows::reference(select, 0), allWords);
    if (!verseTokens)
        return verseTokens.error();
    for (const OriginalToken& candidate : verseTokens.value()) {
        if (candidate.id == id)
            return std::optional<OriginalToken>(candidate);
    }
    // Also reached when the word exists but its dataset version is inactive: the first query does
    // not test for that, while verseTokens does.
    return std::optional<OriginalToken>();
}

// Gathers what is known about the word behind a token: the total number of occurrences, a limited
// list of them in canon order, and the lexicon entries. The result is empty if the token is not
// found or has no lemma, since everything here is looked up by lemma.
BibleResult<std::optional<BibleWordStudy>> BibleStore::wordStudy(const QString& tokenID,
                                                                 qint64 occurrenceLimit) const
{
    BibleResult<std::optional<OriginalToken>> found = token(tokenID);
    if (!found)
        return found.error();
    if (!found.value() || !found.value()->lemma)
        return std::optional<BibleWordStudy>();
    const OriginalToken& studied = *found.value();
    // One word can be spread over several lemma ids, for instance with and without a prefix, so
    // occurrences are gathered over all of them.
    BibleResult<QStringList> lemmaIDs = sameWordLemmas(*studied.lemma);
    if (!lemmaIDs)
        return lemmaIDs.error();
    // Builds one question mark per lemma id, such as (?,?,?) for three. The list holds at least
    // the studied lemma, so the brackets are never empty.
    const QString inLemmas = QStringLiteral("(") +
                             QStringList(lemmaIDs.value().size(), QStringLiteral("?")).join(u',') +
                             u')';

    BibleResult<SQLiteStatement> counting = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT COUNT(*) FROM occurrences WHERE lemma_id IN ") + inLemmas + u';');
    if (!counting)
        return counting.error();
    if (BibleResult<void> bound = counting.value().bindTexts(lemmaIDs.value()); !bound)
        return bound.error();
    BibleResult<bool> counted = counting.value().step();
    if (!counted)
        return counted.error();
    // The count is taken before the limit applies, so a study can report thousands of occurrences
    // while listing a few. It also sets the initial capacity of the two vectors below.
    const qint64 count = counted.value() ? counting.value().columnInt(0) : 0;

    // A frequent lemma has thousands of occurrences: they are read narrow and put in canon order
    // here (faster than SQLite's sorter over joined rows). Rows come grouped by book and dataset
    // version, so a row whose book or version is the previous row's shares its text, and each
    // version's provenance is read once.
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT o.occurrence_id, o.token_id, ") + QLatin1String(referenceColumns) +
            QStringLiteral(", tok.surface, o.dataset_version_id, b.canon_order, tok.position, "
                           "o.lemma_id FROM "
                           "occurrences o JOIN original_tokens tok ON tok.token_id = o.token_id "
                           "JOIN bible_references r ON r.reference_id = o.reference_id JOIN books "
                           "b ON b.book_id = r.book_id JOIN dataset_versions d ON "
                           "d.dataset_version_id = o.dataset_version_id WHERE o.lemma_id IN ") +
            inLemmas + QStringLiteral(" AND d.is_active = 1;"));
    if (!statement)
        return statement.error();
    SQLiteStatement& select = statement.value();
    // The same ids are bound in the same order as for the count, because both statements use the
    // same bracketed list.
    if (BibleResult<void> bound = select.bindTexts(lemmaIDs.value()); !bound)
        return bound.error();
    const BibleResult<QHash<QString, SourceProvenance>> provenances =
        CorpusRows::provenanceByDatasetVersion(*m_database);
    if (!provenances)
        return provenances.error();
    // Holds one occurrence until the order is known. Rows that fall outside the limit are never
    // turned into an Occurrence, which saves copying a provenance for each of them.
    struct Row {
        QString id;
        QString lemmaID;
        QString tokenID;
        BibleReference reference;
        QString surface;
        // Points into the provenance map or at the empty value below. Both are declared in this
        // method and live until it returns, so the pointer outlasts its row.
        const SourceProvenance* provenance;
    };
    std::vector<Row> rows;
    rows.reserve(size_t(count));
    // Each occurrence's place: canon order, chapter, verse, word position, then its row.
    std::vector<std::array<qint64, 5>> places;
    places.reserve(size_t(count));
    // The raw bytes of the previous row's book id. Comparing bytes avoids decoding the text again
    // for each row of the same book.
    QByteArray bookBytes;
    QString book;
    QByteArray versionBytes;
    const SourceProvenance* provenance = nullptr;
    // Stands in for a dataset version that the map does not hold, so that the occurrence is still
    // listed, with empty provenance.
    const SourceProvenance unknown;
    BibleResult<void> read = CorpusRows::forEachRow(select, [&](const SQLiteStatement& row) {
        if (const QByteArrayView bytes = row.columnBytes(2); bytes != bookBytes) {
            bookBytes = bytes.toByteArray();
            book = QString::fromUtf8(bookBytes).toUpper();
        }
        // The second test forces a lookup on the first row, even if its version bytes were to
        // equal the empty starting value. After that the pointer is never null.
        if (const QByteArrayView bytes = row.columnBytes(7); bytes != versionBytes || !provenance) {
            versionBytes = bytes.toByteArray();
            const auto found = provenances.value().constFind(QString::fromUtf8(versionBytes));
            provenance = found == provenances.value().cend() ? &unknown : &found.value();
        }
        const qint64 chapter = row.columnInt(3);
        const qint64 verse = row.columnInt(4);
        // The index is taken before the row is pushed, so it is the position the row is about to
        // get. These two pushes have to keep this order.
        places.push_back({row.columnInt(8), chapter, verse, row.columnInt(9), qint64(rows.size())});
        rows.push_back(Row{row.columnText(0), row.columnText(10), row.columnText(1),
                           BibleReference(book, chapter, verse, row.columnOptionalText(5)),
                           row.columnText(6), provenance});
        return BibleResult<void>();
    });
    if (!read)
        return read.error();
    // Arrays compare element by element, which gives canon order, chapter, verse and position in
    // turn. The row index comes last, settles ties by reading order, and leads back to the row.
    // Sorting these small arrays leaves the rows with their strings in place.
    std::sort(places.begin(), places.end());
    // The limit is held between 1 and 20000 and then cut to what was found: a limit of 0 gives one
    // occurrence, and a limit of 100 with 7 rows gives 7.
    const qsizetype kept = std::min<qsizetype>(qsizetype(places.size()),
                                               std::clamp<qint64>(occurrenceLimit, 1, 20000));
    QList<Occurrence> occurrences;
    occurrences.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i) {
        // Each row index occurs once among the places, so moving the strings out of a row cannot
        // empty one that is needed again.
        Row& row = rows[size_t(places[size_t(i)][4])];
        occurrences.append(Occurrence{std::move(row.id), std::move(row.lemmaID),
                                      std::move(row.tokenID), std::move(row.reference),
                                      std::move(row.surface), *row.provenance});
    }
    // Entries are looked up for the studied word's own lemma, not for the related lemma ids that
    // widened the occurrence list.
    BibleResult<QList<LexiconEntry>> entries = lexiconEntries(studied.lemma->id);
    if (!entries)
        return entries.error();
    return std::optional<BibleWordStudy>(
        BibleWordStudy{studied, count, std::move(occurrences), std::move(entries).value()});
}

// Collects the lemma ids whose source code ends in the same word, whatever prefixes stand before
// it. On success the list contains the lemma it was given.
BibleResult<QStringList> BibleStore::sameWordLemmas(const Lemma& lemma) const
{
    const std::optional<OSHBLemmaCode> code =
        lemma.sourceCode ? OSHBLemmaCode::parse(*lemma.sourceCode) : std::nullopt;
    // Without a source code that parses and carries a Strong number there is nothing to compare,
    // so the lemma stands alone.
    if (!code || !code->strongNumber)
        return QStringList{lemma.id};
    // Takes the part after the last slash: b/7225 gives 7225, and a code without a slash is used
    // whole.
    const QString word = lemma.sourceCode->section(u'/', -1);
    // Matches a code that equals the word, or one that ends in a slash and the word. For 7225 the
    // last five characters of b/7225 are /7225, which matches, while 17225 does not, because the
    // slash marks where the word begins.
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database, QStringLiteral("SELECT lemma_id FROM lemma_source_codes WHERE source_code = ? "
                                    "OR substr(source_code, -?) = ? ORDER BY lemma_id;"));
    if (!statement)
        return statement.error();
    SQLiteStatement& select = statement.value();
    BibleResult<void> bound = select.bindText(word, 1);
    // One more than the word's length, to make room for the slash. The SQL puts the minus sign in
    // front, which makes substr count from the end.
    if (bound)
        bound = select.bindInt(word.size() + 1, 2);
    if (bound)
        bound = select.bindText(u'/' + word, 3);
    if (!bound)
        return bound.error();
    BibleResult<QList<QString>> ids = CorpusRows::collect<QString>(
        select, [](const SQLiteStatement& row) { return row.columnText(0); });
    if (!ids)
        return ids.error();
    QStringList found = ids.value();
    // Ensures that the studied lemma is in the list even if the query did not return it; wordStudy
    // relies on having at least one id.
    if (!found.contains(lemma.id))
        found.append(lemma.id);
    return found;
}

// Returns the dictionary entries of one lemma from active dataset versions. An entry needs both
// its dataset version and license rows to appear, and the query asks for no particular order.
BibleResult<QList<LexiconEntry>> BibleStore::lexiconEntries(const QString& lemmaID) const
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT x.lexicon_entry_id, x.lemma_id, x.headword, x.definition, ") +
            QLatin1String(provenanceColumns) +
            QStringLiteral(" FROM lexicon_entries x JOIN dataset_versions d ON "
                           "d.dataset_version_id = x.dataset_version_id JOIN licenses l ON "
                           "l.license_record_id = d.license_record_id WHERE x.lemma_id = ? AND "
                           "d.is_active = 1;"));
    if (!statement)
        return statement.error();
    if (BibleResult<void> bound = statement.value().bindText(lemmaID, 1); !bound)
        return bound.error();
    return CorpusRows::collect<LexiconEntry>(statement.value(), [](const SQLiteStatement& row) {
        return LexiconEntry{row.columnText(0), row.columnText(1), row.columnText(2),
                            row.columnText(3), CorpusRows::provenance(row, 4)};
    });
}

} // namespace BibleKit
