// The review sheets' task suggestion: the on-device model proposes one task from an e-mail
// (the skill `emailTask`) or from a meeting (the skill `meetingTask`). It is only a proposal,
// which the sheet merges into the draft the user edits and confirms.
#pragma once

#include "Assistant/EmailTaskSuggestionResult.h"
#include "Assistant/VelmoSkillContext.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>

#include <optional>

namespace Assistant::EmailAISuggester {

// `snippet` is the text to draft from; `from`, the sender, never reaches the model.
QFuture<std::optional<EmailTaskSuggestionResult>>
suggest(const QString& subject, const QString& from, const QString& snippet,
        VelmoSkillContext context, Platform::CancellationToken caller = {});
// `when` is the display text of the meeting's schedule.
QFuture<std::optional<EmailTaskSuggestionResult>>
suggestFromMeeting(const QString& title, const QString& when, const QString& location,
                   VelmoSkillContext context, Platform::CancellationToken caller = {});

} // namespace Assistant::EmailAISuggester
