/*
 * Paints a diagonal gradient over the whole widget and centres one translucent card on it with
 * stretches on all four sides. The constructor builds the card together with an empty column
 * layout, which a screen then fills through the header's accessors. Colours are resolved inside
 * the paint events, so each repaint picks up the current ones.
 */
#include "DesignSystem/Layout/GateScreen.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace DesignSystem {

namespace {

constexpr qreal cardRadius = 22;

// The card the content sits on: a translucent window surface with a hairline edge.
class GateCard final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the 1-pixel outline on pixel centres, where it stays sharp and
        // is not cut off at the widget's edge.
        const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(bounds, cardRadius, cardRadius);
        QColor surface = SystemColor::windowBackground().resolve(this);
        // The remaining 8 percent lets the screen's gradient show through the card.
        surface.setAlphaF(0.92);
        painter.fillPath(path, surface);
        painter.setPen(QPen(SystemColor::separator().resolve(this), 1));
        painter.drawPath(path);
    }
};

} // namespace

GateScreen::GateScreen(int cardMaxWidth, QWidget* parent) : QWidget(parent), m_card(new GateCard)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(30, 30, 30, 30);
    outer->addStretch(1);
    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    m_card->setMaximumWidth(cardMaxWidth);
    m_card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A stretch of 100 against 1 on each side gives the card nearly all the width until it reaches
    // its maximum. In an 860-pixel window the margins leave 800, so a card limited to 500 has 150
    // on either side.
    centre->addWidget(m_card, 100);
    centre->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);
    m_cardLayout = new QVBoxLayout(m_card);
    m_cardLayout->setContentsMargins(30, 30, 30, 30);
    m_cardLayout->setSpacing(20);
}

QWidget* GateScreen::symbolRow(const QString& systemImage, QLabel* text, const AdaptiveColor& color,
                               int size)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Top alignment keeps the symbol beside the first line when the text wraps; the text takes the
    // remaining width.
    layout->addWidget(new SymbolLabel(systemImage, color, size), 0, Qt::AlignTop);
    layout->addWidget(text, 1);
    return row;
}

void GateScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    const QColor surface = BrandColor::kanbanSurface().resolve(this);
    const QColor dawn = BrandColor::dawn().resolve(this);
    gradient.setColorAt(0, surface);
    // The middle stop mixes 84 percent surface with 16 percent dawn. The weights add up to 1, so
    // no channel leaves its range: 0.5 and 1.0 give 0.42 + 0.16 = 0.58.
    gradient.setColorAt(0.5, QColor::fromRgbF(surface.redF() * 0.84 + dawn.redF() * 0.16,
                                              surface.greenF() * 0.84 + dawn.greenF() * 0.16,
                                              surface.blueF() * 0.84 + dawn.blueF() * 0.16));
    gradient.setColorAt(1, surface);
    painter.fillRect(rect(), gradient);
}

} // namespace DesignSystem
