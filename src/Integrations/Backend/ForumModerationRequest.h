// A command on a case as the moderator confirms it, quoting the target's version as seen. The
// key, fresh per request, goes out as the idempotency key and never in JSON; it takes no part
// in equality.
#pragma once

#include "Integrations/Backend/ForumModerationVocabulary.h"

#include <QString>
#include <QUuid>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumModerationRequest {
    QUuid caseID;
    ForumModerationCommand command = ForumModerationCommand::dismissReport;
    QString reason;
    qint64 expectedTargetVersion = 0;
    QUuid idempotencyKey = QUuid::createUuid();

    static ForumModerationRequest decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumModerationRequest& other) const
    {
        return caseID == other.caseID && command == other.command && reason == other.reason &&
               expectedTargetVersion == other.expectedTargetVersion;
    }
};
