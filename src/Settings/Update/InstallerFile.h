// Where a downloaded installer goes and how it is checked. The file name comes from the
// release's download address, which is outside text: it is reduced to a plain base name (no
// folder part, however encoded, no leading dot, no control character), so the installer is
// always written directly inside the downloads folder under a visible name, and never over a
// file already there.
#pragma once

#include <QString>
#include <QUrl>

namespace Platform {
template <class T, class E> class Result;
}

namespace InstallerFile {

// The last piece of the address's path, decoded, reduced as above; "Orv-Velmo.deb" when nothing
// is left of it.
QString safeFileName(const QUrl& downloadURL);

// Creates `folder` when missing; the reason when it cannot.
Platform::Result<void, QString> makeFolder(const QString& folder);

// The first free name in `folder` (created when missing): "name.ext", then "name 2.ext",
// "name 3.ext" and so on, the extension's letter case kept; "deb" for a name without one.
// Nothing is created in the folder but the folder itself.
Platform::Result<QString, QString> destination(const QString& folder, const QString& fileName);

// The hidden file a download is written to until it is verified and placed.
inline const QString partialDownloadPattern = QStringLiteral(".orv-velmo-update-XXXXXX");

// Removes the partial downloads in `folder` that a run ended before placing (a crash, a kill);
// only while no download of this process is under way, as the single instance owns them all.
void removePartialDownloads(const QString& folder);

// The SHA-256 of the file in 64 lower-case hexadecimal digits, read 1 MiB at a time.
Platform::Result<QString, QString> sha256(const QString& path);

} // namespace InstallerFile
