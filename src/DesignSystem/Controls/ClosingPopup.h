// A popup window that closes on a click outside it or Escape, deletes itself, and says once
// that it went, however it was closed (hidden by its owner too).
#pragma once

#include <QWidget>
#include <functional>

namespace DesignSystem {

class ClosingPopup : public QWidget {
public:
    explicit ClosingPopup(std::function<void()> closed, QWidget* parent = nullptr);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::function<void()> m_closed;
};

} // namespace DesignSystem
