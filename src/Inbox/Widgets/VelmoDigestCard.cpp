/*
 * Paints one digest card as a button and keeps it in step with the content value it was last
 * given. setContent stores a changed content, mirrors it into the object name, accessible name and
 * selection, then settles the spinner and asks for a repaint. Painting reads that stored content
 * and the spinner's current angle. Fonts and glyph sizes come afresh from the small helpers at
 * each call, so the size hints and the painted rows rest on the same numbers and must be changed
 * together.
 */
#include "Inbox/Widgets/VelmoDigestCard.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

using namespace DesignSystem;

namespace {

constexpr qreal metricSpacing = 16;
constexpr qreal statusSpacing = 6;

QFont titleFont()
{
    return textFont(TextStyle::caption, QFont::DemiBold);
}

// The symbols a little larger than the text beside them, so that their detail shows.
qreal titleGlyph()
{
    // Rounded to a whole number: a caption size of 12 at scale 1 gives 15.6, so 16.
    return std::round(textStyleSize(TextStyle::caption) * textScale() * 1.3);
}

// Shared by the title row's chevron and the status line's mark; a caption2 size of 11 at scale 1
// gives 12.1, so 12.
qreal smallGlyph()
{
    return std::round(textStyleSize(TextStyle::caption2) * textScale() * 1.1);
}

QFont valueFont()
{
    return textFont(TextStyle::title2, QFont::DemiBold);
}

QFont captionFont()
{
    return textFont(TextStyle::caption2);
}

// The title row, the two-line metrics and the status line, with the spacing between them.
qreal contentHeight()
{
    // The row is as tall as the taller of text and symbol. paintLabel takes the same maximum for
    // its title row; if the two differed, the status line would no longer end where the card's
    // padding begins.
    const qreal title = std::max(QFontMetricsF(titleFont()).height(), titleGlyph());
    const qreal metrics =
        QFontMetricsF(valueFont()).height() + QFontMetricsF(captionFont()).height();
    const qreal status = QFontMetricsF(captionFont()).height();
    return title + VelmoDigestCard::spacing + metrics + VelmoDigestCard::spacing + status;
}

} // namespace

VelmoDigestCard::VelmoDigestCard(QWidget* parent)
    : StyledButton(ButtonStyle::content, parent), m_spinner(new QVariantAnimation(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContentPadding(QMargins(padding, padding, padding, padding));
    pointerCursor(this, true, false);
    setAccessibleDescription(VelmoDigestCardContent::accessibilityHint);
    m_spinner->setStartValue(0.0);
    m_spinner->setEndValue(360.0);
    m_spinner->setDuration(900);
    // A loop count of -1 repeats without end, so the animation runs until runSpinner stops it.
    m_spinner->setLoopCount(-1);
    // Each step of the animation repaints the card; qOverload<> picks the update() that takes no
    // arguments.
    connect(m_spinner, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    // The kind is read when the click comes, not when the card is built, because setContent may
    // have changed it since.
    connect(this, &QAbstractButton::clicked, this, [this] { emit openRequested(m_content.kind); });
}

// The board hands its cards their content on every change of the page, a keystroke included.
void VelmoDigestCard::setContent(const VelmoDigestCardContent& content)
{
    if (content == m_content)
        return;
    // Stored before the calls below, since runSpinner and the paint methods read m_content and not
    // the argument.
    m_content = content;
    setObjectName(QStringLiteral("digestCard:") + InboxSummaryKinds::rawValue(content.kind));
    setAccessibleName(content.accessibilityLabel());
    setSelected(content.isSelected);
    runSpinner();
    update();
}

QSize VelmoDigestCard::sizeHint() const
{
    // The vertical size policy is Fixed, so this height, the same as the minimum, is the one a
    // layout gives the card.
    return {260, minimumSizeHint().height()};
}

QSize VelmoDigestCard::minimumSizeHint() const
{
    // Rounded up so that a fraction of a pixel is not cut off. A content height of 70.4 gives 71 +
    // 24 = 95, above the floor of 94; one of 60 gives 84, and the floor wins.
    const int height = int(std::ceil(contentHeight())) + 2 * padding;
    return {160, std::max(minimumHeight, height)};
}

bool VelmoDigestCard::hitButton(const QPoint& position) const
{
    // Uses the radius of the painted background, so a press in the corner outside the curve does
    // not hit the card.
    return roundedPath(rect(), radius).contains(position);
}

void VelmoDigestCard::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter click at once, on the press; other keys keep the base class's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    StyledButton::keyPressEvent(event);
}

void VelmoDigestCard::showEvent(QShowEvent* event)
{
    StyledButton::showEvent(event);
    // Qt has already marked the widget visible when this event arrives, and no longer visible in
    // hideEvent, so runSpinner can rely on isVisible() in both.
    runSpinner();
}

void VelmoDigestCard::hideEvent(QHideEvent* event)
{
    StyledButton::hideEvent(event);
    runSpinner();
}

// Only while a digest is being made and someone can see it.
void VelmoDigestCard::runSpinner()
{
    const bool spins = m_content.isGenerating && isVisible();
    // A spinner that already turns is left alone, so a new content during generation does not
    // throw the ring back to its start.
    if (spins && m_spinner->state() != QAbstractAnimation::Running)
        m_spinner->start();
    else if (!spins)
        m_spinner->stop();
}

void VelmoDigestCard::paintBackground(QPainter& painter, const QRectF& bounds)
{
    const QColor tint = m_content.tint.resolve(this);
    fillRounded(painter, bounds, radius, faded(tint, VelmoDigestCardContent::backgroundOpacity));
    strokeInside(painter, bounds, radius, faded(tint, m_content.borderOpacity()),
                 m_content.borderWidth());
}

void VelmoDigestCard::paintLabel(QPainter& painter, const QRectF& bounds)
{
    const QColor tint = m_content.tint.resolve(this);
    const QColor primary = SystemColor::primaryLabel().resolve(this);
    const QColor secondary = SystemColor::secondaryLabel().resolve(this);

    // The kind's symbol and title in the tint; the chevron at the trailing end.
    const QFontMetricsF titleMetrics(titleFont());
    const QRectF titleRow(bounds.left(), bounds.top(), bounds.width(),
                          std::max(titleMetrics.height(), titleGlyph()));
    const qreal chevron = smallGlyph();
    paintSymbol(
        painter,
        QRectF(titleRow.right() - chevron, titleRow.center().y() - chevron / 2, chevron, chevron),
        QStringLiteral("chevron.right"), secondary);
    const qreal glyph = titleGlyph();
    paintSymbol(painter, QRectF(titleRow.left(), titleRow.center().y() - glyph / 2, glyph, glyph),
                m_content.systemImage(), tint);
    const qreal textLeft = titleRow.left() + glyph + 5;
    // What is left between symbol and chevron: in a row 236 wide with a glyph of 16 and a chevron
    // of 12, the text starts at 21 and gets 236 - 12 - 4 - 21 = 199.
    const qreal textWidth = titleRow.right() - chevron - 4 - textLeft;
    painter.setFont(titleFont());
    painter.setPen(m_content.titleColor.resolve(this));
    painter.drawText(QRectF(textLeft, titleRow.top(), textWidth, titleRow.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_content.title(), Qt::ElideRight, textWidth));

    // The two counters, each its value over its caption.
    const QFontMetricsF valueMetrics(valueFont());
    const QFontMetricsF captionMetrics(captionFont());
    const qreal metricsTop = titleRow.bottom() + spacing;
    qreal x = bounds.left();
    // Captures x by reference: each call draws at x and leaves it where the next counter begins.
    // The points given to drawText are baselines, hence the ascents added to the tops.
    const auto drawMetric = [&](qsizetype value, const QString& caption) {
        const QString text = VelmoDigestCardContent::formatted(value);
        painter.setFont(valueFont());
        painter.setPen(primary);
        painter.drawText(QPointF(x, metricsTop + valueMetrics.ascent()), text);
        painter.setFont(captionFont());
        painter.setPen(secondary);
        painter.drawText(QPointF(x, metricsTop + valueMetrics.height() + captionMetrics.ascent()),
                         caption);
        // Moves on by the wider of the two lines, so neither can run into the next counter: a
        // value 18 wide over a caption 60 wide moves x by 60 + 16 = 76.
        x += std::max(valueMetrics.horizontalAdvance(text),
                      captionMetrics.horizontalAdvance(caption)) +
             metricSpacing;
    };
    drawMetric(m_content.primaryValue, m_content.primaryLabel);
    drawMetric(m_content.secondaryValue, m_content.secondaryLabel);

    // Follows the same sum as contentHeight; a row added here needs its height there as well.
    const qreal statusTop = metricsTop + valueMetrics.height() + captionMetrics.height() + spacing;
    paintStatus(painter, QRectF(bounds.left(), statusTop, bounds.width(), captionMetrics.height()));
}

void VelmoDigestCard::paintStatus(QPainter& painter, const QRectF& row)
{
    const QColor secondary = SystemColor::secondaryLabel().resolve(this);
    const qreal mark = smallGlyph();
    const QRectF markRect(row.left(), row.center().y() - mark / 2, mark, mark);
    if (const std::optional<QString> symbol = m_content.statusSymbol()) {
        paintSymbol(painter, markRect, *symbol, secondary);
    } else {
        // A small spinner: three quarters of a ring, turning.
        painter.save();
        painter.setPen(QPen(secondary, 1.5, Qt::SolidLine, Qt::RoundCap));
        // Inset by 1 because half of the 1.5 wide pen, 0.75, falls outside the arc's own line.
        const QRectF ring = markRect.adjusted(1, 1, -1, -1);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise, so the minus makes the
        // ring turn clockwise: at 90 degrees the start is -1440.
        const int start = int(-m_spinner->currentValue().toDouble() * 16);
        painter.drawArc(ring, start, 270 * 16);
        painter.restore();
    }
    const QFontMetricsF metrics(captionFont());
    const qreal textLeft = markRect.right() + statusSpacing;
    const qreal width = row.right() - textLeft;
    painter.setFont(captionFont());
    painter.setPen(secondary);
    painter.drawText(QRectF(textLeft, row.top(), width, row.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(m_content.statusText(), Qt::ElideRight, width));
}

#include "moc_VelmoDigestCard.cpp"
