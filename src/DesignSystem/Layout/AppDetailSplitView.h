// A content column with a resizable detail column beside it; in a narrow width the detail
// covers the content while it is presented. The divider's 8-point handle resizes the detail
// (dragging left widens it) and, for keyboard and assistive use, steps it by 24 points.
#pragma once

#include "DesignSystem/Rules/DetailSplitGeometry.h"

#include <QWidget>

namespace DesignSystem {

class AppDetailSplitView : public QWidget {
public:
    AppDetailSplitView(qreal idealWidth, bool isPresented, QWidget* main, QWidget* detail,
                       QWidget* parent = nullptr);

    // A new ideal width becomes the settled width.
    void setIdealWidth(qreal idealWidth);
    void setPresented(bool isPresented);
    qreal settledDetailWidth() const { return m_settledDetailWidth; }
    DetailSplitGeometry splitGeometry() const;
    QWidget* resizeHandle() const;

    // The drag in progress (its horizontal translation), and its end.
    void dragResize(qreal translation);
    void endDragResize(qreal translation);
    // An accessibility or keyboard step: +1 widens by 24 points, -1 narrows.
    void adjustDetailWidth(int steps);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Handle;
    void relayout();
    // Where the divider is painted; empty while the detail covers the content or is hidden.
    QRectF dividerRect() const;

    qreal m_idealWidth;
    bool m_isPresented;
    qreal m_settledDetailWidth;
    qreal m_resizeDelta = 0;
    QWidget* m_mainClip;
    QWidget* m_main;
    QWidget* m_detail;
    Handle* m_handle;
    QRectF m_paintedDivider;
};

} // namespace DesignSystem
