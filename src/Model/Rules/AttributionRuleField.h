// What a rule trigger looks at in a tracked segment, stored as its raw string.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class AttributionRuleField {
    appName,
    bundleID,
    windowTitle,
    domain,
    path,
    browserProfile,
    timeWindow,
    duration,
};

constexpr std::array<std::pair<AttributionRuleField, std::u16string_view>, 8>
rawCases(AttributionRuleField)
{
    return {{
        {AttributionRuleField::appName, u"app_name"},
        {AttributionRuleField::bundleID, u"bundle_id"},
        {AttributionRuleField::windowTitle, u"window_title"},
        {AttributionRuleField::domain, u"domain"},
        {AttributionRuleField::path, u"path"},
        {AttributionRuleField::browserProfile, u"browser_profile"},
        {AttributionRuleField::timeWindow, u"time_window"},
        {AttributionRuleField::duration, u"duration"},
    }};
}

// The field as rule rows, menus and learned rules' names call it ("Título da janela").
QString attributionRuleFieldLabel(AttributionRuleField field);
