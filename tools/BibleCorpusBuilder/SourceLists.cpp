/*
 * Checks a dataset folder against its checksum list in both directions. The list is parsed first,
 * then each listed file is hashed, then the folder is walked for files the list does not name. The
 * set of names gathered while hashing is what the walk compares against, so hashing has to come
 * first. A folder that passes is remembered for the life of the process.
 */
#include "SourceLists.h"

#include "BibleKit/Importing/ImportGuardError.h"
#include "BibleKit/Importing/SHA256Checksum.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace BibleCorpusBuilder {

using namespace BibleKit;

namespace {

const QString listName = QStringLiteral("SHA256SUMS");
// A list names a few hundred files; anything far larger is not one.
constexpr qint64 listLimitBytes = 4 * 1024 * 1024;

BibleStoreError sourceFault(const QString& message)
{
    return {QStringLiteral("Dados de origem"), message};
}

struct ListedFile {
    QString path;
    QString digest;
};

// "<digest>  <path>" (or "<digest> *<path>") per line, each path inside the folder.
BibleResult<QList<ListedFile>> readList(const QString& folder, const QString& label)
{
    // The size is tested before readAll, so an oversized file is refused without being loaded into
    // memory.
    const QString path = QDir(folder).filePath(listName);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return sourceFault(QStringLiteral("lista ausente: ") + label + u'.');
    if (file.size() > listLimitBytes)
        return sourceFault(QStringLiteral("lista grande demais: ") + label + u'.');
    QList<ListedFile> listed;
    qsizetype number = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Blank lines are counted too, so the number in an error is the line's real position in
        // the file.
        ++number;
        const QString line = QString::fromUtf8(raw).chopped(raw.endsWith('\r') ? 1 : 0);
        if (line.isEmpty())
            continue;
        // The digest fills columns 0 to 63, a space and a mode character follow at 64 and 65, and
        // the path starts at 66. A line of exactly 66 characters has no path and is refused.
        const QString digest = line.left(64);
        const QString name = line.mid(66);
        const bool wellFormed = line.size() > 66 && SHA256Checksum::isValid(digest) &&
                                line.at(64) == u' ' && (line.at(65) == u' ' || line.at(65) == u'*');
        // Cleaning comes before the test for leaving the folder: "a/../../x" becomes "../x" and is
        // refused, while "./a.usfm" becomes "a.usfm", the form the folder walk later produces.
        const QString clean = QDir::cleanPath(name);
        if (!wellFormed || QDir::isAbsolutePath(name) || clean.startsWith(QLatin1String("../")) ||
            clean == QLatin1String(".."))
            return sourceFault(QStringLiteral("linha %1 ilegível em %2.").arg(number).arg(label));
        listed.append({clean, digest.toLower()});
    }
    return listed;
}

BibleResult<void> verifyFolder(const QString& datasetsFolder, const QString& folderName)
{
    const QString folder = QDir(datasetsFolder).filePath(folderName);
    const QString label = folderName + u'/' + listName;
    BibleResult<QList<ListedFile>> listed = readList(folder, label);
    if (!listed)
        return listed.error();
    QSet<QString> names;
    for (const ListedFile& file : listed.value()) {
        const QString relative = folderName + u'/' + file.path;
        const QString path = QDir(folder).filePath(file.path);
        if (!QFileInfo(path).isFile())
            return sourceFault(relative + QStringLiteral(" consta em ") + label +
                               QStringLiteral(" mas não existe."));
        if (BibleResult<void> same = SHA256Checksum::verify(path, file.digest, relative); !same)
            return same.error();
        names.insert(file.path);
    }
    // Hidden and system entries are included, so an unlisted dotfile also fails the folder.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = QDir(folder).relativeFilePath(files.next());
        // The list is exempt at the top of the folder only; a "SHA256SUMS" in a subfolder has to
        // be listed like other files.
        if (relative != listName && !names.contains(relative))
            return sourceFault(folderName + u'/' + relative + QStringLiteral(" não consta em ") +
                               label + u'.');
    }
    return {};
}

} // namespace

BibleResult<void> verifySourceFolder(const QString& datasetsFolder, const QString& artefact)
{
    // The build reads each folder many times; each is hashed once.
    static QSet<QString> verified;
    const QString folderName = artefact.section(u'/', 0, 0);
    const QString key = QDir(datasetsFolder).absoluteFilePath(folderName);
    if (verified.contains(key))
        return {};
    if (BibleResult<void> checked = verifyFolder(datasetsFolder, folderName); !checked)
        return checked;
    // Reached on success alone, so a folder that failed is checked again at the next call.
    verified.insert(key);
    return {};
}

} // namespace BibleCorpusBuilder
