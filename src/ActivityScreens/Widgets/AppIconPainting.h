// An application's tile inside a painted row: the icon of its desktop entry when installed,
// else the design system's monogram of its name on a tinted rounded tile.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QRectF>
#include <QString>

class QPainter;

void paintAppIcon(QPainter& painter, const QRectF& rect, const QString& desktopEntryID,
                  const QString& fallbackName, DesignSystem::ColorScheme scheme);
