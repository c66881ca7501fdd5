/*
 * Shows an icon, a value and a caption stacked in one painted widget, without child labels.
 * sizeHint() and paintEvent() walk the same column of paddings, gaps and font heights, so a change
 * to one must be made in the other. Colours are resolved at each paint, and the accessible name is
 * kept as title and value together.
 */
#include "DesignSystem/Controls/MetricTile.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace DesignSystem {

namespace {

// A figure read out as text ("Tempo total: 2h 10m"), not as the frame a plain widget would be.
QAccessibleInterface* metricTileAccessible(const QString& className, QObject* object)
{
    // Null leaves other classes to other factories; the widget check guards the cast.
    if (className != QLatin1String("DesignSystem::MetricTile") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
}

} // namespace

static constexpr int padding = 16;
static constexpr int rowSpacing = 14;

// Shared by measuring and painting, as is captionFont(), so that the text fits the room asked for.
static QFont valueFont()
{
    return monospacedFont(textStyleSize(TextStyle::title), QFont::DemiBold);
}

static QFont captionFont()
{
    QFont font = monospacedFont(textStyleSize(TextStyle::caption2), QFont::Normal);
    font.setCapitalization(QFont::AllUppercase);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

MetricTile::MetricTile(const QString& title, const QString& value, const QString& icon,
                       std::optional<AdaptiveColor> iconColor, QWidget* parent)
    : QWidget(parent), m_title(title), m_value(value), m_icon(icon), m_iconColor(iconColor)
{
    // Installed once, by the first tile made.
    static const bool installed = [] {
        QAccessible::installFactory(metricTileAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(title + QStringLiteral(": ") + value);
    // The height is fixed to the hint while the width may grow.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MetricTile::setValue(const QString& value)
{
    m_value = value;
    // The name contains the value, so it has to be rebuilt with it or a screen reader would go on
    // reading the old figure.
    setAccessibleName(m_title + QStringLiteral(": ") + value);
    update();
}

AdaptiveColor MetricTile::iconColor() const
{
    // The accent is looked up at each call rather than stored in the constructor.
    return m_iconColor ? *m_iconColor : BrandAccent::color();
}

QSize MetricTile::sizeHint() const
{
    const int icon = qRound(textStyleSize(TextStyle::title2) * textScale());
    const QFontMetrics value(valueFont());
    const QFontMetrics caption(captionFont());
    // The caption is measured in upper case because its font draws it so, while m_title keeps the
    // caller's spelling.
    const int width =
        std::max(value.horizontalAdvance(m_value), caption.horizontalAdvance(m_title.toUpper()));
    // With an icon of 20, a value line of 30 and a caption line of 12, the height is 32 + 20 + 30
    // + 12 + 28 = 122.
    return {width + 2 * padding,
            2 * padding + icon + value.height() + caption.height() + 2 * rowSpacing};
}

void MetricTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRounded(painter, rect(), 8, faded(SystemColor::primaryLabel().resolve(this), 0.05));
    const int icon = qRound(textStyleSize(TextStyle::title2) * textScale());
    paintSymbol(painter, QRectF(padding, padding, icon, icon), m_icon, iconColor().resolve(this));
    // For those same sizes the value starts at 16 + 20 + 14 = 50 and the caption at 50 + 30 + 14 =
    // 94, ending at 106 with 16 left below.
    int y = padding + icon + rowSpacing;
    const QFontMetrics value(valueFont());
    painter.setFont(valueFont());
    painter.setPen(SystemColor::primaryLabel().resolve(this));
    painter.drawText(QRect(padding, y, width() - 2 * padding, value.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_value);
    y += value.height() + rowSpacing;
    painter.setFont(captionFont());
    painter.setPen(SystemColor::secondaryLabel().resolve(this));
    painter.drawText(QRect(padding, y, width() - 2 * padding, QFontMetrics(captionFont()).height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

} // namespace DesignSystem

#include "moc_MetricTile.cpp"
