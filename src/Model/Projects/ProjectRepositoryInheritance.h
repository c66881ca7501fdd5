// Whether a project may use the repositories of its ancestors, stored as its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class ProjectRepositoryInheritance { inheritFromAncestors, ownOnly };

constexpr std::array<std::pair<ProjectRepositoryInheritance, std::u16string_view>, 2>
rawCases(ProjectRepositoryInheritance)
{
    return {{
        {ProjectRepositoryInheritance::inheritFromAncestors, u"inheritFromAncestors"},
        {ProjectRepositoryInheritance::ownOnly, u"ownOnly"},
    }};
}
