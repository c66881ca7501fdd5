// How task cards look, as one plain value; the settings record keeps it field by field.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class CardDensity { compact, comfortable };

// The argument's value is ignored; its type alone picks the table. The array size is written out,
// so a new case needs both a row and a larger count: a count raised alone would add a pair of
// compact and empty text.
constexpr std::array<std::pair<CardDensity, std::u16string_view>, 2> rawCases(CardDensity)
{
    return {{
        {CardDensity::compact, u"compact"},
        {CardDensity::comfortable, u"comfortable"},
    }};
}

enum class CardColorAccent { none, priority, project };

constexpr std::array<std::pair<CardColorAccent, std::u16string_view>, 3> rawCases(CardColorAccent)
{
    return {{
        {CardColorAccent::none, u"none"},
        {CardColorAccent::priority, u"priority"},
        {CardColorAccent::project, u"project"},
    }};
}

struct TaskCardAppearance {
    CardDensity density = CardDensity::comfortable;
    bool showDueDate = true;
    bool showProject = true;
    bool showTags = false;
    bool showChecklist = true;
    bool showTime = true;
    CardColorAccent colorAccent = CardColorAccent::priority;

    // Compares every member, so a field added above takes part without a change here.
    bool operator==(const TaskCardAppearance&) const = default;
};
