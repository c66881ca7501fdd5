// The file that keeps, between starts, the faces the last start's first frame made (fontconfig's
// name of each face's pattern, in the order they were made), which the next start's fonts worker
// works out ahead (FontMatchesAhead.h). A cache: a file of another format, too long or damaged
// in any way reads as empty, and the next start's first frame writes it again.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Platform::FirstFrameFaces {

inline constexpr qsizetype maxFaces = 64;
inline constexpr qsizetype maxNameBytes = 1024;
inline constexpr qint64 maxFileBytes = maxFaces * (maxNameBytes + 1) + 64;

QByteArray encode(const QList<QByteArray>& faces);
QList<QByteArray> decode(const QByteArray& bytes);

// The faces the file at `path` keeps: none when it is missing, refused (a link, another user's
// file, longer than the format allows) or unreadable.
QList<QByteArray> read(const QString& path);

// Writes `faces` to `path`, its folder made where it is missing, unless the file keeps them already
// (or there are none, or more than the format holds); why it could not be written, empty when it
// was or needed not be.
QString keep(const QString& path, const QList<QByteArray>& faces);

} // namespace Platform::FirstFrameFaces
