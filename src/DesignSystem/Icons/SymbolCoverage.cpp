/*
 * Turns an icon file and a pixel size into an alpha image, taken from memory, from the saved file
 * or from a fresh SVG render. The constructor starts a worker that decodes the file into
 * m_readAhead; readFileOnce joins it and moves the result into the maps that of() and save() use.
 * An entry counts only while its digest equals the one iconDigest holds for its icon, and both
 * of() and save() apply that test.
 */
#include "DesignSystem/Icons/SymbolCoverage.h"

#include "DesignSystem/Resources.h"
#include "Platform/Async/WorkAhead.h"
#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/OwnerOnlyFile.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DesignSystem {

SymbolCoverage::SymbolCoverage(QString filePath) : m_filePath(std::move(filePath))
{
    if (!m_filePath.isEmpty()) {
        // The work writes m_readAhead and nothing else of this object, so that member must not be
        // touched until wait() has returned.
        m_fileReading = std::make_unique<Platform::WorkAhead>([this] {
            m_readAhead = readFile(m_filePath);
            return true;
        });
    }
}

// Defined here, where WorkAhead is a complete type, as its unique_ptr needs. m_fileReading is
// declared last and so destroyed first, before the path and the result its work uses.
SymbolCoverage::~SymbolCoverage() = default;

namespace {

// The file's bytes when it is a plain file no longer than the format allows; what is in its
// place otherwise (a link, a pipe, a device) is never followed, waited on or read.
QByteArray keptBytes(const QString& path)
{
    // O_NONBLOCK lets the open of a pipe return without a writer at the other end, so that fstat
    // can then turn it down.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat status {};
    // Asked of the open descriptor, not of the path, so the file that is judged is the one that is
    // read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > SymbolCoverageFile::maxFileBytes) {
        ::close(fd);
        return {};
    }
    QFile file;
    // Once this succeeds the QFile closes the descriptor; until then it has to be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // The read stays bounded even if the file has grown since fstat.
    return file.read(SymbolCoverageFile::maxFileBytes + 1);
}

} // namespace

SymbolCoverage::FileContent SymbolCoverage::readFile(const QString& path)
{
    ensureResources();
    FileContent content;
    content.entries = SymbolCoverageFile::decode(keptBytes(path));
    for (const SymbolCoverageFile::Entry& entry : std::as_const(content.entries)) {
        // An icon kept at several sizes is read and hashed once.
        if (!content.iconDigests.contains(entry.iconFile))
            content.iconDigests.insert(entry.iconFile, bundledIconDigest(entry.iconFile));
    }
    return content;
}

// An empty result stands for an icon that is not bundled or cannot be opened; callers never take
// it as a match.
QByteArray SymbolCoverage::bundledIconDigest(const QString& iconFile)
{
    // Only a bundled icon is read: the names in the file are never followed elsewhere.
    if (!iconFile.startsWith(QLatin1String(":/")))
        return {};
    QFile icon(iconFile);
    return icon.open(QIODevice::ReadOnly) ? SymbolCoverageFile::digestOf(icon.readAll())
                                          : QByteArray();
}

void SymbolCoverage::readFileOnce()
{
    // The flag is set before anything is read, so a file that yields nothing is not tried again.
    if (std::exchange(m_fileRead, true) || m_filePath.isEmpty())
        return;
    // If the worker gave no result, the file is read here, on the calling thread.
    FileContent content = m_fileReading->wait() ? std::move(m_readAhead) : readFile(m_filePath);
    for (SymbolCoverageFile::Entry& entry : content.entries) {
        // The key is copied out first, because the next line moves the entry away.
        const Key key{entry.iconFile, entry.coverage.size()};
        m_entries.insert(key, std::move(entry));
    }
    // These are digests of the icons as they are now, not those stored in the entries, so
    // comparing the two shows a changed icon.
    m_iconDigests.insert(content.iconDigests);
}

// The reference points into m_iconDigests and holds only until the next insertion there.
const QByteArray& SymbolCoverage::iconDigest(const QString& iconFile)
{
    auto found = m_iconDigests.find(iconFile);
    if (found == m_iconDigests.end())
        found = m_iconDigests.insert(iconFile, bundledIconDigest(iconFile));
    return *found;
}

QImage SymbolCoverage::rendered(const QString& iconFile, const QSize& size)
{
    auto renderer = m_renderers.find(iconFile);
    // The parsed icon is kept, so a second size of it is drawn without parsing again.
    if (renderer == m_renderers.end())
        renderer = m_renderers.insert(iconFile, std::make_shared<QSvgRenderer>(iconFile));
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        // The scope ends the painter before the image is converted. Only the alpha survives that,
        // so the icon's own colours do not matter.
        QPainter layer(&drawn);
        layer.setRenderHint(QPainter::Antialiasing);
        (*renderer)->render(&layer, QRectF(QPointF(), size));
    }
    return drawn.convertToFormat(QImage::Format_Alpha8);
}

QImage SymbolCoverage::of(const QString& iconFile, const QSize& size)
{
    if (size.isEmpty())
        return {};
    readFileOnce();
    const Key key{iconFile, size};
    m_used.insert(key);
    const QByteArray& digest = iconDigest(iconFile);
    // Two empty digests would compare equal, hence the separate test for an empty one.
    if (const auto kept = m_entries.constFind(key);
        kept != m_entries.constEnd() && !digest.isEmpty() && kept->iconDigest == digest)
        return kept->coverage;
    SymbolCoverageFile::Entry entry{iconFile, digest, rendered(iconFile, size)};
    m_entries.insert(key, entry);
    // Only a render that save() would write counts as unsaved; the flag then stays set until a
    // write succeeds.
    m_unsaved = m_unsaved || (!m_filePath.isEmpty() && !digest.isEmpty());
    return entry.coverage;
}

QString SymbolCoverage::save()
{
    if (m_filePath.isEmpty())
        return {};
    // Those drawn in this run first, should the file's limits leave some out; none whose icon
    // changed or went.
    QList<SymbolCoverageFile::Entry> kept;
    QList<SymbolCoverageFile::Entry> unused;
    for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry) {
        if (const QByteArray& digest = iconDigest(entry->iconFile);
            !digest.isEmpty() && digest == entry->iconDigest)
            (m_used.contains(entry.key()) ? kept : unused).append(*entry);
    }
    kept.append(unused);
    const auto folder = Platform::AppPaths::ensurePrivateFolder(QFileInfo(m_filePath).path());
    if (!folder)
        return folder.error().message;
    const QString error =
        Platform::OwnerOnlyFile::writeRefusingLink(m_filePath, SymbolCoverageFile::encode(kept));
    if (error.isEmpty())
        m_unsaved = false;
    return error;
}

} // namespace DesignSystem
