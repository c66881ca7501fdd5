/*
 * Imports a tab-separated Hebrew lexicon as academic entries, and can also read from it just a map
 * of Strong numbers to Hebrew headwords. Both paths go through forEachRow, which finds the header
 * row and then passes each later line to a callback together with the column positions. Columns
 * are looked up by name, so their order in the file does not matter. Rows whose number does not
 * start with H are skipped, not treated as errors.
 */
#include "BibleKit/Importing/STEPBibleTBESHImporter.h"

#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"
#include "ImportFiles.h"

#include <functional>
#include <optional>

namespace BibleKit {

namespace Utilities = BibleAcademicImportUtilities;

namespace {

using Header = QHash<QString, qsizetype>;

// The header's own column names are compared as written, so a padded "Meaning" is no header.
bool isHeader(const QStringList& fields)
{
    // Requiring a second column name keeps a line of prose that merely begins with "eStrong#" from
    // being taken for the header.
    return !fields.isEmpty() && fields.first().trimmed() == QLatin1String("eStrong#") &&
           fields.contains(QStringLiteral("Meaning"));
}

// One labelled sentence for each column that has a value, in this fixed order. With only Gloss
// "father" and Morph "N" filled, the result is "Glosa breve: father. Classe morfológica breve:
// N."; with all four empty it is empty, and importFile skips the row.
QString summary(const QStringList& fields, const Header& header)
{
    const std::pair<const char*, const char*> sentences[] = {
        {"Gloss", "Glosa breve: "},
        {"Hebrew", "Forma hebraica: "},
        {"Transliteration", "Transliteração: "},
        {"Morph", "Classe morfológica breve: "},
    };
    QStringList parts;
    for (const auto& [column, lead] : sentences) {
        const QString value = Utilities::value(QString::fromLatin1(column), fields, header);
        if (!value.isEmpty())
            parts << QString::fromUtf8(lead) + value + u'.';
    }
    return parts.join(u' ');
}

// Hands `row` the fields of every line after the header row, with the header's columns; fails
// when there is no header, or with the first failure of `row`.
BibleResult<void>
forEachRow(const QStringList& lines,
           const std::function<BibleResult<void>(const QStringList&, const Header&)>& row)
{
    // Empty while the header is still being sought; lines before it are dropped. Only the first
    // match is the header: a repeated one reaches the callback as data.
    std::optional<Header> header;
    for (const QString& line : lines) {
        const QStringList fields = Utilities::fields(line, u'\t');
        if (!header) {
            if (isHeader(fields))
                header = Utilities::headerMap(fields);
            continue;
        }
        if (BibleResult<void> done = row(fields, *header); !done)
            return done;
    }
    // Only a missing header is an error here; a header with no rows after it succeeds.
    if (!header)
        return BibleStoreError{QStringLiteral("TBESH import"),
                               QStringLiteral("Cabeçalho auditado ausente.")};
    return {};
}

} // namespace

BibleResult<void> STEPBibleTBESHImporter::importFile(const QString& path,
                                                     const QString& datasetVersionID,
                                                     BibleAcademicCorpusWriter& writer) const
{
    BibleResult<ImportFiles::AcademicTable> table =
        ImportFiles::openAcademicTable(path, datasetVersionID, writer);
    if (!table)
        return table.error();
    // The callback captures locals by reference, which holds because forEachRow runs it before
    // returning. Returning success skips a row and goes on, while an error from the writer stops
    // the loop; rows inserted before it are not undone here.
    return forEachRow(table.value().lines, [&](const QStringList& fields, const Header& header) {
        const auto value = [&](const char* column) {
            return Utilities::value(QString::fromLatin1(column), fields, header);
        };
        const QString strong = value("eStrong#").toUpper();
        if (!strong.startsWith(u'H'))
            return BibleResult<void>();
        const QString content = summary(fields, header);
        if (content.isEmpty())
            return BibleResult<void>();
        const QString hebrew = value("Hebrew");
        // The identifier takes in the other two Strong columns, the Hebrew and the gloss, so rows
        // that share an eStrong number but differ there are told apart. The language is Aramaic
        // (arc) when Morph starts with "A:" and Hebrew (hbo) otherwise, also when Morph is empty.
        const BibleAcademicEntry entry{
            Utilities::stableID(QStringLiteral("stepbible.tbesh"),
                                {datasetVersionID, strong, value("dStrong"), value("uStrong"),
                                 hebrew, value("Gloss")}),
            QStringLiteral("stepbible-tbesh"),
            hebrew.isEmpty() ? QStringLiteral("Léxico hebraico STEPBible")
                             : QStringLiteral("Léxico STEPBible: ") + hebrew,
            content,
            value("Morph").startsWith(QLatin1String("A:")) ? QStringLiteral("arc")
                                                           : QStringLiteral("hbo"),
            hebrew.isEmpty() ? std::nullopt : std::optional<QString>(hebrew),
            strong,
            {},
            table.value().provenance};
        return writer.insert(entry, datasetVersionID);
    });
}

// Needs no writer or dataset version. A file with a header but no usable row gives an empty map,
// not an error.
BibleResult<QHash<QString, QString>> STEPBibleTBESHImporter::hebrewHeadwords(const QString& path)
{
    BibleResult<QString> text = ImportFiles::readStrictText(path);
    if (!text)
        return text.error();
    QHash<QString, QString> headwords;
    BibleResult<void> read = forEachRow(
        Utilities::lines(text.value()), [&](const QStringList& fields, const Header& header) {
            const QString strong =
                Utilities::value(QStringLiteral("eStrong#"), fields, header).toUpper();
            const QString hebrew = Utilities::value(QStringLiteral("Hebrew"), fields, header);
            // The first row with a Hebrew form wins: QHash::insert would replace it with a later
            // one. A row with an empty form does not claim the number.
            if (strong.startsWith(u'H') && !hebrew.isEmpty() && !headwords.contains(strong))
                headwords.insert(strong, hebrew);
            return BibleResult<void>();
        });
    if (!read)
        return read.error();
    return headwords;
}

} // namespace BibleKit
