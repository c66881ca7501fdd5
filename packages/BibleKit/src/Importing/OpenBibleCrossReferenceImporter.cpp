/*
 * Imports a tab-separated snapshot of cross references. The first line must be the exact header
 * for the expected version; then each row is parsed, checked against the canon, given a stable ID
 * and written, and the report counts what went in. The first bad row ends the import. Completeness
 * is judged after the last row, so a failure can come when relationships have already been
 * written, and undoing them is left to the caller.
 */
#include "BibleKit/Importing/OpenBibleCrossReferenceImporter.h"

#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "ImportFiles.h"

namespace BibleKit::OpenBibleCrossReferenceImporter {
namespace {

// An empty end means a single verse; parseRange() never stores an end equal to the start.
struct Target {
    BibleReference start;
    std::optional<BibleReference> end;
};

// "A" or "A-B"; an end equal to its start is a single verse, and a second "-" stays in the
// end, which then fails to parse or to validate.
std::optional<Target> parseRange(const QString& field)
{
    const qsizetype dash = field.indexOf(u'-');
    QStringList pieces =
        dash < 0 ? QStringList{field} : QStringList{field.left(dash), field.mid(dash + 1)};
    // Empty pieces are dropped, so "A-" reads as the single verse "A", and a field that is empty
    // or just "-" gives none.
    pieces.removeAll(QString());
    if (pieces.isEmpty())
        return std::nullopt;
    const std::optional<BibleReference> start = BibleReference::parse(pieces.first());
    if (!start)
        return std::nullopt;
    if (pieces.size() == 1)
        return Target{*start, std::nullopt};
    const std::optional<BibleReference> end = BibleReference::parse(pieces.at(1));
    if (!end)
        return std::nullopt;
    if (*end == *start)
        return Target{*start, std::nullopt};
    return Target{*start, end};
}

// In a book of the canon, a chapter the book has, a verse from 1 (no upper bound).
BibleResult<void> validate(const BibleReference& reference)
{
    const std::optional<BibleBook> book = BibleCanon::book(reference.bookID);
    // The book is tested first because the chapter count can be read only when the canon has the
    // book.
    if (book && reference.chapter >= 1 && reference.chapter <= book->chapterCount &&
        reference.verse >= 1)
        return {};
    return BibleStoreError{QStringLiteral("OpenBible reference"),
                           QStringLiteral("Referência fora do cânon suportado: ") +
                               reference.compactLabel() + u'.'};
}

QString relationshipID(const BibleReference& source, const Target& target)
{
    // A single verse counts as its own end, so the hashed text always has three parts: source A
    // with target B gives "A|B|B" in stable IDs.
    const BibleReference& end = target.end ? *target.end : target.start;
    const QString joined =
        source.stableID() + u'|' + target.start.stableID() + u'|' + end.stableID();
    // Neither the votes nor the dataset version enter the digest, so a relationship keeps its ID
    // when its votes change. The first 24 characters of the digest are used.
    return QStringLiteral("openbible.cross-reference.") +
           SHA256Checksum::digest(joined.toUtf8()).left(24);
}

BibleStoreError rowError(qsizetype record)
{
    return {QStringLiteral("OpenBible row"),
            QStringLiteral("Linha inválida no registro ") + QString::number(record) + u'.'};
}

} // namespace

BibleResult<BibleCrossReferenceImportReport> importFile(const QString& path,
                                                        const QString& datasetVersionID,
                                                        const QString& expectedSourceVersion,
                                                        BibleCrossReferenceCorpusWriter& writer)
{
    BibleResult<QString> text = ImportFiles::readText(path);
    if (!text)
        return text.error();
    const QStringList lines = BibleAcademicImportUtilities::lines(text.value());
    const QString header = QStringLiteral("From Verse\tTo Verse\tVotes\t#") +
                           QLatin1String(publisherHost) + QStringLiteral(" CC-BY ") +
                           expectedSourceVersion;
    // The comparison is exact, so another version, license or column order in the header refuses
    // the snapshot before anything is written.
    if (lines.isEmpty() || lines.first() != header)
        return BibleStoreError{
            QStringLiteral("OpenBible header"),
            QStringLiteral("O snapshot não declara a versão e licença esperadas.")};
    BibleCrossReferenceImportReport report;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        // Counts from 1 with the header as record 1, so an error in the first data row names
        // record 2.
        const qsizetype record = index + 1;
        const QStringList fields = lines.at(index).split(u'\t');
        // Exactly three fields are required; a trailing tab makes a fourth, empty one and the row
        // fails.
        if (fields.size() != 3)
            return rowError(record);
        const std::optional<BibleReference> source = BibleReference::parse(fields.at(0));
        const std::optional<Target> target = parseRange(fields.at(1));
        const std::optional<qint64> votes = ImportFiles::decimal(fields.at(2));
        if (!source || !target || !votes)
            return rowError(record);
        // Pointers avoid copying the references. The end is optional and is therefore checked
        // separately below.
        for (const BibleReference* reference : {&*source, &target->start}) {
            if (BibleResult<void> valid = validate(*reference); !valid)
                return valid.error();
        }
        if (target->end) {
            if (BibleResult<void> valid = validate(*target->end); !valid)
                return valid.error();
        }
        BibleResult<SourceProvenance> provenance = writer.provenance(datasetVersionID);
        if (!provenance)
            return provenance.error();
        const BibleCrossReference relationship(relationshipID(*source, *target), *source,
                                               target->start, target->end, *votes,
                                               provenance.value());
        if (BibleResult<void> inserted = writer.insert(relationship, datasetVersionID); !inserted)
            return inserted.error();
        // Counted only after the insert succeeded. Range and negative-vote relationships are
        // subsets of this number, and one row can count in both.
        ++report.parsedRelationships;
        if (relationship.targetEnd)
            ++report.rangeRelationships;
        if (*votes < 0)
            ++report.negativeVoteRelationships;
    }
    // The bound is strict: a snapshot with exactly completeSnapshotMinimum relationships is still
    // refused as incomplete.
    if (report.parsedRelationships <= completeSnapshotMinimum)
        return BibleStoreError{QStringLiteral("OpenBible completeness"),
                               QStringLiteral("Snapshot incompleto: somente ") +
                                   QString::number(report.parsedRelationships) +
                                   QStringLiteral(" relações.")};
    return report;
}

} // namespace BibleKit::OpenBibleCrossReferenceImporter
