// An opaque continuation token of the feed; on the wire an object {"value": text}, never a
// bare string. The client sends the text back as it came.
#pragma once

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

#include <QString>

struct ForumPageCursor {
    QString value;

    static ForumPageCursor decode(const Platform::JsonDecoder& decoder)
    {
        return {decoder.member(u"value").string()};
    }
    Platform::JsonValue encode() const
    {
        return Platform::JsonValue::Object{{QStringLiteral("value"), value}};
    }

    bool operator==(const ForumPageCursor&) const = default;
};
