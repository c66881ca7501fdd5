// The sidebar's trailing edge: a 1-point divider with an 8-point strip over its centre that
// resizes the sidebar. A drag starts after 10 points, follows the pointer live and settles the
// width on release, within 200 to 280 points.
#pragma once

#include <QWidget>

class MainWindowState;

class SidebarResizeHandle : public QWidget {
public:
    static constexpr int handleWidth = 8;
    static constexpr int dragThreshold = 10;

    explicit SidebarResizeHandle(MainWindowState& state, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MainWindowState& m_state;
    qreal m_pressX = 0;
    bool m_isPressed = false;
    bool m_isDragging = false;
};
