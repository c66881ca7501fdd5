// What a member fills in before a report is sent. The key, fresh per draft, goes out as the
// request's idempotency key and never in JSON; it takes no part in equality.
#pragma once

#include "Integrations/Backend/ForumModerationVocabulary.h"
#include "Integrations/Backend/WireEnum.h"

#include <QString>
#include <QUuid>

struct ForumReportDraft {
    ForumReportReason reason = ForumReportReason::other;
    QString details;
    QUuid idempotencyKey = QUuid::createUuid();

    static ForumReportDraft decode(const Platform::JsonDecoder& decoder)
    {
        ForumReportDraft draft;
        draft.reason = WireEnum::decode<ForumReportReason>(decoder.member(u"reason"));
        draft.details = decoder.member(u"details").string();
        return draft;
    }
    Platform::JsonValue encode() const
    {
        return Platform::JsonValue::Object{{QStringLiteral("reason"), WireEnum::encode(reason)},
                                           {QStringLiteral("details"), details}};
    }

    bool operator==(const ForumReportDraft& other) const
    {
        return reason == other.reason && details == other.details;
    }
};
