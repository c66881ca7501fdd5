#include "Timeline/Widgets/TimelineCurrentTimeMask.h"

#include "DesignSystem/Controls/Painting.h"

#include <QPainter>
#include <algorithm>

namespace TimelineCurrentTimeMask {

QImage render(const QSize& size, const QList<TimelineCardRegion>& regions)
{
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::white);
    if (std::none_of(regions.cbegin(), regions.cend(), [](const auto& r) { return r.isSelected; }))
        return mask;
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int index : TimelineCardRegion::paintOrder(regions)) {
        const TimelineCardRegion& region = regions[index];
        painter.setCompositionMode(region.isSelected ? QPainter::CompositionMode_DestinationOut
                                                     : QPainter::CompositionMode_SourceOver);
        painter.drawPath(DesignSystem::roundedPath(region.frame, region.cornerRadius));
    }
    return mask;
}

QImage masked(QImage line, const QList<TimelineCardRegion>& regions)
{
    const QImage stencil = render(line.size(), regions);
    QPainter apply(&line);
    apply.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    apply.drawImage(0, 0, stencil);
    apply.end();
    return line;
}

} // namespace TimelineCurrentTimeMask
