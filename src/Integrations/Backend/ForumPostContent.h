// The body fields a new post and a post update share, written and read once for both.
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"
#include "Platform/Json/JsonValue.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace Platform {
class JsonDecoder;
} // namespace Platform

namespace ForumPostContent {

struct Fields {
    ForumCategory category = ForumCategory::suggestion;
    QString title;
    QString body;
    bool sharesAppVersion = false;
    std::optional<QString> appVersion;
    std::optional<QString> macOSVersion;
    std::optional<QUrl> linkURL;

    bool operator==(const Fields&) const = default;
};

Fields decode(const Platform::JsonDecoder& decoder);
Platform::JsonValue::Object encode(const Fields& fields);

} // namespace ForumPostContent
