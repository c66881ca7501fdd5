/*
 * Builds a source card's title and its labelled detail rows from one source's info, preferring the
 * friendly name and leaving out the adaptation row when there is no text for it.
 */
#include "Bible/Presentation/BibleSourceCardContent.h"

#include "Bible/Presentation/BibleSourcePresentation.h"

namespace BibleSourceCardContent {

QString title(const BibleKit::BibleSourceInfo& source)
{
    return BibleSourcePresentation::friendlyName(source.datasetID).value_or(source.displayName);
}

QList<BibleSourceDetailRow> detailRows(const BibleKit::BibleSourceInfo& source)
{
    QList<BibleSourceDetailRow> rows{{QStringLiteral("Versão"), source.sourceVersion}};
    // An absent value and an empty string are both treated as nothing to show.
    if (source.modifications && !source.modifications->isEmpty())
        rows.append({QStringLiteral("Como foi adaptado"), *source.modifications});
    rows.append({QStringLiteral("Identificador"), source.datasetID});
    rows.append({QStringLiteral("SHA-256"), source.checksum});
    return rows;
}

} // namespace BibleSourceCardContent
