#include "DesignSystem/Icons/SymbolCoverage.h"

#include "Platform/Files/OwnerOnlyFile.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace DesignSystem {

SymbolCoverage::SymbolCoverage(QString filePath) : m_filePath(std::move(filePath)) {}

SymbolCoverage::~SymbolCoverage() = default;

void SymbolCoverage::readFileOnce()
{
    if (std::exchange(m_fileRead, true) || m_filePath.isEmpty())
        return;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (SymbolCoverageFile::Entry& entry : SymbolCoverageFile::decode(file.readAll())) {
        const Key key{entry.iconFile, entry.coverage.size()};
        m_entries.insert(key, std::move(entry));
    }
}

const QByteArray& SymbolCoverage::iconDigest(const QString& iconFile)
{
    auto found = m_iconDigests.find(iconFile);
    if (found == m_iconDigests.end()) {
        QFile icon(iconFile);
        const QByteArray bytes = icon.open(QIODevice::ReadOnly) ? icon.readAll() : QByteArray();
        found = m_iconDigests.insert(iconFile, SymbolCoverageFile::digestOf(bytes));
    }
    return *found;
}

QImage SymbolCoverage::rendered(const QString& iconFile, const QSize& size)
{
    auto renderer = m_renderers.find(iconFile);
    if (renderer == m_renderers.end())
        renderer = m_renderers.insert(iconFile, std::make_shared<QSvgRenderer>(iconFile));
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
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
    const QByteArray& digest = iconDigest(iconFile);
    if (const auto kept = m_entries.constFind(key);
        kept != m_entries.constEnd() && kept->iconDigest == digest)
        return kept->coverage;
    SymbolCoverageFile::Entry entry{iconFile, digest, rendered(iconFile, size)};
    m_entries.insert(key, entry);
    m_unsaved = !m_filePath.isEmpty();
    return entry.coverage;
}

QString SymbolCoverage::save()
{
    if (m_filePath.isEmpty())
        return {};
    QList<SymbolCoverageFile::Entry> kept;
    for (const SymbolCoverageFile::Entry& entry : std::as_const(m_entries)) {
        const auto digest = m_iconDigests.constFind(entry.iconFile);
        if (digest == m_iconDigests.constEnd() || *digest == entry.iconDigest)
            kept.append(entry);
    }
    const QString error =
        Platform::OwnerOnlyFile::writeRefusingLink(m_filePath, SymbolCoverageFile::encode(kept));
    if (error.isEmpty())
        m_unsaved = false;
    return error;
}

} // namespace DesignSystem
