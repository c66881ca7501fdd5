// Who caused a history entry or wrote a comment, stored as its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class LogActor { user, system, aiPlanner, aiAttribution, assistant };

constexpr std::array<std::pair<LogActor, std::u16string_view>, 5> rawCases(LogActor)
{
    return {{
        {LogActor::user, u"user"},
        {LogActor::system, u"system"},
        {LogActor::aiPlanner, u"aiPlanner"},
        {LogActor::aiAttribution, u"aiAttribution"},
        {LogActor::assistant, u"assistant"},
    }};
}
