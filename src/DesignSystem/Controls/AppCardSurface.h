// The shared card: a rounded filled shape with a hairline border that reacts to selection,
// keyboard focus, hover and press, and dims when disabled. The caller owns every state but the
// hover; the state fill and the border lie over the content.
#pragma once

#include "DesignSystem/Tokens/AccentGradient.h"

#include <QWidget>

namespace DesignSystem {

class AnimatedValue;

enum class AppCardRole { standard, inset, accent, warning };

struct AppCardState {
    bool isSelected = false;
    bool isInteractive = true;
    bool isEnabled = true;
    bool isPressed = false;
    bool isFocused = false;
    bool animatesHover = true;
    qreal cornerRadius = 10;
};

struct AppCardLook {
    AdaptiveColor baseFill;
    enum class Fill { clear, selected, hoverGradient } stateFill = Fill::clear;
    AdaptiveColor border;
    qreal borderWidth = 0.5;
    qreal opacity = 1;
    qreal scale = 1;

    static AppCardLook make(AppCardRole role, const AppCardState& state, bool isHovering);
};

class AppCardSurface : public QWidget {
public:
    AppCardSurface(AppCardRole role, AppCardState state, QWidget* content,
                   QWidget* parent = nullptr);
    void setCardState(const AppCardState& state);
    AppCardRole role() const { return m_role; }
    void setRole(AppCardRole role);
    const AppCardState& cardState() const { return m_state; }
    bool isHovering() const { return m_isHovering; }
    AppCardLook look() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Overlay;
    void setHovering(bool isHovering);
    QRectF shapeRect() const;

    AppCardRole m_role;
    AppCardState m_state;
    bool m_isHovering = false;
    AnimatedValue* m_hover;
    AnimatedValue* m_press;
    Overlay* m_overlay;
};

} // namespace DesignSystem
