// A number that eases towards its target over a set time: the hover and press fades of the
// controls. The owner repaints on every change.
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QVariantAnimation>

namespace DesignSystem {

class AnimatedValue : public QObject {
    Q_OBJECT
public:
    AnimatedValue(qreal initial, int durationMs, QObject* parent,
                  QEasingCurve curve = QEasingCurve::OutCubic);

    qreal value() const { return m_value; }
    qreal target() const { return m_target; }
    void animateTo(qreal target);
    void setImmediately(qreal value);
    // Jumps to the target (pictures of a settled state, and tests).
    void finish();

signals:
    void changed();

private:
    QVariantAnimation m_animation;
    qreal m_value;
    qreal m_target;
};

// The curve of a spring of response 0.16 s with 0.85 damping, close enough for a press.
QEasingCurve pressSpring();

} // namespace DesignSystem
