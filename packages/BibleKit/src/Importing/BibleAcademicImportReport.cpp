/*
 * Renders an import report as compact JSON text, going through toJson and UTF-8 bytes.
 */
#include "BibleKit/Importing/BibleAcademicImportReport.h"

#include <QJsonDocument>

namespace BibleKit {

QString BibleAcademicImportReport::compactJson() const
{
    return QString::fromUtf8(QJsonDocument(toJson(*this)).toJson(QJsonDocument::Compact));
}

} // namespace BibleKit
