// How much one import takes in. Every import is read whole and held in memory with the
// records it makes, so a larger file or a longer list is refused before anything is read
// into the store: the store stays as it was.
#pragma once

#include <QString>
#include <QtGlobal>

namespace LocalDataTransfer {

// Bytes of the file, and characters of a text handed in; a text read from a file that fits
// always fits, since no character takes fewer than one byte.
inline constexpr qint64 maximumImportBytes = 50 * 1024 * 1024;
// Data rows of a CSV (the header not counted) and records of a JSON document.
inline constexpr qsizetype maximumImportRows = 200'000;
static_assert(maximumImportBytes == 50 * 1024 * 1024 && maximumImportRows == 200'000,
              "the refusals below and CSVParseError's name these limits");

inline QString importTooLargeText()
{
    return QStringLiteral(
        "O arquivo passa de 50 MB, o limite de uma importação. Divida-o em arquivos menores e importe cada um.");
}

inline QString tooManyRecordsText()
{
    return QStringLiteral(
        "O arquivo passa de 200.000 registros, o limite de uma importação. Divida-o em arquivos menores e importe cada um.");
}

} // namespace LocalDataTransfer
