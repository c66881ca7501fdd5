/*
 * Paints the two bars from values their setters store; a setter only schedules a repaint, and all
 * geometry is worked out in paintEvent from the current width. Both constructors share one setup,
 * which fixes the height at 16 pixels and registers the accessibility factory. The painting relies
 * on that height: capsules lie at y 4 with height 8, so they sit centred.
 */
#include "ActivityScreens/Widgets/SegmentTimeBars.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

using namespace DesignSystem;

namespace {

// The bars announce themselves as invisible, so screen readers skip them.
class HiddenTimeBar final : public QAccessibleWidget {
public:
    explicit HiddenTimeBar(QWidget* bar) : QAccessibleWidget(bar, QAccessible::Graphic) {}
    QAccessible::State state() const override
    {
        QAccessible::State hidden = QAccessibleWidget::state();
        hidden.invisible = true;
        return hidden;
    }
};

// Qt offers a class name and its object to the installed factories; a null result leaves the
// object to the others. The names are compared as strings, so renaming either bar class must be
// matched here, or it gets an ordinary accessible interface again.
QAccessibleInterface* hiddenTimeBars(const QString& className, QObject* object)
{
    const bool isBar = className == QLatin1String("SegmentSplitBar") ||
                       className == QLatin1String("SegmentMergeBar");
    return isBar && object->isWidgetType() ? new HiddenTimeBar(static_cast<QWidget*>(object))
                                           : nullptr;
}

void hideFromAssistiveTechnology(QWidget& bar)
{
    // A static local runs its initialiser once, so the factory is installed a single time however
    // many bars are created.
    static const bool installed = [] {
        QAccessible::installFactory(hiddenTimeBars);
        return true;
    }();
    Q_UNUSED(installed);
    bar.setFixedHeight(16);
    bar.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar.setAttribute(Qt::WA_TransparentForMouseEvents);
    bar.setFocusPolicy(Qt::NoFocus);
}

} // namespace

SegmentSplitBar::SegmentSplitBar(QWidget* parent) : QWidget(parent)
{
    hideFromAssistiveTechnology(*this);
}

void SegmentSplitBar::setFraction(double fraction)
{
    m_fraction = fraction;
    update();
}

void SegmentSplitBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const qreal width = this->width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(SystemColor::separator().resolve(scheme), 0.6));
    painter.drawPath(capsulePath(QRectF(0, 4, width, 8)));
    painter.setBrush(BrandAccent::color().resolve(scheme));
    painter.drawPath(capsulePath(QRectF(0, 4, std::max(0.0, m_fraction * width), 8)));
    // The two-pixel marker is centred on the split: at width 200 and fraction 0.25 the fill is 50
    // wide and the marker starts at 49. The clamps keep its left edge between 0 and width - 1.
    painter.fillRect(QRectF(std::max(0.0, std::min(m_fraction * width, width) - 1), 0, 2, 16),
                     SystemColor::primaryLabel().resolve(scheme));
}

SegmentMergeBar::SegmentMergeBar(QWidget* parent) : QWidget(parent)
{
    hideFromAssistiveTechnology(*this);
}

void SegmentMergeBar::setDurations(qint64 currentMilliseconds, qint64 candidateMilliseconds)
{
    m_current = currentMilliseconds;
    m_candidate = candidateMilliseconds;
    update();
}

void SegmentMergeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const qreal width = this->width();
    // The divisor is at least 1, so two zero durations draw empty bars instead of dividing by
    // zero. With width 200 and durations 30000 and 10000, first is 150 and second 50, and the
    // second capsule starts at 152 to leave a two-pixel gap.
    const qreal divisor = qreal(std::max<qint64>(m_current + m_candidate, 1));
    const qreal first = width * qreal(std::max<qint64>(0, m_current)) / divisor;
    const qreal second = width * qreal(std::max<qint64>(0, m_candidate)) / divisor;
    const QColor tint = BrandAccent::color().resolve(scheme);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawPath(capsulePath(QRectF(0, 4, first, 8)));
    painter.setBrush(faded(tint, 0.35));
    painter.drawPath(capsulePath(QRectF(first + 2, 4, second, 8)));
}

#include "moc_SegmentTimeBars.cpp"
