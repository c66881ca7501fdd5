// The vocabularies of forum content: a post's category, the feed's order, the lifecycle of
// posts and comments, how the backend presents a post, and the kinds of reaction. Raw strings
// equal the case names; comments have no `locked` status, since only posts lock.
#pragma once

#include "Integrations/Backend/WireEnum.h"

#include <array>

enum class ForumCategory { bug, suggestion, praise, other };
enum class ForumSort { recent, mostDiscussed, mostSupported };
enum class ForumPostStatus {
    active,
    locked,
    deletedByAuthor,
    hiddenByModeration,
    removedByModeration
};
enum class ForumCommentStatus { active, deletedByAuthor, hiddenByModeration, removedByModeration };
enum class ForumVisibility { publicVisible, moderated, tombstone };
enum class ForumReactionType { support, useful };

template <> struct RawCases<ForumCategory> {
    static constexpr std::array<RawCase<ForumCategory>, 4> cases{
        {{ForumCategory::bug, u"bug"},
         {ForumCategory::suggestion, u"suggestion"},
         {ForumCategory::praise, u"praise"},
         {ForumCategory::other, u"other"}}};
};

template <> struct RawCases<ForumSort> {
    static constexpr std::array<RawCase<ForumSort>, 3> cases{
        {{ForumSort::recent, u"recent"},
         {ForumSort::mostDiscussed, u"mostDiscussed"},
         {ForumSort::mostSupported, u"mostSupported"}}};
};

template <> struct RawCases<ForumPostStatus> {
    static constexpr std::array<RawCase<ForumPostStatus>, 5> cases{
        {{ForumPostStatus::active, u"active"},
         {ForumPostStatus::locked, u"locked"},
         {ForumPostStatus::deletedByAuthor, u"deletedByAuthor"},
         {ForumPostStatus::hiddenByModeration, u"hiddenByModeration"},
         {ForumPostStatus::removedByModeration, u"removedByModeration"}}};
};

template <> struct RawCases<ForumCommentStatus> {
    static constexpr std::array<RawCase<ForumCommentStatus>, 4> cases{
        {{ForumCommentStatus::active, u"active"},
         {ForumCommentStatus::deletedByAuthor, u"deletedByAuthor"},
         {ForumCommentStatus::hiddenByModeration, u"hiddenByModeration"},
         {ForumCommentStatus::removedByModeration, u"removedByModeration"}}};
};

template <> struct RawCases<ForumVisibility> {
    static constexpr std::array<RawCase<ForumVisibility>, 3> cases{
        {{ForumVisibility::publicVisible, u"publicVisible"},
         {ForumVisibility::moderated, u"moderated"},
         {ForumVisibility::tombstone, u"tombstone"}}};
};

template <> struct RawCases<ForumReactionType> {
    static constexpr std::array<RawCase<ForumReactionType>, 2> cases{
        {{ForumReactionType::support, u"support"}, {ForumReactionType::useful, u"useful"}}};
};
