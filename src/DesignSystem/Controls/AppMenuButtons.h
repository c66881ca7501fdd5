// Two controls that open a pull-down menu of the caller's items: an icon-only menu button drawn
// like a plain icon button (title tooltip, no arrow), and a capsule filter chip that shows its
// title with a short summary of the selection, in the accent colour while one is active.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"

#include <QMenu>
#include <QPointer>
#include <functional>

namespace DesignSystem {

class AnimatedValue;
class DelayedTooltip;

class AppIconMenuButton : public StyledButton {
public:
    AppIconMenuButton(const QString& title, const QString& systemImage, int hitTarget,
                      qreal glyphSize, bool usesBrandPalette, QMenu* menu,
                      std::optional<QString> accessibilityValue = std::nullopt,
                      std::optional<QString> accessibilityHint = std::nullopt,
                      QWidget* parent = nullptr);
    QMenu* menu() const { return m_menu; }
    QString accessibilityValue() const { return m_accessibilityValue; }
    DelayedTooltip* titleTooltip() const { return m_tooltip; }

private:
    QPointer<QMenu> m_menu;
    QString m_accessibilityValue;
    DelayedTooltip* m_tooltip;
};

class AppFilterMenu : public StyledButton {
public:
    AppFilterMenu(const QString& title, const QString& systemImage,
                  std::optional<QString> selectionSummary,
                  std::optional<QString> accessibilitySelectionSummary, bool emphasizesSelection,
                  QMenu* menu, QWidget* parent = nullptr);
    // The menu made by `makeMenu` when it first opens or is first asked for.
    AppFilterMenu(const QString& title, const QString& systemImage,
                  std::optional<QString> selectionSummary,
                  std::optional<QString> accessibilitySelectionSummary, bool emphasizesSelection,
                  std::function<QMenu*()> makeMenu, QWidget* parent = nullptr);

    void setSelection(std::optional<QString> selectionSummary,
                      std::optional<QString> accessibilitySelectionSummary);
    bool isEmphasized() const;
    QString labelText() const;
    // What assistive technologies read as the chip's value.
    QString accessibilityValue() const;
    QMenu* menu() const;

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void apply();
    std::optional<QString> summary() const;

    QString m_title;
    std::optional<QString> m_selectionSummary;
    std::optional<QString> m_accessibilitySelectionSummary;
    bool m_emphasizesSelection;
    mutable std::function<QMenu*()> m_makeMenu;
    mutable QPointer<QMenu> m_menu;
    AnimatedValue* m_hover;
};

} // namespace DesignSystem
