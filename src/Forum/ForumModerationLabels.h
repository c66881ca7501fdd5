// The labels of moderation: a report's status as the queue's filter names it, a command as the
// action sheet offers it, and the kind of an entry as the history shows it.
#pragma once

#include "Integrations/Backend/ForumModerationVocabulary.h"

#include <QString>
#include <array>

namespace ForumLabels {

inline constexpr std::array<ForumReportStatus, 4> reportStatuses{
    ForumReportStatus::open, ForumReportStatus::reviewing, ForumReportStatus::dismissed,
    ForumReportStatus::actioned};
inline constexpr std::array<ForumModerationCommand, 10> moderationCommands{
    ForumModerationCommand::dismissReport,    ForumModerationCommand::warnAuthor,
    ForumModerationCommand::hideContent,      ForumModerationCommand::restoreContent,
    ForumModerationCommand::lockComments,     ForumModerationCommand::unlockComments,
    ForumModerationCommand::removeContent,    ForumModerationCommand::suspendAuthor,
    ForumModerationCommand::reactivateAuthor, ForumModerationCommand::blockAuthor};

QString reportStatus(ForumReportStatus status);
QString command(ForumModerationCommand command);
QString actionKind(ForumModerationActionKind kind);

} // namespace ForumLabels
