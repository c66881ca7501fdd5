/*
 * Builds two surfaces that put caller-supplied content inside an AppCardSurface filling the whole
 * widget. The sidebar section first stacks a painted title row over the content and hands that
 * column to the card. The table surface hands its content over directly and keeps a pointer to it,
 * because each resize has to cut a new rounded mask for it.
 */
#include "DesignSystem/Layout/AppSectionSurfaces.h"

#include "DesignSystem/Controls/AppCardSurface.h"
#include "DesignSystem/Icons/AppIconSymbol.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace DesignSystem {

namespace {

// The section's title with its symbol, in the headline font.
class SectionTitle : public QWidget {
public:
    SectionTitle(const QString& title, const QString& symbol, bool usesBrandPalette)
        : m_title(title), m_symbol(symbol), m_usesBrandPalette(usesBrandPalette)
    {
        setFont(textFont(TextStyle::headline));
        setAccessibleName(title);
    }
    QSize sizeHint() const override
    {
        // The width reserves the full font height for the symbol, while paintEvent draws it 2
        // pixels smaller. At a font height of 20 the symbol is 18 wide, the text starts at 24 and
        // the hint allows 26 plus the text, so 2 pixels stay spare.
        const QFontMetrics metrics(font());
        return {metrics.height() + 6 + metrics.horizontalAdvance(m_title), metrics.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int glyph = QFontMetrics(font()).height() - 2;
        const QColor primary = SystemColor::primaryLabel().resolve(this);
        // Half the leftover height goes above the symbol, which keeps it level with the vertically
        // centred text when the row is taller than its hint.
        paintAppIconSymbol(painter, QRectF(0, (height() - glyph) / 2.0, glyph, glyph), m_symbol,
                           m_usesBrandPalette, primary, colorSchemeOf(this));
        painter.setPen(primary);
        painter.drawText(rect().adjusted(glyph + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         m_title);
    }

private:
    QString m_title;
    QString m_symbol;
    bool m_usesBrandPalette;
};

} // namespace

AppDetailSidebarSection::AppDetailSidebarSection(const QString& title, const QString& systemImage,
                                                 bool usesBrandPalette, QWidget* content,
                                                 QWidget* parent)
    : QWidget(parent)
{
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addWidget(new SectionTitle(title, systemImage, usesBrandPalette));
    column->addWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppCardSurface(
        AppCardRole::standard, {.isInteractive = false, .cornerRadius = 12}, inner, this));
}

AppTableSurface::AppTableSurface(QWidget* content, QWidget* parent)
    : QWidget(parent), m_content(content)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppCardSurface(
        AppCardRole::standard, {.isInteractive = false, .cornerRadius = 8}, content, this));
}

// The table is clipped to the card's rounded corners.
void AppTableSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QPainterPath path;
    // The radius repeats the card's cornerRadius of 8; change both together, or the content's
    // corners no longer follow the frame.
    path.addRoundedRect(QRectF(m_content->rect()), 8, 8);
    // A mask is a fixed shape in the content's own coordinates, so one cut for an earlier size
    // would crop a table that has grown.
    m_content->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace DesignSystem
