// The main corpus writer's Greek lexicon: every stored Greek lemma gets the record its Strong
// number and headword point to, found through two hash indexes of the records.
#include "BibleKit/Importing/STEPBibleTBESGImporter.h"
#include "BibleKit/Importing/USFMUtilities.h"
#include "BibleKit/Storage/BibleCorpusWriter.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include <QHash>

namespace BibleKit {

namespace {

// One stored lemma with its lexicalKey worked out once on reading. strongNumber may be absent, and
// then only the key can lead to a record.
struct LemmaTarget {
    QString id;
    std::optional<QString> strongNumber;
    QString normalizedForm;
    QString lexicalKey;
};

// Collects all rows before returning, so the select is already finished when the caller starts to
// insert.
BibleResult<QList<LemmaTarget>> greekLemmas(const SQLiteDatabase& database)
{
    BibleResult<SQLiteStatement> query = SQLiteStatement::prepare(
        database,
        QStringLiteral(
            "SELECT lemma_id, strong_number, normalized_form FROM lemmas WHERE language_code = 'grc';"));
    if (!query)
        return query.error();
    QList<LemmaTarget> lemmas;
    while (true) {
        BibleResult<bool> row = query.value().step();
        if (!row)
            return row.error();
        if (!row.value())
            return lemmas;
        const QString form = query.value().columnText(2);
        lemmas.append({query.value().columnText(0), query.value().columnOptionalText(1), form,
                       STEPBibleTBESGImporter::lexicalKey(form)});
    }
}

// Trimmed of white space but not of line breaks.
QString trimmedOfSpaces(const QString& text)
{
    // QChar::isSpace also accepts line breaks, so they are excluded one by one. A text that starts
    // with a space and a line break loses only the space.
    const auto isSpace = [](QChar c) {
        return c.isSpace() && c != u'\n' && c != u'\r' && c != u'\v' && c != u'\f' &&
               c != QChar(0x85) && c != QChar(0x2028) && c != QChar(0x2029);
    };
    // last is one past the final kept character. For a text of spaces only, first runs up to last
    // and the result is empty.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isSpace(text.at(first)))
        ++first;
    while (last > first && isSpace(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// 0 for a plain "G0001 =" disambiguation, 1 for the first lettered one ("G0001G ="), 2 else.
int rank(const CanonicalGreekLexiconRecord& record)
{
    const QString disambiguated = trimmedOfSpaces(record.disambiguatedStrong);
    // The " =" must follow the number directly, which keeps "G0001" from matching "G0001G =". A
    // text such as "G0001H =" fails both tests and ranks 2.
    if (disambiguated.startsWith(record.extendedStrongNumber + QStringLiteral(" =")))
        return 0;
    if (disambiguated.startsWith(record.extendedStrongNumber + QStringLiteral("G =")))
        return 1;
    return 2;
}

// The lowest rank, then the smallest record id, then the earliest.
const CanonicalGreekLexiconRecord*
preferredLexiconRecord(const QList<const CanonicalGreekLexiconRecord*>& candidates)
{
    // Stays null when there are no candidates, which the caller counts as an unmatched lemma.
    const CanonicalGreekLexiconRecord* preferred = nullptr;
    for (const CanonicalGreekLexiconRecord* candidate : candidates) {
        // Both comparisons are strict, so a full tie keeps the earlier candidate. With ranks 1, 0,
        // 0 and ids "a", "c", "b", the choice moves from "a" to "c" to "b".
        if (!preferred || rank(*candidate) < rank(*preferred) ||
            (rank(*candidate) == rank(*preferred) &&
             candidate->sourceRecordID < preferred->sourceRecordID))
            preferred = candidate;
    }
    return preferred;
}

// Finds the records that may describe a lemma. It stores pointers into the list given to the
// constructor, so that list must outlive the index and must not be changed meanwhile.
class LexiconIndex {
public:
    explicit LexiconIndex(const QList<CanonicalGreekLexiconRecord>& records)
    {
        for (const CanonicalGreekLexiconRecord& record : records) {
            const QSet<QString> keys = STEPBibleTBESGImporter::lexicalKeys(record.headword);
            m_keys.insert(&record, keys);
            // A record whose number gives no Strong key is left out of this index and can be found
            // only through its headword.
            if (const std::optional<QString> strong =
                    STEPBibleTBESGImporter::ugntStrongNumber(record.extendedStrongNumber))
                m_byStrong[*strong].append(&record);
            // A headword with several keys is filed under each of them.
            for (const QString& key : keys)
                m_byKey[key].append(&record);
        }
    }

    // Tries the strongest evidence first: Strong number and key together, then a Strong number
    // with a single record, then the key alone. More than one record may come back, and
    // preferredLexiconRecord then picks one.
    QList<const CanonicalGreekLexiconRecord*> candidates(const LemmaTarget& lemma) const
    {
        const QList<const CanonicalGreekLexiconRecord*> byStrong =
            lemma.strongNumber ? m_byStrong.value(*lemma.strongNumber)
                               : QList<const CanonicalGreekLexiconRecord*>();
        QList<const CanonicalGreekLexiconRecord*> sameKey;
        for (const CanonicalGreekLexiconRecord* record : byStrong) {
            if (m_keys.value(record).contains(lemma.lexicalKey))
                sameKey.append(record);
        }
        if (!sameKey.isEmpty())
            return sameKey;
        // A single record under the Strong number is accepted even though its headword gives a
        // different key.
        if (byStrong.size() == 1)
            return byStrong;
        const QList<const CanonicalGreekLexiconRecord*> byKey = m_byKey.value(lemma.lexicalKey);
        // Several records share the Strong number, or none has it, and the key finds nothing. The
        // former are returned for ranking; the latter is an empty list.
        if (byKey.isEmpty())
            return byStrong;
        QList<const CanonicalGreekLexiconRecord*> sameForm;
        for (const CanonicalGreekLexiconRecord* record : byKey) {
            if (record->headword.trimmed() == lemma.normalizedForm)
                sameForm.append(record);
        }
        // A lone record under the key is accepted despite a different spelling. If two share the
        // key and neither headword equals the lemma's form, the list stays empty and the lemma
        // goes unmatched.
        if (sameForm.isEmpty() && byKey.size() == 1)
            return byKey;
        return sameForm;
    }

private:
    QHash<const CanonicalGreekLexiconRecord*, QSet<QString>> m_keys;
    QHash<QString, QList<const CanonicalGreekLexiconRecord*>> m_byStrong;
    QHash<QString, QList<const CanonicalGreekLexiconRecord*>> m_byKey;
};

// The blank line appears only between two present parts; a record with neither gives an empty
// text.
QString definitionText(const CanonicalGreekLexiconRecord& record)
{
    QStringList parts;
    if (!record.gloss.isEmpty())
        parts << QStringLiteral("Sentido breve (fonte): ") + record.gloss;
    if (!record.definition.isEmpty())
        parts << record.definition;
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace

BibleResult<BibleLexiconImportResult>
BibleCorpusWriter::insertGreekLexicon(const QList<CanonicalGreekLexiconRecord>& records)
{
    BibleResult<QList<LemmaTarget>> lemmas = greekLemmas(*m_database);
    if (!lemmas)
        return lemmas.error();
    const LexiconIndex index(records);
    BibleResult<SQLiteStatement> insert = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("INSERT OR REPLACE INTO lexicon_entries\n(lexicon_entry_id, lemma_id, "
                       "dataset_version_id, headword, definition)\nVALUES (?, ?, ?, ?, ?);"));
    if (!insert)
        return insert.error();
    BibleLexiconImportResult result;
    // This counts the records passed in, while the other two totals count lemmas: inserted plus
    // unmatched equals the number of Greek lemmas.
    result.parsedRecords = records.size();
    for (const LemmaTarget& lemma : lemmas.value()) {
        const CanonicalGreekLexiconRecord* record = preferredLexiconRecord(index.candidates(lemma));
        if (!record) {
            ++result.unmatchedLemmas;
            continue;
        }
        insert.value().reset();
        // One record can serve several lemmas, so the entry id joins the record id with the
        // lemma's. The record id alone would repeat.
        if (BibleResult<void> bound = insert.value().bindTexts(
                {record->sourceRecordID + u'.' + USFMUtilities::stableComponent(lemma.id), lemma.id,
                 record->datasetVersionID, record->headword, definitionText(*record)});
            !bound)
            return bound.error();
        if (BibleResult<bool> stepped = insert.value().step(); !stepped)
            return stepped.error();
        ++result.insertedEntries;
    }
    // Added after the loop, so an import that fails midway leaves the report unchanged.
    m_report.lexiconEntries += result.insertedEntries;
    return result;
}

} // namespace BibleKit
