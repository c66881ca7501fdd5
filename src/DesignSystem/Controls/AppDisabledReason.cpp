/*
 * Keeps a control's enabled state, delayed tooltip and accessible description in step. The helper
 * object is a child of the control it serves, so later calls find it again by name and it is
 * destroyed with the control. Between calls it remembers the description to put back.
 */
#include "DesignSystem/Controls/AppDisabledReason.h"

#include "DesignSystem/Feedback/DelayedTooltip.h"

#include <QWidget>

namespace DesignSystem {

static const char* const objectNameOfReason = "appDisabledReason";

AppDisabledReason::AppDisabledReason(QWidget* control) : QObject(control), m_control(control)
{
    setObjectName(QLatin1String(objectNameOfReason));
}

AppDisabledReason* AppDisabledReason::of(QWidget* control)
{
    // Direct children only: a nested control may carry a helper of its own.
    auto* existing = control->findChild<AppDisabledReason*>(QLatin1String(objectNameOfReason),
                                                            Qt::FindDirectChildrenOnly);
    return existing ? existing : new AppDisabledReason(control);
}

void AppDisabledReason::update(bool isDisabled, const QString& reason)
{
    // Saved only on the change from enabled to disabled. With description A, disabling for X, then
    // for Y, then enabling gives A back; saving on each call would give X.
    if (isDisabled && !m_isDisabled)
        m_callerDescription = m_control->accessibleDescription();
    m_control->setEnabled(!isDisabled);
    if (isDisabled) {
        if (m_tooltip)
            m_tooltip->configure(reason, 500, true);
        else
            m_tooltip = new DelayedTooltip(m_control, reason, 500, true);
        m_control->setAccessibleDescription(reason);
    } else {
        delete m_tooltip;
        // Without a preceding disable nothing was saved, and the caller's description must stay.
        if (m_isDisabled)
            m_control->setAccessibleDescription(m_callerDescription);
    }
    m_isDisabled = isDisabled;
}

void appDisabled(QWidget* control, bool isDisabled, const QString& reason)
{
    AppDisabledReason::of(control)->update(isDisabled, reason);
}

QString disabledText(const QString& title, const std::optional<QString>& accessibilityHint,
                     const std::optional<QString>& disabledReason)
{
    if (disabledReason)
        return *disabledReason;
    if (accessibilityHint)
        return *accessibilityHint;
    return title + QStringLiteral(" indisponível neste momento");
}

} // namespace DesignSystem

#include "moc_AppDisabledReason.cpp"
