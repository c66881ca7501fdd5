// The application's tooltip: a panel that shows after the pointer has rested on a control for
// the delay, and goes away as soon as the pointer moves, leaves, or the user clicks or types.
// After a click, a key press, an opening menu or popover, or the window or application losing
// focus, the control stays silent until the pointer has left it. While a menu or popover is
// open only tooltips that allow it show; none shows while a mouse button is held.
//
// One tracker per control; it lives as a child of the control and replaces Qt's own tooltip.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <memory>
#include <optional>

class QWidget;

namespace Platform {
class Timers;
}

namespace DesignSystem {

class TooltipPanel;

class DelayedTooltip : public QObject {
    Q_OBJECT
public:
    DelayedTooltip(QWidget* target, const QString& text, int delayMs,
                   bool allowsDuringPresentation);
    ~DelayedTooltip() override;

    // A change hides a visible tooltip; a new one needs a new pointer event.
    void configure(const QString& text, int delayMs, bool allowsDuringPresentation);
    QString text() const { return m_text; }
    int delayMs() const { return m_delayMs; }
    bool allowsDuringPresentation() const { return m_allowsDuringPresentation; }

    bool canPresentTooltip() const;
    bool isShowing() const { return m_panel != nullptr; }
    bool isSuppressed() const { return m_activated; }
    const TooltipPanel* panel() const { return m_panel.get(); }

    // The screen frames of every tooltip on show.
    static QList<QRectF> visibleFrames();

    // Called by the coordinator on a click, a key press or an opening presentation.
    void resetForInteraction();
    // Called when the host window or the application stops being active.
    void hostDidResign();

    // Where the delay is timed; Qt's timers unless a test hands its own.
    void useTimers(Platform::Timers& timers) { m_timers = &timers; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerAt(const QPoint& location);
    void scheduleTooltip();
    void showTooltip();
    void cancelAndHide();
    bool isPointerOver() const;

    QWidget* m_target;
    QString m_text;
    int m_delayMs;
    bool m_allowsDuringPresentation;
    Platform::Timers* m_timers;
    // Raised by every start and cancellation of the delay, so only the last start shows.
    quint64 m_delayRun = 0;
    std::unique_ptr<TooltipPanel> m_panel;
    std::optional<QPoint> m_lastPointerLocation;
    bool m_activated = false;
};

// The tooltip the shared controls show while they are enabled: present only while `isEnabled`
// holds, never during a presentation.
class ConditionalDelayedTooltip {
public:
    explicit ConditionalDelayedTooltip(QWidget* target) : m_target(target) {}
    void update(const QString& text, int delayMs, bool isEnabled);
    DelayedTooltip* tooltip() const { return m_tooltip; }

private:
    QWidget* m_target;
    QPointer<DelayedTooltip> m_tooltip;
};

// The common tooltip of screens: shown after 0.5 s, not during a presentation.
DelayedTooltip* delayedTooltip(QWidget* target, const QString& text, int delayMs = 500);

} // namespace DesignSystem
