#include "Settings/Update/InstallerFile.h"

#include "Platform/Core/Result.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace InstallerFile {

namespace {

const QString fallbackBase = QStringLiteral("Orv-Velmo");
const QString fallbackName = fallbackBase + QStringLiteral(".deb");
// The longest name most Linux file systems take, in bytes, less room for " 999".
constexpr qsizetype longestName = 240;

} // namespace

QString safeFileName(const QUrl& downloadURL)
{
    // The last segment as sent, then decoded: an encoded "/" or "\" inside it is still a
    // separator here, so only what follows the last one can be the name.
    const QString encodedPath = downloadURL.path(QUrl::FullyEncoded);
    const QString lastSegment = encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1);
    QString name = QUrl::fromPercentEncoding(lastSegment.toUtf8());
    name = name.mid(
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    // Control characters and invisible formatting (a right-to-left override, a zero-width
    // space) never reach a name the user reads.
    name.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    name = name.trimmed();
    const bool hidden = name.startsWith(QLatin1Char('.'));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        return fallbackName;
    // Only an extension behind the dots (".AppImage") names a kind of file, not the file.
    if (hidden && !name.contains(QLatin1Char('.')))
        return fallbackBase + QLatin1Char('.') + name;
    // A name too long loses the end of its base, never its extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    QString base = dot > 0 ? name.left(dot) : name;
    while (!base.isEmpty() && (base + extension).toUtf8().size() > longestName)
        base.chop(1);
    return base + extension;
}

Platform::Result<void, QString> makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return Platform::failure(
            QStringLiteral("Não foi possível criar a pasta de downloads (%1).").arg(folder));
    return {};
}

Platform::Result<QString, QString> destination(const QString& folder, const QString& fileName)
{
    if (const auto made = makeFolder(folder); !made.ok())
        return Platform::failure(made.error());
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > 0 && dot < fileName.size() - 1;
    const QString base = hasExtension ? fileName.left(dot) : fileName;
    const QString extension = hasExtension ? fileName.mid(dot + 1) : QStringLiteral("deb");
    const QDir dir(folder);
    QString candidate = dir.filePath(base + QLatin1Char('.') + extension);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = dir.filePath(base + QLatin1Char(' ') + QString::number(n) + QLatin1Char('.') +
                                 extension);
    return candidate;
}

void removePartialDownloads(const QString& folder)
{
    const QString prefix = partialDownloadPattern.left(partialDownloadPattern.indexOf('X'));
    const QDir dir(folder);
    const QFileInfoList leftovers =
        dir.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& leftover : leftovers)
        if (!leftover.isSymLink() && leftover.fileName().size() == partialDownloadPattern.size())
            QFile::remove(leftover.filePath());
}

Platform::Result<QString, QString> sha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Platform::failure(QStringLiteral("Não foi possível abrir o instalador baixado: ") +
                                 file.errorString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    constexpr qint64 chunk = 1024 * 1024;
    while (true) {
        const QByteArray bytes = file.read(chunk);
        if (bytes.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return Platform::failure(
                    QStringLiteral("Não foi possível ler o instalador baixado: ") +
                    file.errorString());
            break;
        }
        hash.addData(bytes);
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace InstallerFile
