// The vocabularies of reports and moderation: what a report is about, why, where it stands,
// what a moderator may order, and what the history records (every order, and a change of a
// member's role, which no order names). Raw strings equal the case names.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Gives each enumeration below a `rawCases` overload that lists its enumerators beside their raw
// strings. Code such as `WireEnum::decode<ForumTargetKind>` is used on these types elsewhere, so
// the strings are part of the exchange with the backend: renaming an enumerator is a local matter,
// changing its string is not. A new enumerator needs a row in its table and a higher count in the
// table's return type.
enum class ForumTargetKind { post, comment, profile };
enum class ForumReportReason {
    harassment,
    hateSpeech,
    threatOrViolence,
    inappropriateSexualContent,
    spam,
    scam,
    privateInformation,
    severeDisrespect,
    other
};
enum class ForumReportStatus { open, reviewing, dismissed, actioned };
// The history records every order, so a command added here also needs its counterpart in
// ForumModerationActionKind, with a row in both tables.
enum class ForumModerationCommand {
    dismissReport,
    warnAuthor,
    hideContent,
    restoreContent,
    lockComments,
    unlockComments,
    removeContent,
    suspendAuthor,
    reactivateAuthor,
    blockAuthor
};
// A type of its own, not an extension of the commands: the first ten names match, but the language
// converts neither enumeration to the other. `roleChange` has no matching command, so a history
// entry cannot always be turned back into an order.
enum class ForumModerationActionKind {
    dismissReport,
    warnAuthor,
    hideContent,
    restoreContent,
    lockComments,
    unlockComments,
    removeContent,
    suspendAuthor,
    reactivateAuthor,
    blockAuthor,
    roleChange
};

// The parameter has no name because its value is never used; its type alone selects the overload.
// The views point at string literals, which live as long as the program, so the returned copy of
// the table stays valid.
constexpr std::array<std::pair<ForumTargetKind, std::u16string_view>, 3> rawCases(ForumTargetKind)
{
    // The outer braces build the std::array and the inner ones the C array it wraps; with braced
    // pairs as elements both are needed.
    return {{
        {ForumTargetKind::post, u"post"},
        {ForumTargetKind::comment, u"comment"},
        {ForumTargetKind::profile, u"profile"},
    }};
}

// The count must equal the number of rows. One row too many does not compile, but one too few
// does: with eight rows the ninth pair would be value-initialised to `harassment` with an empty
// string.
constexpr std::array<std::pair<ForumReportReason, std::u16string_view>, 9>
rawCases(ForumReportReason)
{
    return {{
        {ForumReportReason::harassment, u"harassment"},
        {ForumReportReason::hateSpeech, u"hateSpeech"},
        {ForumReportReason::threatOrViolence, u"threatOrViolence"},
        {ForumReportReason::inappropriateSexualContent, u"inappropriateSexualContent"},
        {ForumReportReason::spam, u"spam"},
        {ForumReportReason::scam, u"scam"},
        {ForumReportReason::privateInformation, u"privateInformation"},
        {ForumReportReason::severeDisrespect, u"severeDisrespect"},
        {ForumReportReason::other, u"other"},
    }};
}

constexpr std::array<std::pair<ForumReportStatus, std::u16string_view>, 4>
rawCases(ForumReportStatus)
{
    return {{
        {ForumReportStatus::open, u"open"},
        {ForumReportStatus::reviewing, u"reviewing"},
        {ForumReportStatus::dismissed, u"dismissed"},
        {ForumReportStatus::actioned, u"actioned"},
    }};
}

constexpr std::array<std::pair<ForumModerationCommand, std::u16string_view>, 10>
rawCases(ForumModerationCommand)
{
    return {{
        {ForumModerationCommand::dismissReport, u"dismissReport"},
        {ForumModerationCommand::warnAuthor, u"warnAuthor"},
        {ForumModerationCommand::hideContent, u"hideContent"},
        {ForumModerationCommand::restoreContent, u"restoreContent"},
        {ForumModerationCommand::lockComments, u"lockComments"},
        {ForumModerationCommand::unlockComments, u"unlockComments"},
        {ForumModerationCommand::removeContent, u"removeContent"},
        {ForumModerationCommand::suspendAuthor, u"suspendAuthor"},
        {ForumModerationCommand::reactivateAuthor, u"reactivateAuthor"},
        {ForumModerationCommand::blockAuthor, u"blockAuthor"},
    }};
}

// Eleven rows against the commands' ten, the extra one being `roleChange`.
constexpr std::array<std::pair<ForumModerationActionKind, std::u16string_view>, 11>
rawCases(ForumModerationActionKind)
{
    return {{
        {ForumModerationActionKind::dismissReport, u"dismissReport"},
        {ForumModerationActionKind::warnAuthor, u"warnAuthor"},
        {ForumModerationActionKind::hideContent, u"hideContent"},
        {ForumModerationActionKind::restoreContent, u"restoreContent"},
        {ForumModerationActionKind::lockComments, u"lockComments"},
        {ForumModerationActionKind::unlockComments, u"unlockComments"},
        {ForumModerationActionKind::removeContent, u"removeContent"},
        {ForumModerationActionKind::suspendAuthor, u"suspendAuthor"},
        {ForumModerationActionKind::reactivateAuthor, u"reactivateAuthor"},
        {ForumModerationActionKind::blockAuthor, u"blockAuthor"},
        {ForumModerationActionKind::roleChange, u"roleChange"},
    }};
}
