/*
 * Guards against a second copy with a non-blocking exclusive flock on a per-user file. acquire()
 * checks the path, prepares the folder, opens the file and locks it, in that order; the descriptor
 * reaches the member only once the lock is granted, so release() and the destructor have nothing
 * to close after a failed attempt. Errors go through fail() with a message, while a lock held
 * elsewhere is a state of its own without one.
 */
#include "Platform/Instance/SingleInstanceLock.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr const char* lockFileName = "instance.lock";

// The reasons a user can act on in their words; the system's for the rest.
QString systemReason(int error)
{
    switch (error) {
    case EISDIR:
        return QStringLiteral("o caminho é uma pasta");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão");
    case EROFS:
        return QStringLiteral("o disco só permite leitura");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

QString SingleInstanceLock::defaultFilePath()
{
    // A variable that names a folder which does not exist counts as unset, so the path falls back
    // to the application folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("orv-velmo/%1").arg(lockFileName));
    const auto folder = AppPaths::applicationSupportFolder();
    return folder.ok() ? QDir(folder.value()).filePath(QLatin1String(lockFileName)) : QString();
}

SingleInstanceLock::SingleInstanceLock(QString filePath) : m_filePath(std::move(filePath)) {}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

SingleInstanceState SingleInstanceLock::acquire()
{
    // Opening the file again would give a separate open file whose flock conflicts with the one
    // already held here, and this object would report itself as another copy.
    if (m_state == SingleInstanceState::Held)
        return m_state;
    m_errorMessage.clear();
    if (m_filePath.isEmpty())
        return fail(QStringLiteral("Nenhuma pasta do usuário para o arquivo de trava."));
    const auto folder = AppPaths::ensurePrivateFolder(QFileInfo(m_filePath).absolutePath());
    if (!folder.ok())
        return fail(folder.error().message);

    const QByteArray path = QFile::encodeName(m_filePath);
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return fail(QStringLiteral("Não foi possível abrir o arquivo de trava %1: %2")
                        .arg(m_filePath, systemReason(errno)));
    }
    int result;
    // EINTR only means that a signal arrived, so the call is repeated; it tells nothing about the
    // lock.
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // close() may overwrite errno, so the cause is copied first.
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            m_state = SingleInstanceState::AnotherCopyRunning;
            return m_state;
        }
        return fail(QStringLiteral("Não foi possível travar o arquivo %1: %2")
                        .arg(m_filePath, systemReason(error)));
    }
    m_descriptor = descriptor;
    m_state = SingleInstanceState::Held;
    return m_state;
}

void SingleInstanceLock::release()
{
    if (m_descriptor >= 0) {
        // Closing the only descriptor of this open file releases the flock.
        ::close(m_descriptor);
        // A later release(), such as the destructor's, must not close this number again: it may by
        // then belong to another open file.
        m_descriptor = -1;
    }
    m_state = SingleInstanceState::NotAcquired;
}

SingleInstanceState SingleInstanceLock::fail(const QString& message)
{
    m_errorMessage = message;
    m_state = SingleInstanceState::Failed;
    return m_state;
}

} // namespace Platform
