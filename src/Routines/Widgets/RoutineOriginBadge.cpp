/*
 * Measures and draws the badge in static functions, so that this widget and RoutineRowButton,
 * which paints the badge straight into its row, get the same size and look.
 */
#include "Routines/Widgets/RoutineOriginBadge.h"

#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "Routines/RoutinesPageModel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont badgeFont()
{
    return DesignSystem::textFont(DesignSystem::TextStyle::caption2, QFont::Medium);
}

} // namespace

RoutineOriginBadge::RoutineOriginBadge(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void RoutineOriginBadge::setRoutine(const Routine& routine)
{
    // Only the id is kept, and the tint is looked up at each paint, so it follows the colour
    // scheme of the widget.
    m_routineID = routine.id;
    setVisible(RoutinesPageModel::isSystemRoutine(routine));
    update();
}

QSize RoutineOriginBadge::badgeSize()
{
    const QFontMetrics metrics(badgeFont());
    // The text is drawn centred, so the extra leaves 6 at each side and 3 above and below: text of
    // 40 by 13 gives 52 by 19.
    return {metrics.horizontalAdvance(text) + 12, metrics.height() + 6};
}

QSize RoutineOriginBadge::sizeHint() const
{
    return badgeSize();
}

void RoutineOriginBadge::paint(QPainter& painter, const QPointF& topLeft, const QString& routineID,
                               const QWidget* widget)
{
    const QColor tint = DesignSystem::RoutineCardSurfaceColor::badgeTint(
        routineID, DesignSystem::colorSchemeOf(widget));
    const QRectF bounds(topLeft, badgeSize());
    QColor fill = tint;
    fill.setAlphaF(0.15);
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    // The painter may be a caller's, so its pen, font and hints are put back afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(capsule, fill);
    painter.setPen(tint);
    painter.setFont(badgeFont());
    painter.drawText(bounds, Qt::AlignCenter, text);
    painter.restore();
}

void RoutineOriginBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QPointF(0, 0), m_routineID, this);
}
