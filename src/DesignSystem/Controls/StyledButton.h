// A push button drawn with one of the shared button styles: the style gives the hover, press,
// selected and disabled feedback; the label (a symbol and/or a text) is the caller's.
#pragma once

#include "DesignSystem/Rules/ButtonStyle.h"
#include "DesignSystem/Theme/MeasuredAdvance.h"
#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QAbstractButton>
#include <QMargins>
#include <optional>

class QVariantAnimation;

namespace DesignSystem {

class PointerCursor;

class StyledButton : public QAbstractButton {
    Q_OBJECT
public:
    // Between the symbol and the text of the label.
    static constexpr int symbolTextSpacing = 6;

    explicit StyledButton(ButtonStyle style, QWidget* parent = nullptr);

    ButtonStyle buttonStyle() const { return m_style; }
    void setSelected(bool isSelected);
    bool isSelected() const { return m_isSelected; }
    void setAnimatesHover(bool animatesHover) { m_animatesHover = animatesHover; }
    bool isHovering() const { return m_isHovering; }

    // The label: an optional symbol before an optional text.
    void setSymbol(const QString& systemImage, qreal glyphSize, bool usesBrandPalette = false);
    void setLabelFont(const QFont& font);
    // Text and symbol colour; the primary label colour when none is given.
    void setForeground(std::optional<AdaptiveColor> foreground);
    void setContentPadding(const QMargins& padding);
    // Menu rows start their label at the leading edge; other buttons centre it.
    void setLabelLeading(bool leading) { m_labelLeading = leading; }
    // A fixed square or rectangle instead of the label's own size.
    void setFixedContentSize(std::optional<QSize> size);
    // Controls that show focus their own way turn the ring off.
    void setDrawsFocusRing(bool drawsFocusRing) { m_drawsFocusRing = drawsFocusRing; }
    // Drawn faded as a whole at this opacity, over the style's own look; 1 draws it as it is.
    void setFadedOpacity(qreal opacity);

    ButtonState currentState() const;
    ButtonLook currentLook() const { return m_look; }
    // Settles the hover and press animations at once.
    void finishAnimations();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

    // The shape's background under the label; the base draws the style's gradient fill.
    virtual void paintBackground(QPainter& painter, const QRectF& bounds);
    virtual void paintLabel(QPainter& painter, const QRectF& bounds);
    // The keyboard focus ring follows the control's shape.
    virtual qreal focusRingRadius(const QRectF& bounds) const;
    QColor foregroundColor() const;
    QSize labelSize() const;

private:
    void paintButton(QPainter& painter);
    void setHovering(bool isHovering);
    void retarget(int durationMs);
    // Whether a change of look can be seen, and so eases: the button is shown and was painted
    // since. One made disabled before its first paint takes its look at once.
    bool isOnScreen() const { return isVisible() && m_wasPaintedShown; }

    ButtonStyle m_style;
    bool m_isSelected = false;
    bool m_animatesHover = true;
    bool m_isHovering = false;
    bool m_wasDown = false;
    QString m_symbol;
    bool m_labelLeading = false;
    qreal m_glyphSize = 0;
    bool m_usesBrandPalette = false;
    bool m_drawsFocusRing = true;
    bool m_wasPaintedShown = false;
    qreal m_fadedOpacity = 1;
    std::optional<AdaptiveColor> m_foreground;
    QMargins m_padding;
    std::optional<QSize> m_fixedContentSize;
    mutable MeasuredAdvance m_textAdvance;
    PointerCursor* m_cursor = nullptr;

    ButtonLook m_look;
    ButtonLook m_fromLook;
    ButtonLook m_targetLook;
    QVariantAnimation* m_animation;
};

} // namespace DesignSystem
