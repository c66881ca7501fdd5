// A small queue between a field's menu and focus notices and the field's own state: notices
// raised while the field is applying an update wait, and are delivered in order on a later turn
// of the event loop; notices raised at any other time are delivered at once. How the later
// turn is reached is injected, so the relay can be driven without an event loop.
#pragma once

#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>

namespace DesignSystem {

class AppTaskFieldEventRelay : public QObject {
public:
    struct Event {
        enum class Kind { presentation, focus };
        Kind kind;
        bool value;
        static Event presentation(bool isOpen) { return {Kind::presentation, isOpen}; }
        static Event focus(bool hasFocus) { return {Kind::focus, hasFocus}; }
        bool operator==(const Event&) const = default;
    };
    using WorkItem = std::function<void()>;
    using Schedule = std::function<void(WorkItem)>;

    // The default schedule queues the work item on the event loop.
    explicit AppTaskFieldEventRelay(Schedule schedule = {}, QObject* parent = nullptr);

    std::function<void(const Event&)> onEvent;

    void send(const Event& event);
    // The owner brackets every update it applies with these; the waiting events are scheduled
    // when the outermost update ends.
    void beginUpdate() { ++m_updateDepth; }
    void endUpdate();
    void invalidate();

    int updateDepth() const { return m_updateDepth; }
    const QList<Event>& pending() const { return m_pending; }
    bool hasScheduledDrain() const { return m_scheduledGeneration.has_value(); }
    bool isActive() const { return m_isActive; }

private:
    void drainPendingEvents();
    void schedulePendingEvents();

    Schedule m_schedule;
    int m_updateDepth = 0;
    QList<Event> m_pending;
    std::optional<QUuid> m_scheduledGeneration;
    bool m_isDraining = false;
    bool m_isActive = true;
};

} // namespace DesignSystem
