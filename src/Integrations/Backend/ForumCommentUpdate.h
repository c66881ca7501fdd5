// The new text of an existing comment, quoting the version last loaded.
#pragma once

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

#include <QString>

// Carries an edit to the backend as two required members, the text and the version it was based
// on, and reads the same pair back.
struct ForumCommentUpdate {
    QString body;
    qint64 expectedVersion = 0;

    static ForumCommentUpdate decode(const Platform::JsonDecoder& decoder)
    {
        // The braces fill the fields by position, so this order must follow the declaration: text
        // first, then version.
        return {decoder.member(u"body").string(), decoder.member(u"expectedVersion").integer()};
    }
    Platform::JsonValue encode() const
    {
        return Platform::JsonValue::Object{{QStringLiteral("body"), body},
                                           {QStringLiteral("expectedVersion"), expectedVersion}};
    }

    bool operator==(const ForumCommentUpdate&) const = default;
};
