// The JSON form of the local data document: written pretty-printed with the keys of every
// object sorted, "/" escaped and dates as "2026-09-30T11:15:02Z" in UTC, optional fields left
// out and empty lists written; read strictly, so that a missing, null or mistyped required
// field, or a date or UUID of another form, refuses the whole document. Layout, key order and
// escapes do not matter when reading, and unknown keys are ignored.
#pragma once

#include "Platform/Json/JsonError.h"
#include "Sync/LocalDataDocument.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

namespace LocalDataTransfer {

// The document in UTF-8, as its files hold it.
Platform::Result<QByteArray, Platform::JsonError> encodeJSON(const LocalDataDocument& document);

// The error names where the document did not fit, in Portuguese.
Platform::Result<LocalDataDocument, Platform::JsonError> decodeJSON(const QString& text);

// A date cell: trimmed, then the document's date form ("Z" or "+03:00"); none for anything
// else, an empty cell included.
std::optional<QDateTime> parseISO8601(const QString& text);

} // namespace LocalDataTransfer
