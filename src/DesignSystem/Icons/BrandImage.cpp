#include "DesignSystem/Icons/BrandImage.h"

#include "DesignSystem/Resources.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <memory>

namespace DesignSystem::BrandImage {

namespace {

QSvgRenderer& brandRendererFor(const QString& name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        ensureResources();
        found = cache.insert(name, std::make_shared<QSvgRenderer>(resourceRoot +
                                                                  QStringLiteral("/brand/") + name +
                                                                  QStringLiteral(".svg")));
    }
    return **found;
}

} // namespace

void paint(QPainter& painter, const QRectF& rect, const QString& name, qreal opacity)
{
    QSvgRenderer& renderer = brandRendererFor(name);
    const QSizeF natural = renderer.defaultSize();
    if (rect.isEmpty() || natural.isEmpty())
        return;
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
