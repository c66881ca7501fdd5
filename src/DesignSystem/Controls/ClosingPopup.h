// A popup window that closes on a click outside it, deletes itself, and says once that it
// went, however it was closed.
#pragma once

#include <QWidget>
#include <functional>

namespace DesignSystem {

class ClosingPopup : public QWidget {
public:
    explicit ClosingPopup(std::function<void()> closed);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::function<void()> m_closed;
};

} // namespace DesignSystem
