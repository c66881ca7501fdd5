// The draft of a meeting attempt that ended without an answer, as the recovery tests leave it
// with the coordinator.
#pragma once

#include "Timeline/Creation/TimelineMeetingDraft.h"

#include "TestTime.h"

#include <QUuid>

inline TimelineMeetingDraft recoveredMeetingDraft(const QString& destinationID)
{
    return {QUuid::createUuid(),
            QStringLiteral("Alinhamento"),
            {},
            QStringLiteral("Sala 3"),
            QString(),
            {TestSupport::inSaoPauloMarch2026(12, 14), TestSupport::inSaoPauloMarch2026(12, 15)},
            destinationID};
}
