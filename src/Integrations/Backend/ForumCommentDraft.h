// A comment or reply to be created. The post is named by the request's path; a reply names its
// parent here. The idempotency key, drawn when the draft is made, travels in the header and
// takes no part in equality.
#pragma once

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

#include <QString>
#include <QUuid>
#include <optional>

struct ForumCommentDraft {
    QString body;
    std::optional<QUuid> parentCommentID;
    QUuid idempotencyKey = QUuid::createUuid();

    static ForumCommentDraft decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumCommentDraft& other) const
    {
        return body == other.body && parentCommentID == other.parentCommentID;
    }
};
