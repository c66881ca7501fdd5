// Who left an in-app notice, stored as its raw string, with the label and the icon the
// notices list shows for it.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class AppNotificationSource { velmo, planner, rule, calendar, system };

constexpr std::array<std::pair<AppNotificationSource, std::u16string_view>, 5>
rawCases(AppNotificationSource)
{
    return {{
        {AppNotificationSource::velmo, u"velmo"},
        {AppNotificationSource::planner, u"planner"},
        {AppNotificationSource::rule, u"rule"},
        {AppNotificationSource::calendar, u"calendar"},
        {AppNotificationSource::system, u"system"},
    }};
}

QString title(AppNotificationSource source);
// The symbol name of the source's icon.
QString iconName(AppNotificationSource source);
