// The text of a file chosen for an import, from its bytes, without a leading byte order mark
// (spreadsheets write one before the header). UTF-8 is read as it is; a file with a UTF-16
// or UTF-32 byte order mark by that mark; anything else goes through ICU's charset
// detector, and a file it takes for Latin-1 (as spreadsheets set to Portuguese save, bytes
// 0x80 to 0x9F read as Windows-1252 does) is read as such. Any other charset is refused with
// a Portuguese reason that names it, rather than read with its accents garbled.
#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

namespace LocalDataTransfer {

Platform::Result<QString, QString> decodedImportText(const QByteArray& bytes);

} // namespace LocalDataTransfer
