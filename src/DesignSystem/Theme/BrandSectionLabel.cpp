/*
 * Draws one line of text in the brand label font and reports a size hint that matches it. The text
 * keeps its given case in m_text and the accessible name; only the font upper-cases it.
 */
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

namespace DesignSystem {

static QFont sectionFont()
{
    QFont font = BrandFonts::sectionLabel();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    font.setCapitalization(QFont::AllUppercase);
    return font;
}

BrandSectionLabel::BrandSectionLabel(const QString& text, QWidget* parent)
    : QWidget(parent), m_text(text)
{
    setFont(sectionFont());
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BrandSectionLabel::setText(const QString& text)
{
    m_text = text;
    setAccessibleName(text);
    // The width hint depends on the text, so the layout has to ask again; m_advance notices the
    // new text by itself.
    updateGeometry();
    update();
}

QSize BrandSectionLabel::sizeHint() const
{
    return {m_advance.of(m_text.toUpper(), font()), QFontMetrics(font()).height()};
}

void BrandSectionLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Resolved at each paint, so no colour is kept from an earlier appearance.
    painter.setPen(SystemColor::secondaryLabel().resolve(this));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace DesignSystem

#include "moc_BrandSectionLabel.cpp"
