/*
 * Finds the folder holding the program's data files, pairs it with the values compiled into the
 * build, and answers every public question through that pair. Each function goes through
 * shipped(), which does the lookup under a lock and hands out a reference that outlives the call.
 * The forwarding functions keep no state, so a question asked after a miss searches the disk
 * again. The gloss index is the exception: its first answer stays for the process.
 */
#include "BibleKit/BundledData/BibleBundledCorpus.h"

#include "BibleKit/BundledData/BibleBundledPins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <list>

namespace BibleKit::BibleBundledCorpus {

namespace {

const QString relativeDataFolder = QStringLiteral("share/orv-velmo/bible");

// The build tree holding the program (its CMakeCache.txt marks it), then the install prefix
// the program sits in.
QString findDataFolder()
{
    const QString program = QCoreApplication::applicationDirPath();
    // The path is empty while no QCoreApplication exists. Without this return, QDir would take the
    // empty path as the working directory and the climb would start there.
    if (program.isEmpty())
        return {};
    for (QDir folder(program);;) {
        if (QFileInfo(folder.filePath(QStringLiteral("CMakeCache.txt"))).isFile()) {
            const QString built = folder.filePath(relativeDataFolder);
            if (QFileInfo(built).isDir())
                return built;
            break;
        }
        if (!folder.cdUp())
            break;
    }
    const QString installed =
        QDir::cleanPath(program + QStringLiteral("/../") + relativeDataFolder);
    return QFileInfo(installed).isDir() ? installed : QString();
}

BibleBundledPinnedValues builtPins()
{
    using namespace BibleBundledPins;
    // Filled by position, so the order must follow the struct's fields. The first pin is qualified
    // because this namespace has a function of the same name, which would hide it.
    return {QString::fromLatin1(BibleBundledPins::lexicalGlossIndexChecksumSHA256),
            {QStringLiteral("velmo-bible-cross-references.sqlite"), crossReferenceArchiveBytes,
             QString::fromLatin1(crossReferenceArchiveChecksumSHA256), crossReferenceDatabaseBytes,
             QString::fromLatin1(crossReferenceDatabaseChecksumSHA256)},
            {porbr2018ArchiveBytes, QString::fromLatin1(porbr2018ArchiveChecksumSHA256),
             porbr2018DatabaseBytes},
            {engwebpArchiveBytes, QString::fromLatin1(engwebpArchiveChecksumSHA256),
             engwebpDatabaseBytes},
            QString::fromLatin1(mainCorpusDatabaseChecksumSHA256)};
}

} // namespace

const QString& dataFolder()
{
    return shipped().folder();
}

const BibleBundledResources& shipped()
{
    // Looked up again while it is missing, so that "Tentar novamente" finds the data once it is
    // put back; kept once found. Earlier answers stay alive: a caller may still hold one.
    static QMutex mutex;
    // A list, since appending to it never moves the entries callers hold references to.
    static std::list<BibleBundledResources> found;
    const QMutexLocker lock(&mutex);
    if (found.empty() || found.back().folder().isEmpty()) {
        QString folder = findDataFolder();
        // A first miss stores an entry with an empty folder, so back() is valid; further misses
        // add nothing, and a later hit adds the second and last entry.
        if (found.empty() || !folder.isEmpty())
            found.emplace_back(std::move(folder), builtPins());
    }
    return found.back();
}

const BibleCompressedResource& crossReferenceCompressedResource()
{
    return shipped().pins().crossReferenceCompressedResource;
}

const QString& lexicalGlossIndexChecksumSHA256()
{
    return shipped().pins().lexicalGlossIndexChecksumSHA256;
}

BibleResult<BibleSeedDescriptor> descriptor()
{
    return shipped().descriptor();
}

BibleResult<BibleAcademicPackDescriptor> academicDescriptor()
{
    return shipped().academicDescriptor();
}

BibleResult<QString> crossReferenceCompressedArchivePath()
{
    return shipped().crossReferenceCompressedArchivePath();
}

BibleResult<BibleEvidencePackDescriptor>
crossReferenceDescriptor(const QString& directory, const BibleValidationProofs* proofs)
{
    return shipped().crossReferenceDescriptor(directory, proofs);
}

BibleResult<QList<BibleOptionalTranslationPack>> optionalTranslationPacks()
{
    return shipped().optionalTranslationPacks();
}

BibleResult<BibleLexicalGlossIndex> lexicalGlossIndex(const BibleValidationProofs* proofs)
{
    static const BibleResult<BibleLexicalGlossIndex> index =
        shipped().makeLexicalGlossIndex(proofs);
    return index;
}

BibleResult<QString> thirdPartyNotices()
{
    return shipped().thirdPartyNotices();
}

BibleResult<qint64> bundledDatabaseSizeBytes()
{
    return shipped().bundledDatabaseSizeBytes();
}

} // namespace BibleKit::BibleBundledCorpus
