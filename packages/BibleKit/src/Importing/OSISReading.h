// What the OSIS readers share: verse ids such as "Gen.1.1", and the reader's own error as a
// store error that names the file and the place.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Storage/BibleStoreError.h"

#include <QString>
#include <QXmlStreamReader>

#include <optional>

namespace BibleKit::OSISReading {

// The book through the canon's aliases, then decimal chapter and verse; later pieces are
// ignored. None with fewer than three non-empty pieces.
std::optional<BibleReference> parseReference(const QString& osisID);
// "Gen.xml, linha 3, coluna 7: <the reader's message>".
BibleStoreError readerError(const QString& operation, const QString& fileName,
                            const QXmlStreamReader& reader);

} // namespace BibleKit::OSISReading
