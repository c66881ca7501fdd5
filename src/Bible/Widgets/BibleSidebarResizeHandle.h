// The drag handle before the study sidebar: dragging left widens the sidebar, right narrows it,
// within its limits; with the keyboard, the arrow keys change the width by 24 px.
#pragma once

#include <QWidget>

#include <optional>

class BibleSidebarResizeHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr double keyboardStep = 24;

    BibleSidebarResizeHandle(double minimum, double maximum, QWidget* parent = nullptr);

    void setWidthValue(double width) { m_width = width; }
    double clamped(double width) const { return std::clamp(width, m_minimum, m_maximum); }

signals:
    void widthChosen(double width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double m_minimum;
    double m_maximum;
    double m_width = 0;
    std::optional<double> m_dragStartWidth;
    qreal m_dragStartX = 0;
};
