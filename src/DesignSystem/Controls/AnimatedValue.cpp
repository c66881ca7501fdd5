/*
 * Runs one QVariantAnimation from the current value to the latest target, storing each step before
 * it emits changed().
 */
#include "DesignSystem/Controls/AnimatedValue.h"

namespace DesignSystem {

AnimatedValue::AnimatedValue(qreal initial, int durationMs, QObject* parent, QEasingCurve curve)
    : QObject(parent), m_value(initial), m_target(initial)
{
    m_animation.setDuration(durationMs);
    m_animation.setEasingCurve(curve);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_value = value.toReal();
        emit changed();
    });
}

void AnimatedValue::animateTo(qreal target)
{
    // Adding 1 keeps the relative comparison usable around 0. A repeated target leaves a running
    // animation undisturbed.
    if (qFuzzyCompare(target + 1, m_target + 1))
        return;
    m_target = target;
    m_animation.stop();
    if (m_animation.duration() <= 0) {
        setImmediately(target);
        return;
    }
    // Starting from the present value lets a fade turn back halfway without a jump: from 0.4, say,
    // not from 1.
    m_animation.setStartValue(m_value);
    m_animation.setEndValue(target);
    m_animation.start();
}

void AnimatedValue::setImmediately(qreal value)
{
    m_animation.stop();
    m_target = value;
    m_value = value;
    emit changed();
}

void AnimatedValue::finish()
{
    setImmediately(m_target);
}

QEasingCurve pressSpring()
{
    QEasingCurve curve(QEasingCurve::OutBack);
    curve.setOvershoot(0.6);
    return curve;
}

} // namespace DesignSystem

#include "moc_AnimatedValue.cpp"
