// The file one suite is kept in, read as a regular file of the user's own within
// `maximumBytes` (a FIFO or a device in its place never blocks the read). Reading keeps every
// value that can be read. A file that did not read cleanly is kept beside, as
// "<name>.damaged-<UTC time>", before it is first written over, so nothing it held is lost:
// copied when some of its values were read, moved aside whole when none could be (above
// `maximumBytes`, a folder, a FIFO, a link, not readable). Writes replace the file atomically,
// owner-only (0600), in an owner-only folder (0700); the temporary file of a write that a
// killed process left beside it is removed when the file is next opened.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace Platform {

class DefaultsFile {
public:
    // Far above what preferences hold (80,000 keys take a few MiB), and small enough to read
    // in one go.
    static constexpr qint64 maximumBytes = 16 * 1024 * 1024;

    explicit DefaultsFile(QString path);

    const QString& path() const { return m_path; }

    // The values in the file; a missing file is an empty suite.
    QVariantMap read();
    // Why the last read was not clean (values left out, or the file refused); empty when it was.
    const QString& readProblem() const { return m_readProblem; }

    // The reason the values could not be written, or an empty text.
    QString write(const QVariantMap& values);

    // Keeps the file that did not read cleanly beside it now, as the next write would; the
    // reason when it could not be kept, else an empty text (also when there was nothing to keep).
    QString keepDamagedOriginal();
    // Where the last damaged original was kept; empty until one was.
    const QString& keptCopyPath() const { return m_keptCopyPath; }

private:
    enum class Damage { none, partlyRead, unreadable };

    QString m_path;
    QString m_readProblem;
    Damage m_damage = Damage::none;
    // The bytes of a file that was partly read, until they are kept beside it.
    QByteArray m_damagedOriginal;
    QString m_keptCopyPath;
};

} // namespace Platform
