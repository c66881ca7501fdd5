// What the feed screen asks for; the client turns it into the feed request's query items.
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"

#include <QString>
#include <optional>

struct ForumPostQuery {
    QString search;
    std::optional<ForumCategory> category;
    ForumSort sort = ForumSort::recent;
    qint64 pageSize = 12;

    bool operator==(const ForumPostQuery&) const = default;
};
