/*
 * Paints a named image into a fixed square, starting a read-ahead at construction and ending it at
 * the first paint.
 */
#include "DesignSystem/Controls/BrandImageView.h"

#include "DesignSystem/Icons/BrandImage.h"

#include <QPainter>

namespace DesignSystem {

BrandImageView::BrandImageView(const QString& name, int size, QWidget* parent)
    : QWidget(parent), m_name(name), m_readAhead(std::make_unique<BrandImage::ReadAhead>(name))
{
    setFixedSize(size, size);
    setFocusPolicy(Qt::NoFocus);
}

BrandImageView::~BrandImageView() = default;

void BrandImageView::paintEvent(QPaintEvent*)
{
    // Handed over before the first BrandImage::paint, then dropped, so later paints skip this
    // step.
    if (m_readAhead) {
        m_readAhead->handOver();
        m_readAhead.reset();
    }
    QPainter painter(this);
    BrandImage::paint(painter, rect(), m_name);
}

} // namespace DesignSystem
