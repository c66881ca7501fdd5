// The outer frame of a page: its content padded 20 points on every side and stretched to the
// full width, in a vertical scroll view anchored at the top when the page scrolls.
#pragma once

#include <QWidget>

class QScrollArea;

namespace DesignSystem {

class PageContainer : public QWidget {
public:
    PageContainer(bool scrolls, QWidget* content, QWidget* parent = nullptr);
    QScrollArea* scrollArea() const { return m_scrollArea; }
    static constexpr int padding = 20;

private:
    QScrollArea* m_scrollArea = nullptr;
};

} // namespace DesignSystem
