// A control that is unavailable stays in place, disabled, and explains why: its reason shows in
// a delayed tooltip after 0.5 s (also while a menu or popover is open) and is the control's
// accessible description. An enabled control is left as the caller made it.
#pragma once

#include "DesignSystem/Feedback/DelayedTooltip.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QWidget;

namespace DesignSystem {

class AppDisabledReason : public QObject {
    Q_OBJECT
public:
    static AppDisabledReason* of(QWidget* control);
    void update(bool isDisabled, const QString& reason);
    DelayedTooltip* tooltip() const { return m_tooltip; }

private:
    explicit AppDisabledReason(QWidget* control);

    QWidget* m_control;
    QPointer<DelayedTooltip> m_tooltip;
    QString m_callerDescription;
    bool m_isDisabled = false;
};

// Disables `control` when `isDisabled` holds and gives it the reason.
void appDisabled(QWidget* control, bool isDisabled, const QString& reason);

// The text every shared control explains itself with when it is disabled: the caller's reason
// (an empty one counts), else its accessibility hint, else the title followed by
// " indisponível neste momento".
QString disabledText(const QString& title, const std::optional<QString>& accessibilityHint,
                     const std::optional<QString>& disabledReason);

} // namespace DesignSystem
