/*
 * Answers what a notification button says, whether it opens the application and which category
 * shows it, all from one constexpr table with a row per action. A row is found by the action's
 * numeric value, so the table and the enumerators must keep the same order, and a compile-time
 * check holds them to it. The three public functions read through one lookup and keep no state.
 */
#include "Routines/VelmoNotificationAction.h"

#include "Model/Common/RawValueEnum.h"

namespace {

struct ActionDetails {
    VelmoNotificationAction action;
    QStringView title;
    bool foreground;
    VelmoNotificationCategory category;
};

using Action = VelmoNotificationAction;
using Category = VelmoNotificationCategory;

// In the order of the cases, so that a case indexes its own row.
constexpr std::array<ActionDetails, 15> details{{
    {Action::routineDone, u"Feito", false, Category::routine},
    {Action::routineSnooze, u"Adiar", false, Category::routine},
    {Action::taskOpen, u"Abrir tarefa", true, Category::task},
    {Action::taskSnooze, u"Adiar", false, Category::task},
    {Action::messageUrgent, u"Urgente", false, Category::messageTriage},
    {Action::messageNormal, u"Normal", false, Category::messageTriage},
    {Action::messageIrrelevant, u"Irrelevante", false, Category::messageTriage},
    {Action::focusReturn, u"Voltar à tarefa", true, Category::focusDrift},
    {Action::focusIntentional, u"Foi intencional", false, Category::focusDrift},
    {Action::focusSnooze, u"Adiar", false, Category::focusDrift},
    {Action::noTaskChoose, u"Escolher tarefa", true, Category::noActiveTask},
    {Action::noTaskIntentional, u"Continuar sem vincular", false, Category::noActiveTask},
    {Action::noTaskSnooze, u"Adiar", false, Category::noActiveTask},
    {Action::ruleReview, u"Revisar", true, Category::rule},
    {Action::ruleIgnore, u"Ignorar", false, Category::rule},
}};

// A row moved on its own stops the build here, instead of giving one button another's text.
constexpr bool detailsFollowTheCases()
{
    const auto actions = allCases<Action>();
    if (actions.size() != details.size())
        return false;
    for (std::size_t i = 0; i < details.size(); ++i) {
        // Both halves are needed: focusReturn must be listed eighth and also have the value 7,
        // since the lookup uses the value and not the list.
        if (details[i].action != actions[i] || std::size_t(actions[i]) != i)
            return false;
    }
    return true;
}
static_assert(detailsFollowTheCases());

// The index is not checked, so the action must be one of the enumerators.
const ActionDetails& detailsOf(Action action)
{
    return details[std::size_t(action)];
}

} // namespace

QString title(VelmoNotificationAction action)
{
    // The view points into the table; toString copies it into a string the caller owns.
    return detailsOf(action).title.toString();
}

bool isForeground(VelmoNotificationAction action)
{
    return detailsOf(action).foreground;
}

VelmoNotificationCategory category(VelmoNotificationAction action)
{
    return detailsOf(action).category;
}
