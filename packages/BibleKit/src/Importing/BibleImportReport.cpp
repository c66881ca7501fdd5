#include "BibleKit/Importing/BibleImportReport.h"

#include <QJsonDocument>

namespace BibleKit {

QString BibleImportReport::compactJson() const
{
    // A QJsonObject keeps its keys sorted.
    return QString::fromUtf8(QJsonDocument(toJson(*this)).toJson(QJsonDocument::Compact));
}

} // namespace BibleKit
