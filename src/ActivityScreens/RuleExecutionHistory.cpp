/*
 * Turns a flat list of execution steps into executions and derives the failure count from them.
 * Steps are gathered by execution ID, then sorted within their execution, and after that the
 * executions are sorted by their newest step. The groups hold pointers to the caller's events and
 * do not own them. The symbol and title helpers work on a single step and need no grouping.
 */
#include "ActivityScreens/RuleExecutionHistory.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/RuleExecutionEvent.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace RuleExecutionHistory {

namespace {

// An execution without steps counts as the distant past.
qint64 newestMoment(const RuleExecutionGroup& group)
{
    // Reads the first step, so it is right only once the group's steps are sorted newest first.
    return group.events.isEmpty() ? std::numeric_limits<qint64>::min()
                                  : group.events.first()->occurredAt().toMSecsSinceEpoch();
}

} // namespace

QList<RuleExecutionGroup> groups(const QList<RuleExecutionEvent*>& events)
{
    QList<RuleExecutionGroup> made;
    // Maps an execution ID to its index in the list. An index stays valid when the list grows,
    // while a pointer to a group might not.
    QHash<QString, qsizetype> indexOfID;
    for (RuleExecutionEvent* event : events) {
        const auto found = indexOfID.constFind(event->executionID());
        if (found != indexOfID.constEnd()) {
            // Steps with the IDs A, B, A give two groups, A with two steps and B with one, even
            // though the steps of A are not adjacent.
            made[*found].events << event;
            continue;
        }
        indexOfID.insert(event->executionID(), made.size());
        made.append({event->executionID(), {event}});
    }
    // Has to come before the sort of the groups, which compares their first steps.
    for (RuleExecutionGroup& group : made)
        std::stable_sort(group.events.begin(), group.events.end(),
                         [](const RuleExecutionEvent* a, const RuleExecutionEvent* b) {
                             if (a->occurredAt() != b->occurredAt())
                                 return a->occurredAt() > b->occurredAt();
                             // At the same moment the higher position counts as the newer step, so
                             // positions 0, 1, 2 show as 2, 1, 0.
                             return a->sortOrder() > b->sortOrder();
                         });
    std::stable_sort(made.begin(), made.end(),
                     [](const RuleExecutionGroup& a, const RuleExecutionGroup& b) {
                         const qint64 first = newestMoment(a);
                         const qint64 second = newestMoment(b);
                         // Each group has its own ID, so this tie-break settles the order of
                         // executions with the same newest time whatever order the events came in.
                         return first != second ? first > second : a.id > b.id;
                     });
    return made;
}

// An execution counts once however many of its result steps failed. A failure outcome on a trigger
// or action step does not count by itself.
int failedExecutionCount(const QList<RuleExecutionEvent*>& events)
{
    int count = 0;
    for (const RuleExecutionGroup& group : groups(events))
        if (std::any_of(group.events.begin(), group.events.end(),
                        [](const RuleExecutionEvent* event) {
                            return event->stage() == RuleExecutionStage::result &&
                                   event->outcome() == RuleExecutionOutcome::failure;
                        }))
            ++count;
    return count;
}

QString stepSymbol(const RuleExecutionEvent& event)
{
    switch (event.stage()) {
    case RuleExecutionStage::trigger:
        return QStringLiteral("point.3.connected.trianglepath.dotted");
    case RuleExecutionStage::result:
        return event.outcome() == RuleExecutionOutcome::failure
                   ? QStringLiteral("xmark.octagon.fill")
                   : QStringLiteral("checkmark");
    // Leaves the switch because an action step is drawn by its kind, which is worked out below.
    case RuleExecutionStage::action:
        break;
    }
    // The kind is stored as a raw value; one that matches no known kind gets the general gear
    // symbol.
    const std::optional<RuleActionKind> kind = fromRaw<RuleActionKind>(event.actionKindRawValue());
    if (!kind)
        return QStringLiteral("gearshape.2");
    switch (*kind) {
    case RuleActionKind::assign:
        return QStringLiteral("link");
    case RuleActionKind::setReviewStatus:
        return QStringLiteral("arrow.left.arrow.right.circle");
    case RuleActionKind::addTag:
        return QStringLiteral("tag");
    case RuleActionKind::createTask:
        return QStringLiteral("checklist");
    case RuleActionKind::notify:
        return QStringLiteral("bell");
    }
    return QStringLiteral("gearshape.2");
}

QString appTitle(const RuleExecutionEvent& event)
{
    return event.appName().isEmpty() ? QStringLiteral("Aplicativo desconhecido") : event.appName();
}

} // namespace RuleExecutionHistory
