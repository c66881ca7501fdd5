// The task area's own pages, beside its lists: "Projetos" and "Etiquetas"; their stored ids stay
// "projectsOverview" and "tagsOverview".
#pragma once

#include "Model/Tasks/PageDestination.h"

namespace TasksPages {
inline constexpr PageDestination projectsOverview{u"projectsOverview", u"Projetos", u"folder",
                                                  u"folder.fill"};
inline constexpr PageDestination tagsOverview{u"tagsOverview", u"Etiquetas", u"list.bullet",
                                              u"list.bullet"};
} // namespace TasksPages
