// What a rule action does to a matching segment, stored as its raw string by actions and by
// the action steps of rule executions.
#pragma once

#include "Model/Common/RawValueEnum.h"

#include <QString>

enum class RuleActionKind { assign, setReviewStatus, addTag, createTask, notify };

template <> struct RawCases<RuleActionKind> {
    static constexpr std::array<RawCase<RuleActionKind>, 5> cases{{
        {RuleActionKind::assign, u"assign"},
        {RuleActionKind::setReviewStatus, u"set_review_status"},
        {RuleActionKind::addTag, u"add_tag"},
        {RuleActionKind::createTask, u"create_task"},
        {RuleActionKind::notify, u"notify"},
    }};
};

// The kind as screens and the execution audit name it.
QString title(RuleActionKind kind);
