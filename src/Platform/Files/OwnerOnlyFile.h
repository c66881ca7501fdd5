// Writes a whole file atomically, readable and writable by its owner only (0600): the bytes go
// to a temporary file that replaces the old one in a single rename, so a reader (in this or
// another process) never sees half of them. The folder must exist.
#pragma once

#include <QByteArray>
#include <QString>

namespace Platform::OwnerOnlyFile {

// Why the file could not be written, in the system's words; empty when it was.
QString write(const QString& path, const QByteArray& bytes);

// As write(), refused when `path` names a symbolic link, dangling or not: the save would land
// outside its folder, wherever a planted link points.
QString writeRefusingLink(const QString& path, const QByteArray& bytes);

} // namespace Platform::OwnerOnlyFile
