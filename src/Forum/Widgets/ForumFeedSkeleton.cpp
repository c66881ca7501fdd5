/*
 * Paints a still picture of cards in the neutral colours of the theme, without child widgets or
 * stored state. The constants at the top feed both sizeHint and paintEvent, so the reserved height
 * and the drawn cards stay in step. The constructor takes its minimum height from sizeHint, and a
 * wider widget only stretches the cards.
 */
#include "Forum/Widgets/ForumFeedSkeleton.h"

#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

namespace {

constexpr int cardCount = 3;
constexpr int cardHeight = 132;
constexpr int cardSpacing = 12;
constexpr int cardMargin = 14;

} // namespace

ForumFeedSkeleton::ForumFeedSkeleton(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Carregando publicações"));
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(sizeHint().height());
}

QSize ForumFeedSkeleton::sizeHint() const
{
    // Three cards and the two gaps between them: 3 * 132 + 2 * 12 = 420.
    return {400, cardCount * cardHeight + (cardCount - 1) * cardSpacing};
}

void ForumFeedSkeleton::paintEvent(QPaintEvent*)
{
    using namespace DesignSystem;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would outline the cards and bars.
    painter.setPen(Qt::NoPen);
    const QColor surface = SystemColor::controlBackground().resolve(this);
    const QColor bar = SystemColor::tertiaryLabel().withOpacity(0.35).resolve(this);
    // Each placeholder text drawn redacted: a bar as long as the words would run, the body's
    // wrapped to at most two lines.
    const struct {
        QString text;
        TextStyle style;
        int lines;
    } texts[] = {
        {QStringLiteral("Categoria"), TextStyle::caption, 1},
        {QStringLiteral("Título provisório da publicação"), TextStyle::headline, 1},
        {QStringLiteral(
             "Texto provisório que preserva as dimensões do card durante o carregamento inicial."),
         TextStyle::body, 2},
    };
    for (int index = 0; index < cardCount; ++index) {
        // Cards start at 0, 144 and 288, one card height plus one gap apart.
        const QRectF card(0, index * (cardHeight + cardSpacing), width(), cardHeight);
        painter.setBrush(surface);
        painter.drawRoundedRect(card, 8, 8);
        painter.setBrush(bar);
        const qreal available = card.width() - 2 * cardMargin;
        qreal y = card.top() + cardMargin;
        for (const auto& line : texts) {
            const QFontMetricsF metrics(textFont(line.style));
            qreal remaining = metrics.horizontalAdvance(line.text);
            // Wraps by width alone: with 372 available, a text 500 long gives bars of 372 and 128.
            // Whatever is left after the permitted rows is dropped.
            for (int row = 0; row < line.lines && remaining > 0; ++row) {
                const qreal length = std::min(remaining, available);
                painter.drawRoundedRect(
                    QRectF(card.left() + cardMargin, y + 2, length, metrics.height() - 4), 3, 3);
                remaining -= length;
                y += metrics.height();
            }
            y += 10;
        }
    }
}
