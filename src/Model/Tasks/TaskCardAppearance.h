// How task cards look, as one plain value; the settings record keeps it field by field.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class CardDensity { compact, comfortable };

template <> struct RawCases<CardDensity> {
    static constexpr std::array<RawCase<CardDensity>, 2> cases{{
        {CardDensity::compact, u"compact"},
        {CardDensity::comfortable, u"comfortable"},
    }};
};

enum class CardColorAccent { none, priority, project };

template <> struct RawCases<CardColorAccent> {
    static constexpr std::array<RawCase<CardColorAccent>, 3> cases{{
        {CardColorAccent::none, u"none"},
        {CardColorAccent::priority, u"priority"},
        {CardColorAccent::project, u"project"},
    }};
};

struct TaskCardAppearance {
    CardDensity density = CardDensity::comfortable;
    bool showDueDate = true;
    bool showProject = true;
    bool showTags = false;
    bool showChecklist = true;
    bool showTime = true;
    CardColorAccent colorAccent = CardColorAccent::priority;

    bool operator==(const TaskCardAppearance&) const = default;
};
