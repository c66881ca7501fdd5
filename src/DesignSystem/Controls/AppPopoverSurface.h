// The container of popover content: padded, exactly `width` wide with its content at the
// leading edge. Drawn inside the window (a window overlay) it is its own floating card.
#pragma once

#include <QWidget>

namespace DesignSystem {

class AppPopoverSurface : public QWidget {
public:
    AppPopoverSurface(int width, int padding, bool isWindowOverlay, QWidget* content,
                      QWidget* parent = nullptr);
    bool isWindowOverlay() const { return m_isWindowOverlay; }

    static constexpr int cardRadius = 12;
    // Room for the card's shadow (radius 16, 6 points down) around an overlay card.
    static QMargins shadowMargins() { return {16, 10, 16, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isWindowOverlay;
};

} // namespace DesignSystem
