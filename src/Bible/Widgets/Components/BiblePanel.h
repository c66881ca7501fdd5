// The rounded card that frames every panel of the Bible workspaces: its content stacked from
// the leading edge, 10 px apart, 14 px inside a filled rounded rectangle as wide as offered.
#pragma once

#include <QWidget>

class QVBoxLayout;

class BiblePanel : public QWidget {
public:
    explicit BiblePanel(QWidget* parent = nullptr);

    void addWidget(QWidget* content);
    QVBoxLayout* contentLayout() const { return m_layout; }

    static constexpr int inset = 14;
    static constexpr qreal cornerRadius = 10;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_layout;
};

namespace BiblePanels {
// The panel's fill and hairline, for a view that frames itself the way a panel does.
void paintSurface(QWidget* widget);
} // namespace BiblePanels
