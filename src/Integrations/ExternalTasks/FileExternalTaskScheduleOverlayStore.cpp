#include "Integrations/ExternalTasks/FileExternalTaskScheduleOverlayStore.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

Platform::FileError overlayRemovalError(const QString& path, int error)
{
    return {QStringLiteral("Não foi possível excluir os agendamentos locais em %1: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(error)))};
}

} // namespace

FileExternalTaskScheduleOverlayStore::FileExternalTaskScheduleOverlayStore(QString directory)
    : m_directory(std::move(directory))
{
}

FileExternalTaskScheduleOverlayStore
FileExternalTaskScheduleOverlayStore::inApplicationFolder(const QString& applicationFolder)
{
    return FileExternalTaskScheduleOverlayStore(
        QDir(applicationFolder).filePath(QString::fromLatin1(folderName)));
}

Platform::Result<void, Platform::FileError>
FileExternalTaskScheduleOverlayStore::removeAllStoredOverlays()
{
    // The folder is opened once, refusing a link, and the file removed relative to it, so a
    // folder swapped for a link in between cannot redirect the removal.
    if (!QDir::isAbsolutePath(m_directory))
        return Platform::failure(Platform::FileError{
            QStringLiteral("A pasta dos agendamentos locais não está disponível.")});
    const QByteArray folder = QFile::encodeName(m_directory);
    const int folderDescriptor =
        ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderDescriptor < 0) {
        if (errno == ENOENT)
            return {};
        return Platform::failure(overlayRemovalError(m_directory, errno));
    }
    const int removed = ::unlinkat(folderDescriptor, fileName, 0);
    const int removalError = errno;
    ::close(folderDescriptor);
    if (removed != 0 && removalError != ENOENT)
        return Platform::failure(overlayRemovalError(
            QDir(m_directory).filePath(QString::fromLatin1(fileName)), removalError));
    return {};
}
