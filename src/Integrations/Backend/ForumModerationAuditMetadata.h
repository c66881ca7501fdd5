// The audit data of one moderation history entry: the request that caused it and where it
// came from, as the backend names it.
#pragma once

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

#include <QString>
#include <QUuid>

struct ForumModerationAuditMetadata {
    QUuid requestID;
    QString source;

    static ForumModerationAuditMetadata decode(const Platform::JsonDecoder& decoder)
    {
        return {decoder.member(u"requestID").uuid(), decoder.member(u"source").string()};
    }
    Platform::JsonValue encode() const;

    bool operator==(const ForumModerationAuditMetadata&) const = default;
};
