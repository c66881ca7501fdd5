#include "DesignSystem/Controls/BrandImageView.h"

#include "DesignSystem/Icons/BrandImage.h"

#include <QPainter>

namespace DesignSystem {

BrandImageView::BrandImageView(const QString& name, int size, QWidget* parent)
    : QWidget(parent), m_name(name)
{
    setFixedSize(size, size);
    setFocusPolicy(Qt::NoFocus);
}

void BrandImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    BrandImage::paint(painter, rect(), m_name);
}

} // namespace DesignSystem
