#include "Platform/Defaults/DefaultsFile.h"

#include "Platform/Core/AsciiCharacters.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/DefaultsDocument.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/BoundedFileRead.h"
#include "Platform/Files/OwnerOnlyFile.h"
#include "Platform/Files/SetAsidePath.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Platform {

namespace {

QString writeOwnerOnly(const QString& path, const QByteArray& bytes)
{
    const QString problem = OwnerOnlyFile::write(path, bytes);
    if (!problem.isEmpty())
        return QStringLiteral("Não foi possível gravar %1: %2").arg(path, problem);
    return {};
}

QString unreadable(const QString& path, const QString& reason)
{
    return QStringLiteral("Não foi possível ler as preferências em %1: %2.").arg(path, reason);
}

// "<name>." and six ASCII letters or digits, told by hand: a regular expression would be
// compiled to machine code on the start's path, mapping memory while other threads wait.
bool isTemporaryOf(QStringView candidate, QStringView name)
{
    constexpr qsizetype suffixLength = 6;
    if (candidate.size() != name.size() + 1 + suffixLength || !candidate.startsWith(name) ||
        candidate[name.size()] != u'.')
        return false;
    const QStringView suffix = candidate.last(suffixLength);
    return std::all_of(suffix.begin(), suffix.end(), isAsciiLetterOrDigit);
}

// The atomic writes go through "<name>.XXXXXX" beside the file; one that a killed process
// left is older than any write under way, which takes milliseconds, by far.
void removeStrayTemporaries(const QString& path)
{
    const QFileInfo original(path);
    const QString name = original.fileName();
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-10 * 60);
    // No name filter: QDir turns one into a regular expression too.
    QDirIterator candidates(original.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (candidates.hasNext()) {
        candidates.next();
        const QFileInfo candidate = candidates.fileInfo();
        if (!candidate.isSymLink() && isTemporaryOf(candidate.fileName(), name) &&
            candidate.lastModified().toUTC() < stale)
            QFile::remove(candidate.filePath());
    }
}

} // namespace

DefaultsFile::DefaultsFile(QString path) : m_path(std::move(path))
{
    removeStrayTemporaries(m_path);
}

QVariantMap DefaultsFile::read()
{
    m_readProblem.clear();
    m_damagedOriginal.clear();
    m_damage = Damage::none;
    // One byte past the limit tells a file at the limit from one beyond it.
    auto bytes = readOwnRegularFile(m_path, maximumBytes);
    if (!bytes) {
        if (bytes.error().isMissing())
            return {};
        m_readProblem = unreadable(m_path, describe(bytes.error(), maximumBytes));
        m_damage = Damage::unreadable;
        return {};
    }
    DefaultsDocument::Reading reading = DefaultsDocument::read(bytes.value());
    if (!reading.problems.isEmpty()) {
        m_readProblem = QStringLiteral("As preferências em %1 não foram lidas por inteiro: %2")
                            .arg(m_path, reading.problems.join(u"; "));
        m_damagedOriginal = std::move(bytes).value();
        m_damage = Damage::partlyRead;
    }
    return std::move(reading.values);
}

QString DefaultsFile::write(const QVariantMap& values)
{
    const auto folder = AppPaths::ensurePrivateFolder(QFileInfo(m_path).absolutePath());
    if (!folder.ok())
        return folder.error().message;
    if (const QString problem = keepDamagedOriginal(); !problem.isEmpty())
        return problem;
    return writeOwnerOnly(m_path, DefaultsDocument::encode(values));
}

QString DefaultsFile::keepDamagedOriginal()
{
    if (m_damage == Damage::none)
        return {};
    const QString kept = SetAsidePath::unusedBeside(m_path, QDateTime::currentDateTimeUtc());
    if (m_damage == Damage::partlyRead) {
        if (const QString problem = writeOwnerOnly(kept, m_damagedOriginal); !problem.isEmpty())
            return problem;
        m_keptCopyPath = kept;
    } else if (std::rename(QFile::encodeName(m_path).constData(),
                           QFile::encodeName(kept).constData()) == 0) {
        // Moved whatever it is (a folder, a FIFO, a link): its bytes and mode stay as they were.
        m_keptCopyPath = kept;
    } else if (errno != ENOENT) {
        return QStringLiteral("Não foi possível guardar %1 como %2: %3")
            .arg(m_path, kept, QString::fromLocal8Bit(std::strerror(errno)));
    }
    m_damage = Damage::none;
    m_damagedOriginal.clear();
    return {};
}

} // namespace Platform
