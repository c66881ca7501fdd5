// Who left an in-app notice, stored as its raw string, with the label and the icon the
// notices list shows for it.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class AppNotificationSource { velmo, planner, rule, calendar, system };

template <> struct RawCases<AppNotificationSource> {
    static constexpr std::array<RawCase<AppNotificationSource>, 5> cases{{
        {AppNotificationSource::velmo, u"velmo"},
        {AppNotificationSource::planner, u"planner"},
        {AppNotificationSource::rule, u"rule"},
        {AppNotificationSource::calendar, u"calendar"},
        {AppNotificationSource::system, u"system"},
    }};
};

QString title(AppNotificationSource source);
// The symbol name of the source's icon.
QString iconName(AppNotificationSource source);
