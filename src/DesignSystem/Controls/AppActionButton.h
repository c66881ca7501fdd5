// The shared labelled push button: one of four variants, a control size, the pointing-hand
// cursor, and, when the command is unavailable, a button that stays in place, drawn disabled,
// and explains why in a delayed tooltip and in its accessible description.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"

#include <functional>

namespace DesignSystem {

enum class AppActionButtonVariant { primary, secondary, quiet, destructive };
enum class ControlSize { mini, small, regular, large };

class AppActionButton : public StyledButton {
    Q_OBJECT
public:
    // How a button looks and whether it can be used now; a disabled one says why in its
    // `disabledReason`.
    struct Options {
        std::optional<QString> systemImage;
        AppActionButtonVariant variant = AppActionButtonVariant::secondary;
        bool isEnabled = true;
        ControlSize controlSize = ControlSize::regular;
        std::optional<QString> accessibilityHint;
        std::optional<QString> disabledReason;
    };

    AppActionButton(const QString& title, Options options, std::function<void()> action = {},
                    QWidget* parent = nullptr);

    // Redraws from new values, as a parent does when its state changes.
    void setAvailability(bool isEnabled, std::optional<QString> accessibilityHint = std::nullopt,
                         std::optional<QString> disabledReason = std::nullopt);
    // A new label, as a button that reads "Enviando..." while it works.
    void setTitle(const QString& title);
    AppActionButtonVariant variant() const { return m_variant; }
    bool isDestructive() const { return m_variant == AppActionButtonVariant::destructive; }
    QString disabledText() const;

    static int height(ControlSize size);

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void apply();

    QString m_title;
    AppActionButtonVariant m_variant;
    bool m_isEnabled;
    ControlSize m_controlSize;
    std::optional<QString> m_accessibilityHint;
    std::optional<QString> m_disabledReason;
    PointerCursor* m_cursor = nullptr;
    bool m_isPointerInside = false;
};

} // namespace DesignSystem
