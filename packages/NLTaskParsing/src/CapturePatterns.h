// Every rule of the capture parser, compiled once for the whole program, in the order the
// parser tries them. Each rule names the clues without which its pattern cannot match.
#pragma once

#include "CaptureRule.h"
#include "NLTaskParsing/ParsedPriority.h"

#include <array>

namespace NLTaskParsing {

struct CapturePatterns {
    struct PeriodRule {
        CaptureRule rule;
        int hour;
    };
    struct PriorityRule {
        CaptureRule rule;
        ParsedPriority priority;
    };

    static const CapturePatterns& shared();

    CaptureRule link;
    CaptureRule tag;
    CaptureRule project;
    CaptureRule estimateHoursMinutes;
    CaptureRule estimate;
    CaptureRule hourMarker;
    CaptureRule clockTime;
    std::array<PeriodRule, 5> periods;
    CaptureRule afterTomorrow;
    CaptureRule inDays;
    CaptureRule nextWeek;
    CaptureRule tomorrow;
    CaptureRule today;
    CaptureRule weekday;
    CaptureRule dayOfMonth;
    std::array<PriorityRule, 3> priorities;
};

} // namespace NLTaskParsing
