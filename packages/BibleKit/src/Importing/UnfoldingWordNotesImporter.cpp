/*
 * Turns a folder of tab-separated translation notes into academic corpus entries.
 * importDirectory() keeps the "tn_" TSV files, takes the book from each file name and the columns
 * from each file's first line, then hands every later line to importRow(). That builds one entry
 * from a row and passes it to the writer. Files of no known book and rows without a readable
 * reference or note text are skipped quietly; a failed listing, read, provenance lookup or insert
 * ends the import with its error.
 */
#include "BibleKit/Importing/UnfoldingWordNotesImporter.h"

#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"
#include "ImportFiles.h"

#include <QFileInfo>

namespace BibleKit {

namespace Utilities = BibleAcademicImportUtilities;

namespace {

using Header = QHash<QString, qsizetype>;

// Applies to the plain note text alone; the quoted words, tags and support reference added in
// front of it are not counted.
constexpr qsizetype noteTextLimit = 3000;

// The book of "tn_GEN.tsv", when it is one of the canon's.
std::optional<QString> bookOfFile(const QString& path)
{
    // "tn_GEN.tsv" gives "tn_GEN" here and "GEN" after the removal. Only the last suffix goes, so
    // a second dot in the name would stay in the code.
    QString code = QFileInfo(path).completeBaseName();
    code.remove(QStringLiteral("tn_"));
    const QString bookID = BibleCanon::canonicalBookID(code);
    const std::optional<BibleBook> book = BibleCanon::book(bookID);
    // Comparing the ids as well as testing for a book ensures that only an id the canon itself
    // uses is stored.
    if (!book || book->id != bookID)
        return std::nullopt;
    return bookID;
}

// The notes write a line break inside a field as the two characters "\n"; the quoted words,
// topic and article name read as one line.
QString oneLine(const QString& field)
{
    return Utilities::collapsed(field);
}

BibleResult<void> importRow(const QStringList& fields, const Header& header, const QString& bookID,
                            const QString& datasetVersionID, const SourceProvenance& provenance,
                            BibleAcademicCorpusWriter& writer)
{
    const auto value = [&](const char* column) {
        return Utilities::value(QString::fromLatin1(column), fields, header);
    };
    const std::optional<BibleReferenceSpan> span =
        Utilities::parseChapterVerseSpan(bookID, value("Reference"));
    // An empty result means success, so a row whose reference gives no span is passed over without
    // stopping the file.
    if (!span)
        return {};
    const QString note = value("Note");
    // Markdown is stripped before the cut, so markup does not use up the limit. The emptiness test
    // comes after both, which also drops a note that was nothing but markup.
    const QString noteText =
        Utilities::bounded(Utilities::plainTextFromMarkdown(note), noteTextLimit);
    if (noteText.isEmpty())
        return {};
    const QString quote = oneLine(value("Quote"));
    QStringList parts;
    if (!quote.isEmpty())
        parts << QStringLiteral("Trecho observado: ") + quote + u'.';
    if (const QString tags = oneLine(value("Tags")); !tags.isEmpty())
        parts << QStringLiteral("Tema técnico: ") + tags + u'.';
    if (const QString support = oneLine(value("SupportReference")); !support.isEmpty())
        parts << QStringLiteral("Recurso de apoio declarado: ") + support + u'.';
    // The note goes last, after its context. With a quote "light" and no tags or support, the body
    // reads "Trecho observado: light. " and then the note.
    parts << noteText;
    const BibleAcademicEntry entry{
        Utilities::stableID(QStringLiteral("unfoldingword.tn"),
                            {datasetVersionID, bookID, value("Reference"), value("ID"), note}),
        QStringLiteral("unfoldingword-translation-note"),
        quote.isEmpty() ? QStringLiteral("Nota de tradução — ") + span->start.compactLabel()
                        : QStringLiteral("Nota sobre “") + quote + QStringLiteral("”"),
        parts.join(u' '),
        QStringLiteral("en"),
        std::nullopt,
        std::nullopt,
        {*span},
        provenance};
    return writer.insert(entry, datasetVersionID);
}

} // namespace

BibleResult<void>
UnfoldingWordNotesImporter::importDirectory(const QString& directory,
                                            const QString& datasetVersionID,
                                            BibleAcademicCorpusWriter& writer) const
{
    BibleResult<QStringList> listed = ImportFiles::filesIn(directory, {QStringLiteral("tsv")});
    if (!listed)
        return listed.error();
    QStringList files;
    for (const QString& path : listed.value()) {
        if (QFileInfo(path).fileName().startsWith(QLatin1String("tn_")))
            files << path;
    }
    if (files.isEmpty())
        return BibleStoreError{QStringLiteral("unfoldingWord import"),
                               QStringLiteral("Nenhum TSV de notas encontrado.")};
    // Looked up once for all files, and before any is read, so a failure here leaves nothing
    // written.
    BibleResult<SourceProvenance> provenance = writer.provenance(datasetVersionID);
    if (!provenance)
        return provenance.error();
    for (const QString& path : files) {
        const std::optional<QString> bookID = bookOfFile(path);
        if (!bookID)
            continue;
        BibleResult<QString> text = ImportFiles::readStrictText(path);
        if (!text)
            return text.error();
        const QStringList lines = Utilities::lines(text.value());
        if (lines.isEmpty())
            continue;
        const Header header = Utilities::headerMap(Utilities::fields(lines.first(), u'\t'));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (BibleResult<void> written =
                    importRow(Utilities::fields(lines.at(i), u'\t'), header, *bookID,
                              datasetVersionID, provenance.value(), writer);
                !written)
                return written;
        }
    }
    return {};
}

} // namespace BibleKit
