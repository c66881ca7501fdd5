// A container that lights its content up with the brand hover gradient while the pointer is
// over it and it is enabled.
#pragma once

#include <QWidget>

namespace DesignSystem {

class AnimatedValue;

class ModernHoverSurface : public QWidget {
public:
    ModernHoverSurface(QWidget* content, qreal cornerRadius, bool isEnabled,
                       QWidget* parent = nullptr);
    void setSurfaceEnabled(bool isEnabled);
    bool isHovering() const { return m_isHovering; }
    qreal hoverAmount() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool isHovering);

    qreal m_cornerRadius;
    bool m_isEnabled;
    bool m_isHovering = false;
    AnimatedValue* m_hover;
};

} // namespace DesignSystem
