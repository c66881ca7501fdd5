// Comma-separated text as rows of fields: a field holding a comma, a double quote or a line
// end (LF or CR) is quoted, with its quotes doubled, as RFC 4180 says. A carriage return
// before a line feed is dropped wherever it stands, so CR LF ends a row like LF; any other
// one is kept inside quotes and dropped outside them. A quote may open quoted mode anywhere
// in a field. Empty lines give rows of one empty field, a final line feed gives no row, and
// fields are not trimmed.
#pragma once

#include "Sync/CSVParseError.h"

#include <QList>
#include <QStringList>

namespace Platform {
template <class T, class E> class Result;
}

namespace LocalDataTransfer {

// Refuses a text of more rows than a header and maximumImportRows, as soon as it gets there.
Platform::Result<QList<QStringList>, CSVParseError> parseCSVRows(QStringView text,
                                                                 QChar separator = u',');

// The separator of the first row: ";" when it holds more semicolons than commas outside
// quotes, as spreadsheets set to Portuguese save, and "," otherwise.
QChar detectedSeparator(QStringView text);

// One field as written: quoted when it holds a comma, a double quote or a line end.
QString csvField(const QString& value);

} // namespace LocalDataTransfer
