/*
 * Maps a format to its label, default export name and dialog filter, testing for JSON and giving
 * the CSV answer otherwise.
 */
#include "Settings/ImportFormat.h"

namespace ImportFormats {

QString rawValue(ImportFormat format)
{
    return format == ImportFormat::json ? QStringLiteral("JSON") : QStringLiteral("CSV");
}

QString defaultExportFileName(ImportFormat format)
{
    return QStringLiteral("orv-velmo-export.") +
           (format == ImportFormat::json ? QStringLiteral("json") : QStringLiteral("csv"));
}

QString fileFilter(ImportFormat format)
{
    // Qt's dialogs match the patterns between the parentheses, separated by spaces.
    return format == ImportFormat::json ? QStringLiteral("JSON (*.json)")
                                        : QStringLiteral("CSV ou texto (*.csv *.txt)");
}

} // namespace ImportFormats
