/*
 * Parses OSIS verse IDs into references and words XML reader errors with their place in the file,
 * for the importer and the verse map loader.
 */
#include "OSISReading.h"

#include "BibleKit/Domain/BibleCanon.h"

#include "ImportFiles.h"

namespace BibleKit::OSISReading {

std::optional<BibleReference> parseReference(const QString& osisID)
{
    // Empty pieces vanish before counting, so "Gen..1.1" reads like "Gen.1.1".
    const QStringList pieces = osisID.split(u'.', Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return std::nullopt;
    const std::optional<qint64> chapter = ImportFiles::decimal(pieces.at(1));
    const std::optional<qint64> verse = ImportFiles::decimal(pieces.at(2));
    if (!chapter || !verse)
        return std::nullopt;
    // The book ID is put in upper case after the alias lookup. Chapter and verse are not checked
    // against the canon here.
    return BibleReference(BibleCanon::canonicalBookID(pieces.at(0)).toUpper(), *chapter, *verse);
}

BibleStoreError readerError(const QString& operation, const QString& fileName,
                            const QXmlStreamReader& reader)
{
    return {operation, QStringLiteral("%1, linha %2, coluna %3: %4")
                           .arg(fileName)
                           .arg(reader.lineNumber())
                           .arg(reader.columnNumber())
                           .arg(reader.errorString())};
}

} // namespace BibleKit::OSISReading
