#include "ActivityScreens/Widgets/AppIconPainting.h"

#include "DesignSystem/Controls/AppLogoView.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QPainter>

void paintAppIcon(QPainter& painter, const QRectF& rect, const QString& desktopEntryID,
                  const QString& fallbackName, DesignSystem::ColorScheme scheme)
{
    if (const std::optional<QIcon> icon = DesignSystem::AppLogoView::appIcon(desktopEntryID)) {
        icon->paint(&painter, rect.toAlignedRect());
        return;
    }
    const auto geometry = DesignSystem::AppLogoGeometry::forSize(rect.width());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DesignSystem::fillRounded(painter, rect, geometry.cornerRadius, Qt::white);
    QFont font = painter.font();
    font.setPixelSize(int(geometry.monogramSize));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(DesignSystem::BrandColor::dawn().resolve(scheme));
    painter.drawText(rect, Qt::AlignCenter, DesignSystem::AppLogoView::monogramText(fallbackName));
    painter.restore();
}
