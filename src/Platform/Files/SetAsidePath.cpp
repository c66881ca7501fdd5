/*
 * Builds candidate names from a UTC stamp and a counter and returns the first that is free both by
 * itself and with each companion suffix added. It only picks the name; nothing is created or moved
 * here.
 */
#include "Platform/Files/SetAsidePath.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace Platform::SetAsidePath {

namespace {

bool isTaken(const QString& path)
{
    const QFileInfo found(path);
    // exists() follows links and is false for a dangling one, so the second test is what counts
    // that name as taken.
    return found.exists() || found.isSymLink();
}

} // namespace

QString unusedBeside(const QString& path, const QDateTime& now, const QStringList& companions)
{
    // File names are limited to 255 bytes, and an atomic write's temporary file adds seven.
    qsizetype longestCompanion = 0;
    for (const QString& companion : companions)
        longestCompanion = std::max(longestCompanion, QFile::encodeName(companion).size());
    // With "-wal" and "-shm" the longest companion is 4 bytes, which leaves 255 - 7 - 4 = 244 for
    // name and suffix together.
    const qsizetype maximumNameBytes = 255 - 7 - longestCompanion;
    const QFileInfo original(path);
    const QString stamp = now.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'");
    for (int attempt = 1;; ++attempt) {
        const QString suffix = attempt == 1
                                   ? QStringLiteral(".damaged-%1").arg(stamp)
                                   : QStringLiteral(".damaged-%1-%2").arg(stamp).arg(attempt);
        QString name = original.fileName();
        // Measured in encoded bytes, as an accented letter can take more than one. Only the
        // original name is cut, so the stamp and counter stay whole.
        while (!name.isEmpty() && QFile::encodeName(name + suffix).size() > maximumNameBytes)
            name.chop(1);
        const QString candidate = original.dir().filePath(name + suffix);
        if (!isTaken(candidate) &&
            std::none_of(companions.cbegin(), companions.cend(),
                         [&](const QString& companion) { return isTaken(candidate + companion); }))
            return candidate;
    }
}

} // namespace Platform::SetAsidePath
