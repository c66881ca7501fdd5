// What a rule action does to a matching segment, stored as its raw string by actions and by
// the action steps of rule executions.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class RuleActionKind { assign, setReviewStatus, addTag, createTask, notify };

constexpr std::array<std::pair<RuleActionKind, std::u16string_view>, 5> rawCases(RuleActionKind)
{
    return {{
        {RuleActionKind::assign, u"assign"},
        {RuleActionKind::setReviewStatus, u"set_review_status"},
        {RuleActionKind::addTag, u"add_tag"},
        {RuleActionKind::createTask, u"create_task"},
        {RuleActionKind::notify, u"notify"},
    }};
}

// The kind as screens and the execution audit name it.
QString title(RuleActionKind kind);
