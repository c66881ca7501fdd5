/*
 * Reads academic entries from an installed pack by Bible reference, by lemma or Strong's number,
 * and by dataset for glosses. Reference and lexical searches first collect matching ids in
 * entriesByID and then load each one through entry, which also attaches its reference spans.
 * glossEntries instead reads whole rows in one query and leaves the spans empty. The static
 * helpers turn the Strong's numbers and source codes of a Lemma into the keys the lexicon rows
 * use. Every entry query keeps to datasets marked active.
 */
#include "BibleKit/Storage/BibleAcademicStore.h"

#include "BibleKit/Domain/OSHBLemmaCode.h"
#include "BibleKit/Domain/StrongNumbers.h"

#include "BibleKit/Storage/BibleAcademicSQLiteSchema.h"
#include "CorpusRows.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace BibleKit {
namespace {

// entryRow reads these columns by position, with provenance starting at column 7, so the order
// here and there must change together. glossQuery also searches this text for "FROM
// academic_entries e ", and rewording that part would leave its replacement without effect.
const QString entryColumns = QStringLiteral(
    "SELECT e.academic_entry_id, e.kind, e.title, e.content, e.language_code, e.lemma, "
    "e.strong_number, d.source_id, d.dataset_id, d.source_version, d.source_url, l.license_id, "
    "l.license_url, d.retrieved_at, d.checksum_sha256, d.attribution, d.modifications FROM "
    "academic_entries e JOIN dataset_versions d ON d.dataset_version_id = e.dataset_version_id "
    "JOIN licenses l ON l.license_record_id = d.license_record_id ");

// Reference spans are left empty because they live in another table; entry fills them in
// afterwards. A null language becomes "und", the standard code for an undetermined language.
BibleAcademicEntry entryRow(const SQLiteStatement& row)
{
    return {row.columnText(0),
            row.columnText(1),
            row.columnText(2),
            row.columnText(3),
            row.columnOptionalText(4).value_or(QStringLiteral("und")),
            row.columnOptionalText(5),
            row.columnOptionalText(6),
            {},
            CorpusRows::provenance(row, 7)};
}

// Gives one question mark per value, so 3 becomes "?,?,?". The values themselves are bound later
// and never become part of the SQL text.
QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(u',');
}

} // namespace

BibleAcademicStore::BibleAcademicStore(std::unique_ptr<SQLiteDatabase> database)
    : m_database(std::move(database))
{
}

BibleResult<std::unique_ptr<BibleAcademicStore>>
BibleAcademicStore::open(const QString& databasePath, bool verifyIntegrity)
{
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = CorpusRows::openReadOnly(
        databasePath, verifyIntegrity, BibleAcademicSQLiteSchema::currentVersion);
    if (!database)
        return database.error();
    return std::unique_ptr<BibleAcademicStore>(new BibleAcademicStore(std::move(database).value()));
}

// Runs a query whose first column is an entry id and loads the entries in the order the query gave
// them. bind must fill every parameter of sql. The first error, from either stage, discards the
// entries gathered so far.
BibleResult<QList<BibleAcademicEntry>>
BibleAcademicStore::entriesByID(const QString& sql, const std::function<Binding>& bind) const
{
    // The ids are collected inside a lambda so that the select statement is destroyed before entry
    // starts preparing its own statements.
    BibleResult<QStringList> ids = [&]() -> BibleResult<QStringList> {
        BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(*m_database, sql);
        if (!statement)
            return statement.error();
        SQLiteStatement& select = statement.value();
        if (BibleResult<void> bound = bind(select); !bound)
            return bound.error();
        QStringList found;
        BibleResult<void> read = CorpusRows::forEachRow(select, [&](const SQLiteStatement& row) {
            if (!row.columnIsNull(0))
                found.append(row.columnText(0));
            return BibleResult<void>();
        });
        if (!read)
            return read.error();
        return found;
    }();
    if (!ids)
        return ids.error();
    QList<BibleAcademicEntry> entries;
    for (const QString& id : ids.value()) {
        BibleResult<std::optional<BibleAcademicEntry>> found = entry(id);
        if (!found)
            return found.error();
        // An id that entry cannot find is skipped without an error, so the result can be shorter
        // than the id list.
        if (found.value())
            entries.append(*std::move(found).value());
    }
    return entries;
}

// Finds spans that contain the verse by comparing chapter first and verse only within the same
// chapter. For 3:16, a span from 3:14 to 4:2 matches: the start has chapter 3 and 14 <= 16, and
// the end has 4 > 3, so its verse 2 is not compared. DISTINCT keeps an entry with several matching
// spans from appearing twice.
BibleResult<QList<BibleAcademicEntry>> BibleAcademicStore::entries(const BibleReference& reference,
                                                                   qint64 limit) const
{
    return entriesByID(
        QStringLiteral(
            "SELECT DISTINCT e.academic_entry_id FROM academic_entries e JOIN "
            "academic_entry_references r ON r.academic_entry_id = e.academic_entry_id JOIN "
            "dataset_versions d ON d.dataset_version_id = e.dataset_version_id "
            "WHERE r.start_book_id = ? AND r.end_book_id = ? "
            "AND (r.start_chapter < ? OR (r.start_chapter = ? AND r.start_verse <= ?)) "
            "AND (r.end_chapter > ? OR (r.end_chapter = ? AND r.end_verse >= ?)) "
            "AND d.is_active = 1 ORDER BY CASE e.kind WHEN 'aquifer-study-note' THEN 0 WHEN "
            "'unfoldingword-translation-note' THEN 1 WHEN 'macula-syntax' THEN 2 WHEN "
            "'ubs-lexicon' THEN 3 WHEN 'stepbible-tbesh' THEN 4 ELSE 5 END, "
            "e.academic_entry_id LIMIT ?;"),
        [&](SQLiteStatement& select) {
            // The book id fills parameters 1 and 2, and the seven numbers fill 3 to 9 in the order
            // the question marks appear. The limit is clamped to 1 through 50, so 0 becomes 1 and
            // 200 becomes 50.
            BibleResult<void> bound = select.bindTexts({reference.bookID, reference.bookID});
            const qint64 numbers[] = {reference.chapter,
                                      reference.chapter,
                                      reference.verse,
                                      reference.chapter,
                                      reference.chapter,
                                      reference.verse,
                                      std::clamp<qint64>(limit, 1, 50)};
            for (int i = 0; bound && i < 7; ++i)
                bound = select.bindInt(numbers[i], i + 3);
            return bound;
        });
}

// Greek numbers occur with four digits or with a fifth digit of 0, so both spellings are searched:
// "G0025" also yields "G00250", and the reverse. "G00251" has no second form, and Hebrew numbers
// stay as they are. A missing or blank number gives an empty list.
QStringList BibleAcademicStore::strongCandidates(const std::optional<QString>& strongNumber)
{
    if (!strongNumber)
        return {};
    const QString s = strongNumber->toUpper().trimmed();
    if (s.isEmpty())
        return {};
    QStringList candidates{s};
    if (s.startsWith(u'G') && s.size() == 6 && s.endsWith(u'0'))
        candidates.append(s.chopped(1));
    else if (s.startsWith(u'G') && s.size() == 5)
        candidates.append(s + u'0');
    candidates.removeDuplicates();
    std::sort(candidates.begin(), candidates.end());
    return candidates;
}

// Builds the lexicon key for a Hebrew or Aramaic word from its source code. The code must parse,
// must not be part of a name and must agree with the given number. A homonym letter is appended in
// upper case: "H1254" with homonym "a" becomes "H1254A". The caller must pass strong already
// trimmed and in upper case, as the comparison is exact.
std::optional<QString> BibleAcademicStore::tbeshStrongForOSHB(const Lemma& lemma,
                                                              const QString& strong)
{
    if (lemma.languageCode != QLatin1String("hbo") && lemma.languageCode != QLatin1String("arc"))
        return std::nullopt;
    if (!lemma.sourceCode)
        return std::nullopt;
    const std::optional<OSHBLemmaCode> code = OSHBLemmaCode::parse(*lemma.sourceCode);
    if (!code || !code->strongNumber || code->isNamePart || code->strongKey() != strong)
        return std::nullopt;
    return code->homonym ? strong + code->homonym->toUpper() : strong;
}

// The counterpart of tbeshStrongForOSHB for codes that are part of a name, which that function
// turns away. It tests the lemma's dataset rather than its language; the homonym letter is added
// in the same way.
std::optional<QString> BibleAcademicStore::tbeshNameEntry(const Lemma& lemma, const QString& strong)
{
    if (lemma.provenance.datasetID != QLatin1String("oshb.lemma-morphology") || !lemma.sourceCode)
        return std::nullopt;
    const std::optional<OSHBLemmaCode> code = OSHBLemmaCode::parse(*lemma.sourceCode);
    if (!code || !code->isNamePart || code->strongKey() != strong)
        return std::nullopt;
    return code->homonym ? strong + code->homonym->toUpper() : strong;
}

// Serves words made only of prefixes, with no number of their own. When there are several
// prefixes, the last one picks the entry.
std::optional<QString> BibleAcademicStore::tbeshPrefixEntry(const Lemma& lemma)
{
    if (lemma.provenance.datasetID != QLatin1String("oshb.lemma-morphology") || !lemma.sourceCode)
        return std::nullopt;
    const std::optional<OSHBLemmaCode> code = OSHBLemmaCode::parse(*lemma.sourceCode);
    if (!code || code->strongNumber || code->prefixes.isEmpty())
        return std::nullopt;
    return OSHBLemmaCode::prefixEntry(code->prefixes.last());
}

// Matches on number or lemma, whichever are given, joined with OR, so an entry that fits only one
// of them is still returned. If both are blank the result is empty and no query is run.
BibleResult<QList<BibleAcademicEntry>>
BibleAcademicStore::lexicalEntries(const std::optional<QString>& lemma,
                                   const std::optional<QString>& strongNumber, qint64 limit) const
{
    const QStringList candidates = strongCandidates(strongNumber);
    const QString lemmaText = lemma.value_or(QString()).trimmed();
    QStringList conditions;
    if (!candidates.isEmpty())
        conditions.append(QStringLiteral("e.strong_number IN (") + placeholders(candidates.size()) +
                          u')');
    if (!lemmaText.isEmpty())
        conditions.append(QStringLiteral("e.lemma = ? COLLATE NOCASE"));
    if (conditions.isEmpty())
        return QList<BibleAcademicEntry>();
    // The binding order must follow the condition order above: the number candidates first, then
    // the lemma. The limit comes last, so with two candidates and a lemma it is parameter 4.
    QStringList texts = candidates;
    if (!lemmaText.isEmpty())
        texts.append(lemmaText);
    return entriesByID(
        QStringLiteral("SELECT e.academic_entry_id FROM academic_entries e JOIN dataset_versions "
                       "d ON d.dataset_version_id = e.dataset_version_id WHERE (") +
            conditions.join(QStringLiteral(" OR ")) +
            QStringLiteral(") AND d.is_active = 1 ORDER BY CASE e.kind WHEN 'ubs-lexicon' THEN 0 "
                           "WHEN 'stepbible-tbesh' THEN 1 ELSE 2 END, e.rowid LIMIT ?;"),
        [&](SQLiteStatement& select) {
            BibleResult<void> bound = select.bindTexts(texts);
            if (bound)
                bound = select.bindInt(std::clamp<qint64>(limit, 1, 50), int(texts.size()) + 1);
            return bound;
        });
}

// Chooses one key for the word instead of searching by number and lemma together. A word made only
// of prefixes uses its prefix entry, a word without a usable Strong's number uses its normalized
// form, and any other word uses its number.
BibleResult<QList<BibleAcademicEntry>> BibleAcademicStore::ownLexicalEntries(const Lemma& lemma,
                                                                             qint64 limit) const
{
    const QString strong = lemma.strongNumber.value_or(QString()).trimmed().toUpper();
    // Tried before the empty-number test, because a prefix-only word may have no Strong's number
    // and would otherwise be searched by its text.
    if (const std::optional<QString> prefix = tbeshPrefixEntry(lemma))
        return lexicalEntries(std::nullopt, *prefix, limit);
    if (strong.isEmpty() || StrongNumbers::isBeyondStrongs(strong))
        return lexicalEntries(lemma.normalizedForm, std::nullopt, limit);
    // Ordinary words are tried first, then name parts. If neither gives a homonym-aware key, the
    // plain number is used.
    std::optional<QString> tbesh = tbeshStrongForOSHB(lemma, strong);
    if (!tbesh)
        tbesh = tbeshNameEntry(lemma, strong);
    return lexicalEntries(std::nullopt, tbesh.value_or(strong), limit);
}

// Looks up glosses in one dataset, by number when there is one and otherwise by the exact lemma
// text. A number that is malformed or does not fit the language gives an empty list and does not
// fall back to the text.
BibleResult<QList<BibleAcademicEntry>>
BibleAcademicStore::glossEntries(const Lemma& lemma, const QString& datasetID) const
{
    const QString strong = lemma.strongNumber.value_or(QString()).trimmed().toUpper();
    QStringList candidates;
    if (!strong.isEmpty()) {
        // Accepts H or G followed by four or five digits, so "G0025" and "G00250" pass while
        // "H1254A" does not. Homonym letters are added only afterwards, from the source code.
        static const QRegularExpression form(QStringLiteral("^[HG][0-9]{4}(?:[0-9])?$"));
        if (!form.match(strong).hasMatch())
            return QList<BibleAcademicEntry>();
        // Only "grc" expects G; every other language code expects H. This keeps a Greek number on
        // a Hebrew word from fetching an unrelated gloss.
        const QChar expected = lemma.languageCode == QLatin1String("grc") ? u'G' : u'H';
        if (strong.front() != expected)
            return QList<BibleAcademicEntry>();
        // For this pairing of lemma source and lexicon, the key must come from the lemma's source
        // code. Unlike ownLexicalEntries, there is no fallback to the bare number: if no key can
        // be built, the result is empty, because the number alone could belong to a different
        // homonym.
        if (datasetID == QLatin1String("stepbible.tbesh-open-fields") &&
            lemma.provenance.sourceID == QLatin1String("openscriptures.oshb") &&
            lemma.provenance.datasetID == QLatin1String("oshb.lemma-morphology")) {
            std::optional<QString> tbesh = tbeshStrongForOSHB(lemma, strong);
            if (!tbesh)
                tbesh = tbeshNameEntry(lemma, strong);
            if (!tbesh)
                return QList<BibleAcademicEntry>();
            candidates = {*tbesh};
        } else {
            candidates = strongCandidates(strong);
        }
    } else if (const std::optional<QString> prefix = tbeshPrefixEntry(lemma);
               prefix && datasetID == QLatin1String("stepbible.tbesh-open-fields")) {
        candidates = {*prefix};
    }
    // A Greek number beyond Strong's names no entry of its own: the word's own text may.
    if (StrongNumbers::isBeyondStrongs(strong))
        candidates.clear();
    // Composed to Unicode form NFC because the query compares lemmas byte for byte; the same
    // accented word in decomposed form would not match.
    const QString lemmaText =
        lemma.normalizedForm.normalized(QString::NormalizationForm_C).trimmed();
    if (candidates.isEmpty() && lemmaText.isEmpty())
        return QList<BibleAcademicEntry>();
    BibleResult<SQLiteStatement> statement =
        SQLiteStatement::prepare(*m_database, glossQuery(candidates.size()));
    if (!statement)
        return statement.error();
    // The dataset id is always the first parameter. The rest must agree with glossQuery, which
    // expects one lemma text when given a count of 0 and otherwise exactly as many numbers as
    // there are candidates.
    QStringList texts{datasetID};
    texts += candidates.isEmpty() ? QStringList{lemmaText} : candidates;
    if (BibleResult<void> bound = statement.value().bindTexts(texts); !bound)
        return bound.error();
    return CorpusRows::collect<BibleAcademicEntry>(statement.value(), entryRow);
}

QString BibleAcademicStore::glossQuery(qsizetype candidateCount)
{
    // COLLATE BINARY makes this match case-sensitive, unlike the NOCASE lemma search in
    // lexicalEntries.
    if (candidateCount == 0)
        return entryColumns + QStringLiteral("WHERE d.dataset_id = ? AND d.is_active = 1 AND "
                                             "e.lemma = ? COLLATE BINARY ORDER BY e.rowid;");
    // Through the Strong-number index: left to itself, SQLite walks the dataset's every entry
    // for two numbers.
    return QString(entryColumns)
               .replace(QStringLiteral("FROM academic_entries e "),
                        QStringLiteral("FROM academic_entries e INDEXED BY idx_academic_strong ")) +
           QStringLiteral("WHERE d.dataset_id = ? AND d.is_active = 1 AND e.strong_number IN (") +
           placeholders(candidateCount) + QStringLiteral(") ORDER BY e.rowid;");
}

// Three outcomes are kept apart: a database error, a successful empty optional when the id is
// unknown or its dataset is inactive, and the full entry with its spans.
BibleResult<std::optional<BibleAcademicEntry>> BibleAcademicStore::entry(const QString& id) const
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        entryColumns + QStringLiteral("WHERE e.academic_entry_id = ? AND d.is_active = 1;"));
    if (!statement)
        return statement.error();
    SQLiteStatement& select = statement.value();
    if (BibleResult<void> bound = select.bindText(id, 1); !bound)
        return bound.error();
    BibleResult<bool> row = select.step();
    if (!row)
        return row.error();
    if (!row.value())
        return std::optional<BibleAcademicEntry>();
    BibleAcademicEntry found = entryRow(select);
    if (select.columnIsNull(0))
        found.id = id;
    if (select.columnIsNull(1))
        found.kind = QStringLiteral("academic-note");
    // Read through a separate query, since joining the spans in would repeat the entry row once
    // per span. If this read fails, the whole call fails and no entry without its spans is
    // returned.
    BibleResult<QList<BibleReferenceSpan>> spans = references(id);
    if (!spans)
        return spans.error();
    found.references = std::move(spans).value();
    return std::optional<BibleAcademicEntry>(std::move(found));
}

// Sorting by association_index restores the order in which the writer received the spans. An entry
// without links gives an empty list, not an error.
BibleResult<QList<BibleReferenceSpan>> BibleAcademicStore::references(const QString& entryID) const
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral(
            "SELECT start_book_id, start_chapter, start_verse, end_book_id, end_chapter, "
            "end_verse FROM academic_entry_references "
            "WHERE academic_entry_id = ? "
            "ORDER BY association_index;"));
    if (!statement)
        return statement.error();
    if (BibleResult<void> bound = statement.value().bindText(entryID, 1); !bound)
        return bound.error();
    return CorpusRows::collect<BibleReferenceSpan>(
        statement.value(), [](const SQLiteStatement& row) {
            return BibleReferenceSpan(
                BibleReference(row.columnText(0), row.columnInt(1), row.columnInt(2)),
                BibleReference(row.columnText(3), row.columnInt(4), row.columnInt(5)));
        });
}

BibleResult<QList<BibleSourceInfo>> BibleAcademicStore::sources() const
{
    return CorpusRows::sources(*m_database);
}

} // namespace BibleKit
