// The floating panel of one tooltip: caption text on a rounded translucent card with a hairline
// border. It never takes focus and lets the mouse through.
#pragma once

#include <QWidget>

namespace DesignSystem {

class TooltipPanel : public QWidget {
public:
    explicit TooltipPanel(const QString& text);
    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace DesignSystem
