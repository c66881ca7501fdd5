// The one place the Bible module hashes data and files and checks digests: 64 lower-case
// hexadecimal characters (each byte as "%02x"), files read in 1 MiB blocks so that large databases
// hash in constant memory.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QByteArray>
#include <QString>

namespace BibleKit::SHA256Checksum {

QString digest(const QByteArray& data);
// A file that cannot be opened or read fails with a file error.
BibleResult<QString> digest(const QString& filePath);
// invalidChecksum(label) for a malformed expected digest (the file is not opened), the file
// error, or checksumMismatch(label); the expected digest is compared lower-cased.
BibleResult<void> verify(const QString& filePath, const QString& expected, const QString& label);
// 64 characters, each 0-9, a-f or A-F.
bool isValid(const QString& text);

} // namespace BibleKit::SHA256Checksum
