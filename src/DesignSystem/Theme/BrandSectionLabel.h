// A section label above a screen's section: the brand section-label font, the text upper-cased,
// 0.8 letter tracking, in the secondary label colour.
#pragma once

#include "DesignSystem/Theme/MeasuredAdvance.h"
#include <QWidget>

namespace DesignSystem {

class BrandSectionLabel : public QWidget {
    // Views and tests find their section labels by type.
    Q_OBJECT

public:
    explicit BrandSectionLabel(const QString& text, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    mutable MeasuredAdvance m_advance;
};

} // namespace DesignSystem
