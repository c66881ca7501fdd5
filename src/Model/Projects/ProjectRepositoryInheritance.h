// Whether a project may use the repositories of its ancestors, stored as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class ProjectRepositoryInheritance { inheritFromAncestors, ownOnly };

template <> struct RawCases<ProjectRepositoryInheritance> {
    static constexpr std::array<RawCase<ProjectRepositoryInheritance>, 2> cases{{
        {ProjectRepositoryInheritance::inheritFromAncestors, u"inheritFromAncestors"},
        {ProjectRepositoryInheritance::ownOnly, u"ownOnly"},
    }};
};
