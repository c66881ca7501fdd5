// One of the brand's images at a fixed square size. Decoration only: a screen reader skips it.
#pragma once

#include "DesignSystem/Icons/BrandImage.h"

#include <QWidget>
#include <memory>

namespace DesignSystem {

class BrandImageView : public QWidget {
public:
    BrandImageView(const QString& name, int size, QWidget* parent = nullptr);
    ~BrandImageView() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    // Read from the view's making to its first paint.
    std::unique_ptr<BrandImage::ReadAhead> m_readAhead;
};

} // namespace DesignSystem
