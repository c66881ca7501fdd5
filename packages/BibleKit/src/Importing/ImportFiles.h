// Small readers shared by the line-oriented importers: a decimal integer as the datasets write
// it, the first space-separated word of a payload, the data files of a folder, and the opening
// of an academic table.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/SourceProvenance.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <optional>

namespace BibleKit {
class BibleAcademicCorpusWriter;
}

namespace BibleKit::ImportFiles {

// An optional sign and ASCII digits, within 64 bits.
std::optional<qint64> decimal(const QString& word);
// Empty when the payload has no word.
QString firstWord(const QString& payload);
// Direct, non-hidden entries whose lower-cased extension is one of `extensions`, as full paths
// sorted by file name in plain character order; a missing folder is a file error.
BibleResult<QStringList> filesIn(const QString& directory, const QStringList& extensions);
// The whole file as UTF-8 text, without a leading byte-order mark.
BibleResult<QString> readText(const QString& path);
// The same, but bytes that are not UTF-8 refuse the file instead of becoming U+FFFD.
BibleResult<QString> readStrictText(const QString& path);
// The whole file's bytes parsed as JSON, a leading byte-order mark skipped.
BibleResult<QJsonDocument> readJson(const QString& path);

// A line-oriented academic file opened for import: its lines, read as strict UTF-8, and the
// provenance its entries carry, that of their dataset version in the running build.
struct AcademicTable {
    QStringList lines;
    SourceProvenance provenance;
};
BibleResult<AcademicTable> openAcademicTable(const QString& path, const QString& datasetVersionID,
                                             const BibleAcademicCorpusWriter& writer);

} // namespace BibleKit::ImportFiles
