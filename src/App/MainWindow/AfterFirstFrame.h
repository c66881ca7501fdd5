// Start-up steps that wait for the window's first painted frame. A step wrapped here that runs
// before the frame is kept, in order, and runs once the window says it has painted; after
// that, it runs at once. The backup, the migrations and the tag definitions read every task, so
// the window shows first. The wrapped steps share what they keep, so a step wrapped here may
// outlive this object (kept then, it never runs: the window is going).
#pragma once

#include <QList>
#include <functional>
#include <memory>

class AfterFirstFrame {
public:
    AfterFirstFrame();

    // `step` as it runs from now on; an empty step stays empty.
    std::function<void()> wrap(std::function<void()> step) const;
    // The frame is painted: the kept steps run, in the order they came, or are dropped when
    // `runKeptSteps` is false (the window's data are being deleted meanwhile).
    void framePainted(bool runKeptSteps = true);
    bool isPainted() const;

private:
    struct Steps {
        bool painted = false;
        QList<std::function<void()>> waiting;
    };
    std::shared_ptr<Steps> m_steps;
};
