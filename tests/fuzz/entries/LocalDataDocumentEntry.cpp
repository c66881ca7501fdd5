#include "FuzzEntries.h"

#include "Platform/Core/Result.h"
#include "Sync/ImportTextDecoding.h"
#include "Sync/LocalDataDocument.h"
#include "Sync/LocalDataJson.h"

// A JSON export or backup file, its text read from the bytes as an import reads it. A document
// that reads writes a file that reads, and that file is written again to the same bytes.
bool Fuzz::localDataDocument(const QByteArray& input)
{
    const auto text = LocalDataTransfer::decodedImportText(input);
    if (!text)
        return true;
    const auto document = LocalDataTransfer::decodeJSON(text.value());
    if (!document)
        return true;
    const auto written = LocalDataTransfer::encodeJSON(document.value());
    if (!written)
        return false;
    const auto again = LocalDataTransfer::decodeJSON(QString::fromUtf8(written.value()));
    if (!again)
        return false;
    const auto rewritten = LocalDataTransfer::encodeJSON(again.value());
    return rewritten && rewritten.value() == written.value();
}
