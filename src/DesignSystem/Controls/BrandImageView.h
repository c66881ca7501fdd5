// One of the brand's images at a fixed square size. Decoration only: a screen reader skips it.
#pragma once

#include <QWidget>

namespace DesignSystem {

class BrandImageView : public QWidget {
public:
    BrandImageView(const QString& name, int size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
};

} // namespace DesignSystem
