// The forum's page, "Fórum dos Pelmar": its stored id stays "forum".
#pragma once

#include "Model/Tasks/PageDestination.h"

namespace ForumPages {
inline constexpr PageDestination forum{u"forum", u"Fórum dos Pelmar",
                                       u"bubble.left.and.bubble.right",
                                       u"bubble.left.and.bubble.right"};
} // namespace ForumPages
