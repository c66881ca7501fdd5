// The identity of a feed filter: the search text as typed, the category (none: every
// category, which differs from each one) and the order.
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"

#include <QString>
#include <optional>

struct ForumFilterKey {
    QString search;
    std::optional<ForumCategory> category;
    ForumSort sort = ForumSort::recent;

    bool operator==(const ForumFilterKey&) const = default;
};
