// The dashed tile that ends a catalog grid and creates a new item: its title centred, the hover
// gradient under the pointer, and a dashed border in the selection colour while focused.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"

#include <functional>

namespace DesignSystem {

class AnimatedValue;

class CatalogCreationCard : public StyledButton {
    Q_OBJECT
public:
    CatalogCreationCard(const QString& title, const QString& accessibilityHint,
                        std::function<void()> action, QWidget* parent = nullptr);
    static constexpr int cardHeight = 132;
    QSize sizeHint() const override;

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    AnimatedValue* m_hover;
};

} // namespace DesignSystem
