// A post to be created. Its idempotency key is drawn when the draft is made and travels in the
// request's header, never in the body, so sending the same draft again repeats the key; it
// takes no part in equality. The body writes each version text whenever present, whatever
// `sharesAppVersion` says.
#pragma once

#include "Integrations/Backend/ForumPostContent.h"

#include <QUuid>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumPostDraft : ForumPostContent::Fields {
    QUuid idempotencyKey = QUuid::createUuid();

    // A decoded draft receives a fresh key of its own.
    static ForumPostDraft decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumPostDraft& other) const;
};
