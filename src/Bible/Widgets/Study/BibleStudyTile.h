// The study workspace's tile: a rounded button that is tinted and outlined while selected (a
// word card).
#pragma once

#include <QWidget>

class BibleSidebarButton;

class BibleStudyTile final : public QWidget {
    Q_OBJECT
public:
    explicit BibleStudyTile(bool isSelected, QWidget* parent = nullptr);

    BibleSidebarButton* button() const { return m_button; }
    bool isSelected() const { return m_isSelected; }

    // As tall as its content wrapped at the narrowest width the tile is given, so the
    // tiles of one grid or list line up.
    void setNarrowestWidth(int width) { m_narrowestWidth = width; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BibleSidebarButton* m_button;
    bool m_isSelected;
    int m_narrowestWidth = 150;
};
