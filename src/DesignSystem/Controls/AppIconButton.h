// The square icon-only button: plain (the brand pill, with a selected state), bordered or
// prominent (a filled accent circle). Its title is its tooltip while enabled; unavailable, it
// stays in place, shows the not-allowed cursor and explains why.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"

#include <functional>

namespace DesignSystem {

enum class AppIconButtonAppearance { plain, bordered, prominent };

struct AppIconButtonOptions {
    AppIconButtonAppearance appearance = AppIconButtonAppearance::plain;
    bool isSelected = false;
    bool isEnabled = true;
    int hitTarget = 28;
    qreal glyphSize = 14;
    bool usesBrandPalette = false;
    int tooltipDelayMs = 500;
    std::optional<QString> accessibilityHint;
    std::optional<QString> disabledReason;
    std::optional<AdaptiveColor> foreground;

    bool operator==(const AppIconButtonOptions&) const = default;
};

class AppIconButton : public StyledButton {
    Q_OBJECT
public:
    AppIconButton(const QString& title, const QString& systemImage, AppIconButtonOptions options,
                  std::function<void()> action = {}, QWidget* parent = nullptr);

    void setOptions(const AppIconButtonOptions& options);
    const AppIconButtonOptions& options() const { return m_options; }
    QString disabledText() const;
    DelayedTooltip* titleTooltip() const { return m_titleTooltip.tooltip(); }

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    qreal focusRingRadius(const QRectF& bounds) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void apply();

    QString m_title;
    QString m_systemImage;
    AppIconButtonOptions m_options;
    PointerCursor* m_cursor;
    ConditionalDelayedTooltip m_titleTooltip;
    bool m_isPointerInside = false;
};

// The 34-point gold tile of screen headers: a symbol or the brand mark, brighter with a gold
// glow while the panel it opens is presented.
class VelmoHeaderButton : public StyledButton {
public:
    // An empty `systemImage` shows the brand mark.
    VelmoHeaderButton(const QString& title, const QString& systemImage, bool isPresented,
                      bool isEnabled = true, std::optional<QString> disabledReason = std::nullopt,
                      std::optional<QString> accessibilityHint = std::nullopt,
                      std::function<void()> action = {}, QWidget* parent = nullptr);

    void setPresented(bool isPresented);
    void setAvailability(bool isEnabled, std::optional<QString> disabledReason);
    bool isPresented() const { return m_isPresented; }
    QString disabledText() const;
    static constexpr int tileSize = 34;

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;
    qreal focusRingRadius(const QRectF&) const override { return 9; }

private:
    void apply();

    QString m_title;
    QString m_systemImage;
    bool m_isPresented;
    bool m_isEnabled;
    std::optional<QString> m_disabledReason;
    PointerCursor* m_cursor;
    ConditionalDelayedTooltip m_titleTooltip;
};

} // namespace DesignSystem
