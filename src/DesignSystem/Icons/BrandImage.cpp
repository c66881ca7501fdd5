/*
 * Paints brand SVGs through a cache of parsed renderers, one for each name. paint fills the cache
 * on a miss; ReadAhead can parse an image on a worker beforehand, and handOver then puts it in the
 * cache. The worker never touches the cache.
 */
#include "DesignSystem/Icons/BrandImage.h"

#include "DesignSystem/Resources.h"
#include "Platform/Async/WorkAhead.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

#include <algorithm>
#include <memory>

namespace DesignSystem::BrandImage {

namespace {

// On the interface thread only.
QHash<QString, std::shared_ptr<QSvgRenderer>>& renderers()
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    return cache;
}

std::shared_ptr<QSvgRenderer> read(const QString& name)
{
    return std::make_shared<QSvgRenderer>(resourceRoot + QStringLiteral("/brand/") + name +
                                          QStringLiteral(".svg"));
}

QSvgRenderer& brandRendererFor(const QString& name)
{
    auto found = renderers().find(name);
    if (found == renderers().end()) {
        ensureResources();
        found = renderers().insert(name, read(name));
    }
    return **found;
}

} // namespace

ReadAhead::ReadAhead(const QString& name) : m_name(name)
{
    if (renderers().contains(name))
        return;
    // Done before the worker starts, so its read finds the resources in place.
    ensureResources();
    m_worker = std::make_unique<Platform::WorkAhead>([this, owner = QThread::currentThread()] {
        m_renderer = read(m_name);
        // A QObject can only be pushed from the thread it lives in, so the worker does the move
        // itself.
        m_renderer->moveToThread(owner);
        return true;
    });
}

// m_worker is declared last and so destroyed first, while the members its task uses still exist.
ReadAhead::~ReadAhead() = default;

void ReadAhead::handOver()
{
    // If paint has read the image meanwhile, the cached renderer stays and this one is dropped.
    if (m_worker && m_worker->wait() && m_renderer && !renderers().contains(m_name))
        renderers().insert(m_name, std::move(m_renderer));
    m_worker.reset();
}

void paint(QPainter& painter, const QRectF& rect, const QString& name, qreal opacity)
{
    QSvgRenderer& renderer = brandRendererFor(name);
    const QSizeF natural = renderer.defaultSize();
    if (rect.isEmpty() || natural.isEmpty())
        return;
    // The smaller ratio wins: a 200 by 200 image in a 100 by 50 rect gets 0.25 and is drawn 50 by
    // 50.
    const qreal scale = std::min(rect.width() / natural.width(), rect.height() / natural.height());
    const QSizeF size = natural * scale;
    const QRectF target(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * opacity);
    renderer.render(&painter, target);
    painter.restore();
}

QIcon applicationIcon()
{
    ensureResources();
    return QIcon(resourceRoot + QStringLiteral("/brand/ApplicationIcon.svg"));
}

} // namespace DesignSystem::BrandImage
