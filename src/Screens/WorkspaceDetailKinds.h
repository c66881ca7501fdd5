// The detail kinds of the records every screen host selects by itself (`ScreenHost`'s typed
// face): tasks, projects, tags and their creation forms, activity apps and segments, and rules.
// A task or a project keeps the other and a selected segment; a tag keeps nothing but itself;
// a segment clears an app and a rule; an app clears everything; a rule clears tasks, projects,
// segments and apps; a creation form clears nothing. Other areas declare their own kinds.
#pragma once

#include "Screens/DetailKind.h"

namespace WorkspaceDetailKinds {

namespace Id {
inline constexpr std::string_view task = "task";
inline constexpr std::string_view project = "project";
inline constexpr std::string_view tag = "tag";
inline constexpr std::string_view projectCreation = "projectCreation";
inline constexpr std::string_view tagCreation = "tagCreation";
inline constexpr std::string_view activityApp = "activityApp";
inline constexpr std::string_view activitySegment = "activitySegment";
inline constexpr std::string_view rule = "rule";
} // namespace Id

inline constexpr std::string_view clearedByTaskOrProject[] = {Id::tag, Id::activityApp, Id::rule,
                                                              Id::projectCreation, Id::tagCreation};
inline constexpr std::string_view clearedByTag[] = {
    Id::task, Id::project,         Id::activitySegment, Id::activityApp,
    Id::rule, Id::projectCreation, Id::tagCreation};
inline constexpr std::string_view clearedBySegment[] = {Id::activityApp, Id::rule};
inline constexpr std::string_view clearedByApp[] = {
    Id::task, Id::project,         Id::tag,        Id::activitySegment,
    Id::rule, Id::projectCreation, Id::tagCreation};
inline constexpr std::string_view clearedByRule[] = {Id::task, Id::project, Id::activitySegment,
                                                     Id::activityApp};

using Clears = DetailKind::Clears;
inline constexpr DetailKind task{Id::task, 10, Clears::named, clearedByTaskOrProject};
inline constexpr DetailKind project{Id::project, 20, Clears::named, clearedByTaskOrProject};
inline constexpr DetailKind tag{Id::tag, 30, Clears::named, clearedByTag};
inline constexpr DetailKind projectCreation{Id::projectCreation, 40, Clears::nothing};
inline constexpr DetailKind tagCreation{Id::tagCreation, 50, Clears::nothing};
inline constexpr DetailKind activityApp{Id::activityApp, 60, Clears::named, clearedByApp};
inline constexpr DetailKind activitySegment{Id::activitySegment, 70, Clears::named,
                                            clearedBySegment};
inline constexpr DetailKind rule{Id::rule, 80, Clears::named, clearedByRule};

} // namespace WorkspaceDetailKinds
