/*
 * Hooks the hide event, which closing and plain hiding both reach, to report the end and have the
 * popup deleted.
 */
#include "DesignSystem/Controls/ClosingPopup.h"

#include <utility>

namespace DesignSystem {

ClosingPopup::ClosingPopup(std::function<void()> closed, QWidget* parent)
    : QWidget(parent, Qt::Popup), m_closed(std::move(closed))
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void ClosingPopup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Emptied before the call, so a nested hide cannot report twice.
    if (m_closed)
        std::exchange(m_closed, {})();
    // WA_DeleteOnClose acts on a close, not on a mere hide.
    close();
}

} // namespace DesignSystem
