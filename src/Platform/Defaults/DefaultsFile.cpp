#include "Platform/Defaults/DefaultsFile.h"

#include "Platform/Core/Result.h"
#include "Platform/Defaults/DefaultsDocument.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/OwnerOnlyFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Platform {

namespace {

// File names are limited to 255 bytes, and QSaveFile's temporary file adds seven.
constexpr qsizetype maximumFileNameBytes = 255 - 7;

QString writeOwnerOnly(const QString& path, const QByteArray& bytes)
{
    const QString problem = OwnerOnlyFile::write(path, bytes);
    if (!problem.isEmpty())
        return QStringLiteral("Não foi possível gravar %1: %2").arg(path, problem);
    return {};
}

// "<name>.damaged-<UTC time>" beside the original, not yet taken, its name shortened to fit
// the file system's limit.
QString keptCopyPath(const QString& path)
{
    const QFileInfo original(path);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmss'Z'");
    for (int attempt = 1;; ++attempt) {
        const QString suffix = attempt == 1
                                   ? QStringLiteral(".damaged-%1").arg(stamp)
                                   : QStringLiteral(".damaged-%1-%2").arg(stamp).arg(attempt);
        QString name = original.fileName();
        while (!name.isEmpty() && QFile::encodeName(name + suffix).size() > maximumFileNameBytes)
            name.chop(1);
        const QString candidate = original.dir().filePath(name + suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString unreadable(const QString& path, const QString& reason)
{
    return QStringLiteral(
               "Não foi possível ler as preferências em %1 (%2); o arquivo fica como está e nada é gravado nele.")
        .arg(path, reason);
}

// The atomic writes go through "<name>.XXXXXX" beside the file; one that a killed process
// left is older than any write under way, which takes milliseconds, by far.
void removeStrayTemporaries(const QString& path)
{
    const QFileInfo original(path);
    const QRegularExpression temporary(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                           .arg(QRegularExpression::escape(original.fileName())));
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-10 * 60);
    const QFileInfoList candidates = original.dir().entryInfoList(
        {original.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& candidate : candidates)
        if (!candidate.isSymLink() && temporary.match(candidate.fileName()).hasMatch() &&
            candidate.lastModified().toUTC() < stale)
            QFile::remove(candidate.filePath());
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
    m_overwriteRefused = false;
    if (!QFileInfo::exists(m_path))
        return {};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuseOverwrite(unreadable(m_path, file.errorString()));
        return {};
    }
    // One byte past the limit tells a file at the limit from one beyond it.
    const QByteArray bytes = file.read(maximumBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        refuseOverwrite(unreadable(m_path, file.errorString()));
        return {};
    }
    if (bytes.size() > maximumBytes) {
        refuseOverwrite(
            QStringLiteral(
                "O arquivo de preferências %1 passa do limite de %2 MiB; ele fica como está e nada é gravado nele.")
                .arg(m_path)
                .arg(maximumBytes / (1024 * 1024)));
        return {};
    }
    DefaultsDocument::Reading reading = DefaultsDocument::read(bytes);
    if (!reading.problems.isEmpty()) {
        m_readProblem = QStringLiteral("As preferências em %1 não foram lidas por inteiro: %2")
                            .arg(m_path, reading.problems.join(u"; "));
        m_damagedOriginal = bytes;
    }
    return std::move(reading.values);
}

QString DefaultsFile::write(const QVariantMap& values)
{
    if (m_overwriteRefused)
        return m_readProblem;
    const auto folder = AppPaths::ensurePrivateFolder(QFileInfo(m_path).absolutePath());
    if (!folder.ok())
        return folder.error().message;
    if (!m_damagedOriginal.isEmpty()) {
        const QString problem = keepDamagedOriginal();
        if (!problem.isEmpty())
            return problem;
    }
    return writeOwnerOnly(m_path, DefaultsDocument::encode(values));
}

void DefaultsFile::refuseOverwrite(const QString& reason)
{
    m_readProblem = reason;
    m_overwriteRefused = true;
}

QString DefaultsFile::keepDamagedOriginal()
{
    const QString problem = writeOwnerOnly(keptCopyPath(m_path), m_damagedOriginal);
    if (problem.isEmpty())
        m_damagedOriginal.clear();
    return problem;
}

} // namespace Platform
