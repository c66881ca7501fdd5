// The grey rounded box every task field is drawn in: it lights up with the accent gradient when
// hovered or pressed, and shows focus, an open menu or an invalid value with a 1-point border.
// With the `hoverFill` focus appearance, focus and an open menu show as the gradient instead.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QObject>
#include <optional>

class QPainter;
class QWidget;

namespace DesignSystem {

enum class AppTaskFieldFocusAppearance { outline, hoverFill };

struct AppTaskFieldSurfaceState {
    bool isEnabled = true;
    bool isFocused = false;
    bool isInvalid = false;
    bool isPresented = false;
    bool isPressed = false;
    bool respondsToHover = true;
    bool isHovering = false;
    AppTaskFieldFocusAppearance focusAppearance = AppTaskFieldFocusAppearance::outline;
};

struct AppTaskFieldSurface {
    AppTaskFieldSurface() = delete;
    static constexpr qreal cornerRadius = 6;

    // 0 when hidden, else the gradient's opacity (0.3, or 0.42 while pressed).
    static qreal highlightOpacity(const AppTaskFieldSurfaceState& state);
    // None draws no border.
    static std::optional<AdaptiveColor> borderColor(const AppTaskFieldSurfaceState& state);
    static void paint(QPainter& painter, const QRectF& rect, const AdaptiveColor& background,
                      const AppTaskFieldSurfaceState& state, ColorScheme scheme);
};

// The pointer over a field: not-allowed when disabled, the I-beam over text, else the pointing
// hand; set again on every movement and when the enabled flag changes under the pointer, and the
// arrow when the pointer leaves or the field leaves the screen.
class AppTaskFieldCursor : public QObject {
public:
    AppTaskFieldCursor(QWidget* field, bool isText);
    static Qt::CursorShape shape(bool isEnabled, bool isText);
    bool isHovering() const { return m_isHovering; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_field;
    bool m_isText;
    bool m_isHovering = false;
};

} // namespace DesignSystem
