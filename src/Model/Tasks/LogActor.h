// Who caused a history entry or wrote a comment, stored as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class LogActor { user, system, aiPlanner, aiAttribution, assistant };

template <> struct RawCases<LogActor> {
    static constexpr std::array<RawCase<LogActor>, 5> cases{{
        {LogActor::user, u"user"},
        {LogActor::system, u"system"},
        {LogActor::aiPlanner, u"aiPlanner"},
        {LogActor::aiAttribution, u"aiAttribution"},
        {LogActor::assistant, u"assistant"},
    }};
};
