// Start-up steps that wait for the window's first painted frame. A step wrapped here that runs
// before the frame is kept, in order; once the window says it has painted, the kept steps run
// one per turn of the event loop, so no turn holds two of them. A step may hold the ones after
// it until it calls the `done` it is given (the first, reading every task on a worker, holds
// them until that read is over). A step wrapped while they run waits its turn after them; once
// they have all run, a step runs at once. The wrapped steps share what they keep, so a step
// wrapped here may outlive this object (kept then, it never runs: the window is going).
#pragma once

#include <QList>
#include <functional>
#include <memory>

class AfterFirstFrame {
public:
    // Runs a call on a later turn of the event loop.
    using NextTurn = std::function<void(std::function<void()>)>;

    // Without `nextTurn`, the kept steps run one after another at once.
    explicit AfterFirstFrame(NextTurn nextTurn = {});

    // `step` as it runs from now on; an empty step stays empty.
    std::function<void()> wrap(std::function<void()> step) const;
    // The same for a step that the kept steps after it wait for until it calls `done` (once).
    using HoldingStep = std::function<void(std::function<void()> done)>;
    std::function<void()> wrapHolding(HoldingStep step) const;
    // The frame is painted: the first kept step runs now and each of the others on a turn of
    // its own, in the order they came. Before each, `mayRun` is asked; when it says no (the
    // window's data are being deleted meanwhile) the steps still kept are dropped.
    void framePainted(std::function<bool()> mayRun = [] { return true; });
    bool isPainted() const;
    // Painted, and every kept step has run or was dropped.
    bool isDone() const;

private:
    enum class Phase { waiting, running, done };
    struct Steps {
        Phase phase = Phase::waiting;
        QList<HoldingStep> waiting;
        NextTurn nextTurn;
        std::function<bool()> mayRun;
    };
    static void runNext(const std::shared_ptr<Steps>& steps);
    // The step that ran last is over: the next has its turn.
    static void stepDone(const std::shared_ptr<Steps>& steps);

    std::shared_ptr<Steps> m_steps;
};
