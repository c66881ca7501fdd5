// An outcome said beside the control the user pressed: a note under it, in the tooltip's look,
// for a few seconds or until the next outcome. The control carries the outcome as its
// accessible description, so a screen reader hears what the press did.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace DesignSystem {

class TooltipPanel;

class ControlOutcomeNote : public QObject {
public:
    static constexpr int shownMs = 6000;

    // The note belongs to `control` and goes with it.
    explicit ControlOutcomeNote(QWidget* control);
    ~ControlOutcomeNote() override;

    void show(const QString& message);
    // The note on screen; none once it went.
    const TooltipPanel* note() const { return m_note.get(); }

private:
    QPointer<QWidget> m_control;
    std::unique_ptr<TooltipPanel> m_note;
    QTimer m_timer;
};

} // namespace DesignSystem
