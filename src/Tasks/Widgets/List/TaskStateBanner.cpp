/*
 * Sizes and paints the banner with QPainter alone, without child widgets. setContent replaces the
 * content, refreshes the accessible texts, then asks for a new layout as well as a repaint,
 * because a detail that appears, goes or wraps differently changes the height. heightForWidth and
 * paintEvent work from the same fonts, paddings and 2-pixel gap between title and detail, so a
 * change to one must be matched in the other.
 */
#include "Tasks/Widgets/List/TaskStateBanner.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <algorithm>

using namespace DesignSystem;

namespace {

constexpr int bannerPaddingX = 13;
constexpr int bannerPaddingY = 11;
constexpr int bannerIconWidth = 16;
constexpr int bannerSpacing = 10;

QFont bannerTitleFont()
{
    return textFont(TextStyle::caption, QFont::DemiBold);
}
QFont bannerDetailFont()
{
    return textFont(TextStyle::caption2);
}

} // namespace

TaskStateBanner::TaskStateBanner(TaskStateBannerContent content, QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContent(std::move(content));
}

void TaskStateBanner::setContent(TaskStateBannerContent content)
{
    m_content = std::move(content);
    setAccessibleName(m_content.title);
    setAccessibleDescription(m_content.detail.value_or(QString()));
    updateGeometry();
    update();
}

QSize TaskStateBanner::sizeHint() const
{
    constexpr int preferredWidth = 240;
    // The hint's height follows the wrapping at the width the banner has now; 240 stands in only
    // while that width is zero.
    return {preferredWidth, heightForWidth(width() > 0 ? width() : preferredWidth)};
}

int TaskStateBanner::heightForWidth(int width) const
{
    int height = QFontMetrics(bannerTitleFont()).height();
    if (showsDetail()) {
        const QFontMetrics detail(bannerDetailFont());
        // At a width of 240 the detail gets 240 - 26 - 16 - 10 = 188 pixels. The floor of 1 keeps
        // the rectangle valid when the banner is narrower than its own paddings.
        const int textWidth =
            std::max(1, width - 2 * bannerPaddingX - bannerIconWidth - bannerSpacing);
        const int wrapped =
            detail.boundingRect(QRect(0, 0, textWidth, 10'000), Qt::TextWordWrap, *m_content.detail)
                .height();
        // A one-line detail adds only its own height; a longer one stops at two lines, and
        // drawText clips the rest to its rectangle.
        height += 2 + std::min(wrapped, detail.height() * 2);
    }
    return height + bannerPaddingY * 2;
}

void TaskStateBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_content.color.resolve(this);
    fillRounded(painter, rect(), 10, faded(color, 0.1));
    strokeInside(painter, rect(), 10, faded(color, 0.48), 0.5);
    const QRect inner =
        rect().adjusted(bannerPaddingX, bannerPaddingY, -bannerPaddingX, -bannerPaddingY);
    // The 13-pixel symbol sits centred in the 16-pixel icon column: 1.5 + 13 + 1.5.
    paintSymbol(painter, QRectF(inner.left() + 1.5, inner.top(), 13, 13), m_content.icon, color);
    const int textLeft = inner.left() + bannerIconWidth + bannerSpacing;
    const QFont title = bannerTitleFont();
    const int titleHeight = QFontMetrics(title).height();
    painter.setFont(title);
    painter.setPen(color);
    painter.drawText(QRect(textLeft, inner.top(), inner.right() - textLeft, titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, m_content.title);
    if (!showsDetail())
        return;
    painter.setFont(bannerDetailFont());
    painter.setPen(SystemColor::secondaryLabel().resolve(this));
    painter.drawText(QRect(textLeft, inner.top() + titleHeight + 2, inner.right() - textLeft,
                           inner.bottom() - inner.top() - titleHeight - 2),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, *m_content.detail);
}
