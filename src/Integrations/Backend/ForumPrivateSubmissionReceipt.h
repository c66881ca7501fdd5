// The backend's acknowledgement of a post delivered privately to the owner and the authorised
// developers instead of published (a bug report).
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"

#include <QUuid>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumPrivateSubmissionReceipt {
    QUuid id;
    ForumCategory category = ForumCategory::bug;
    bool received = false;

    static ForumPrivateSubmissionReceipt decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumPrivateSubmissionReceipt&) const = default;
};
