// What a source card of the sources page says of one installed dataset: its friendly title,
// the plain description and licence, and the technical details under "Detalhes técnicos".
#pragma once

#include "BibleKit/Domain/BibleSourceInfo.h"

#include <QList>
#include <QString>

struct BibleSourceDetailRow {
    QString label;
    QString value;

    bool operator==(const BibleSourceDetailRow&) const = default;
};

namespace BibleSourceCardContent {

// The friendly name, else the source's own display name.
QString title(const BibleKit::BibleSourceInfo& source);
// Under the attribution: "Versão", "Como foi adaptado" only when there is something to say,
// "Identificador" and "SHA-256".
QList<BibleSourceDetailRow> detailRows(const BibleKit::BibleSourceInfo& source);

} // namespace BibleSourceCardContent
