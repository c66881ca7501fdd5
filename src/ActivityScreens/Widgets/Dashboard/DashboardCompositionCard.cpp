/*
 * Shows the observed time as a ring with its total in the middle and two legend rows at its side.
 * The card's constructor builds the widgets with empty figures, and present() fills them all from
 * one set of metrics, handing the ring its part through setMetrics(). The ring keeps just the
 * seconds and the attributed share, and repaints when either differs. Its painting goes through
 * m_picture, which calls back into paintRing() for the actual strokes.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardCompositionCard.h"

#include "ActivityScreens/Dashboard/DashboardComposition.h"
#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLegendItem.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardPainting.h"
#include "DesignSystem/Controls/SpokenByParent.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace DesignSystem;
using Tone = AnalyticsColor::Tone;
namespace Texts = DashboardTexts;

namespace {

constexpr qreal fullTurn = 360 * 16; // QPainter's arcs go in sixteenths of a degree

} // namespace

DashboardCompositionRing::DashboardCompositionRing(QWidget* parent) : QWidget(parent)
{
    // Fixed, so that width() is already right when present() fits the total into the ring, even
    // before a first layout pass.
    setFixedSize(int(DashboardComposition::ringSize), int(DashboardComposition::ringSize));
    setAccessibleName(Texts::ringName);
}

QSize DashboardCompositionRing::sizeHint() const
{
    return {int(DashboardComposition::ringSize), int(DashboardComposition::ringSize)};
}

void DashboardCompositionRing::setMetrics(const DashboardMetrics& metrics)
{
    const double share = DashboardComposition::attributedShare(metrics);
    // Exact comparison is enough here: the question is whether the same figures came again, not
    // whether they are close.
    if (metrics.seconds == m_seconds && share == m_share)
        return;
    m_seconds = metrics.seconds;
    m_share = share;
    // Needed as well as update(), which by itself just leads to paintEvent() and so to the picture
    // as it is held.
    m_picture.invalidate();
    update();
}

QString DashboardCompositionRing::accessibleValue() const
{
    return Texts::duration(m_seconds);
}

void DashboardCompositionRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_picture.draw(painter, *this, [this](QPainter& picture) { paintRing(picture); });
}

// Paints in layers, each over the one before: the full base circle, the attributed arc, the hatch
// on the remainder, then the boundary ticks. Without observed time the work ends after the first
// two steps, with the base in the track's tone.
void DashboardCompositionRing::paintRing(QPainter& painter) const
{
    using DashboardComposition::ringInset;
    using DashboardComposition::ringStroke;
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so half of the stroke falls outside this circle. The inset has
    // to be at least that half, or the widget's edge would cut the ring.
    const QRectF circle = QRectF(rect()).adjusted(ringInset, ringInset, -ringInset, -ringInset);
    const bool observed = m_seconds > 0;
    painter.setPen(QPen(DashboardPainting::tone(observed ? Tone::unassigned : Tone::track, this),
                        ringStroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawEllipse(circle);
    // Twelve o'clock is 90 degrees in QPainter's counter-clockwise angles; negative spans
    // run clockwise.
    const int attributedSpan = -int(std::round(m_share * fullTurn));
    // A share of 0.25 gives 0.25 * 5760 = 1440 sixteenths, so a span of -1440: a quarter turn
    // clockwise from twelve to three o'clock. A share too small for half a sixteenth rounds to 0
    // and draws no arc.
    if (attributedSpan != 0) {
        painter.setPen(QPen(DashboardPainting::tone(Tone::azure, this), ringStroke, Qt::SolidLine,
                            Qt::FlatCap, Qt::MiterJoin));
        painter.drawArc(circle, 90 * 16, attributedSpan);
    }
    if (!observed)
        return;
    // The hatch lies exactly on the unattributed arc: the arc's stroke is its mask.
    QPainterPath arc;
    // QPainterPath counts in whole degrees, hence the division by 16. With the span of -1440 the
    // path starts at 90 - 90 = 0 degrees, where the attributed arc ended, and sweeps -(360 - 90) =
    // -270 degrees, clockwise back to twelve o'clock.
    arc.arcMoveTo(circle, 90 + attributedSpan / 16.0);
    arc.arcTo(circle, 90 + attributedSpan / 16.0, -(360 + attributedSpan / 16.0));
    QPainterPathStroker stroker;
    stroker.setWidth(ringStroke);
    stroker.setCapStyle(Qt::FlatCap);
    const QColor boundary = DashboardPainting::tone(Tone::seriesBoundary, this);
    // At a full share the sweep is 0, which leaves nothing to hatch.
    if (m_share < 1) {
        // The clip must not outlast the hatch, or it would also cut the ticks drawn below.
        painter.save();
        painter.setClipPath(stroker.createStroke(arc));
        DashboardPainting::paintHatch(painter, QRectF(rect()), boundary, 1.25);
        painter.restore();
    }
    painter.setPen(QPen(boundary, 2));
    painter.drawLines(DashboardComposition::boundaryTicks(m_share, QSizeF(size())));
}

DashboardCompositionCard::DashboardCompositionCard(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(DashboardLabels::sectionTitle(Texts::compositionTitle));

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    m_ring = new DashboardCompositionRing;
    // The centre label: the total over "observados".
    auto* centre = new QVBoxLayout(m_ring);
    // The layout sits on the ring itself, so the labels are its children and paint over it. These
    // side margins are the 32 that present() subtracts from the ring's width.
    centre->setContentsMargins(16, 16, 16, 16);
    centre->setSpacing(2);
    centre->addStretch();
    m_total = DashboardLabels::primary(QString(), TextStyle::title2, QFont::DemiBold);
    // The total stays on one line, which is what present() measures when it picks the font size.
    m_total->setWordWrap(false);
    m_total->setAlignment(Qt::AlignCenter);
    centre->addWidget(m_total);
    auto* observed = DashboardLabels::secondary(Texts::observed, TextStyle::caption2);
    observed->setAlignment(Qt::AlignCenter);
    centre->addWidget(observed);
    // The ring's interface says the total and the caption as its value.
    DesignSystem::speakThroughParent(m_total);
    DesignSystem::speakThroughParent(observed);
    centre->addStretch();
    row->addWidget(m_ring, 0, Qt::AlignVCenter);

    auto* legend = new QVBoxLayout;
    legend->setSpacing(12);
    // Each legend row is a widget and not a bare layout because present() gives it an accessible
    // name that joins its texts.
    m_attributedRow = new QWidget;
    auto* attributed = new QVBoxLayout(m_attributedRow);
    attributed->setContentsMargins(0, 0, 0, 0);
    attributed->setSpacing(2);
    attributed->addWidget(
        new DashboardLegendItem(Texts::attributed, {Tone::azure}, Texts::attributed));
    m_percent = DashboardLabels::primary(QString(), TextStyle::title2, QFont::Medium);
    attributed->addWidget(m_percent);
    m_attributed = DashboardLabels::secondary(QString(), TextStyle::caption);
    attributed->addWidget(m_attributed);
    m_unattributedRow = new QWidget;
    auto* unattributed = new QVBoxLayout(m_unattributedRow);
    unattributed->setContentsMargins(0, 0, 0, 0);
    unattributed->setSpacing(2);
    unattributed->addWidget(new DashboardLegendItem(Texts::unattributed, {Tone::unassigned, true},
                                                    Texts::unattributed + Texts::hatchedSuffix));
    m_unattributed = DashboardLabels::primary(QString(), TextStyle::title3, QFont::Medium);
    unattributed->addWidget(m_unattributed);
    legend->addWidget(m_attributedRow);
    legend->addWidget(m_unattributedRow);
    row->addLayout(legend, 1);
    column->addLayout(row);
    column->addWidget(DashboardLabels::secondary(Texts::compositionNote, TextStyle::caption));
}

void DashboardCompositionCard::present(const DashboardMetrics& metrics)
{
    m_ring->setMetrics(metrics);
    m_total->setText(Texts::duration(metrics.seconds));
    // A long total shrinks to 70 % before it would be cut.
    QFont font = textFont(TextStyle::title2, QFont::DemiBold);
    const qreal room = m_ring->width() - 32;
    const qreal natural = QFontMetricsF(font).horizontalAdvance(m_total->text());
    // With room for 100 and a natural width of 125 the factor is 0.8, so 20 pixels become 16; a
    // natural width of 200 would give 0.5, which is raised to 0.7, so 14. The result is rounded
    // down. This relies on a font sized in pixels, since pixelSize() is -1 for one sized in
    // points.
    if (natural > room)
        font.setPixelSize(std::max(1, int(font.pixelSize() * std::max(0.7, room / natural))));
    m_total->setFont(font);
    m_percent->setText(Texts::percentText(metrics.attributionPercent()));
    m_attributed->setText(Texts::duration(metrics.assignedSeconds));
    m_unattributed->setText(Texts::duration(DashboardComposition::unattributedSeconds(metrics)));
    // Reads the texts back from the labels, so the names have to be made after the labels are set.
    m_attributedRow->setAccessibleName(Texts::attributed + QStringLiteral(", ") +
                                       m_percent->text() + QStringLiteral(", ") +
                                       m_attributed->text());
    m_unattributedRow->setAccessibleName(Texts::unattributed + Texts::hatchedSuffix +
                                         QStringLiteral(", ") + m_unattributed->text());
}

QString DashboardCompositionCard::attributedPercentText() const
{
    return m_percent->text();
}

#include "moc_DashboardCompositionCard.cpp"
