// The notes' page, "Anotações": its stored id stays "notes".
#pragma once

#include "Model/Tasks/PageDestination.h"

namespace NotesPages {
inline constexpr PageDestination notes{u"notes", u"Anotações", u"square.and.pencil",
                                       u"square.and.pencil"};
} // namespace NotesPages
