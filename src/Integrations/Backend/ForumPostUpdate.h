// The new content of an existing post, quoting the version the client last loaded
// (`expectedVersion`, the post's `moderationVersion`). It has no idempotency key.
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"

#include <QString>
#include <QUrl>
#include <optional>

struct ForumPostUpdate {
    ForumCategory category = ForumCategory::suggestion;
    QString title;
    QString body;
    bool sharesAppVersion = false;
    std::optional<QString> appVersion;
    std::optional<QString> macOSVersion;
    std::optional<QUrl> linkURL;
    qint64 expectedVersion = 0;

    static ForumPostUpdate decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumPostUpdate&) const = default;
};
