// The two document formats of the data entry; the raw text is also what the page shows.
#pragma once

#include <QString>

enum class ImportFormat { json, csv };

namespace ImportFormats {

// "JSON" or "CSV".
QString rawValue(ImportFormat format);
// "orv-velmo-export.json" or "orv-velmo-export.csv".
QString defaultExportFileName(ImportFormat format);
// The file dialog's filter: JSON files only for JSON; CSV or plain text files for CSV.
QString fileFilter(ImportFormat format);

} // namespace ImportFormats
