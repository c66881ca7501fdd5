// The vocabularies of forum content: a post's category, the feed's order, the lifecycle of
// posts and comments, how the backend presents a post, and the kinds of reaction. Raw strings
// equal the case names; comments have no `locked` status, since only posts lock.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Pairs each forum enumeration with the strings that stand for it on the wire. The rawCases
// overloads ignore the value they are given; its type alone picks the table. A new case needs an
// enumerator, a row and a larger array size. A size raised without a row still compiles and leaves
// a last pair made of the first enumerator and an empty string.
enum class ForumCategory { bug, suggestion, praise, other };
enum class ForumSort { recent, mostDiscussed, mostSupported };
enum class ForumPostStatus {
    active,
    locked,
    deletedByAuthor,
    hiddenByModeration,
    removedByModeration
};
// Shares four names with ForumPostStatus but not their numbers: deletedByAuthor is 1 here and 2
// there, because locked comes in between. Convert by name, not by cast.
enum class ForumCommentStatus { active, deletedByAuthor, hiddenByModeration, removedByModeration };
enum class ForumVisibility { publicVisible, moderated, tombstone };
enum class ForumReactionType { support, useful };

constexpr std::array<std::pair<ForumCategory, std::u16string_view>, 4> rawCases(ForumCategory)
{
    return {{
        {ForumCategory::bug, u"bug"},
        {ForumCategory::suggestion, u"suggestion"},
        {ForumCategory::praise, u"praise"},
        {ForumCategory::other, u"other"},
    }};
}

// These strings are matched in camel case, so "mostDiscussed" must keep its capital.
constexpr std::array<std::pair<ForumSort, std::u16string_view>, 3> rawCases(ForumSort)
{
    return {{
        {ForumSort::recent, u"recent"},
        {ForumSort::mostDiscussed, u"mostDiscussed"},
        {ForumSort::mostSupported, u"mostSupported"},
    }};
}

// The only one of the two status tables with "locked"; the other four strings are the same as for
// comments.
constexpr std::array<std::pair<ForumPostStatus, std::u16string_view>, 5> rawCases(ForumPostStatus)
{
    return {{
        {ForumPostStatus::active, u"active"},
        {ForumPostStatus::locked, u"locked"},
        {ForumPostStatus::deletedByAuthor, u"deletedByAuthor"},
        {ForumPostStatus::hiddenByModeration, u"hiddenByModeration"},
        {ForumPostStatus::removedByModeration, u"removedByModeration"},
    }};
}

constexpr std::array<std::pair<ForumCommentStatus, std::u16string_view>, 4>
rawCases(ForumCommentStatus)
{
    return {{
        {ForumCommentStatus::active, u"active"},
        {ForumCommentStatus::deletedByAuthor, u"deletedByAuthor"},
        {ForumCommentStatus::hiddenByModeration, u"hiddenByModeration"},
        {ForumCommentStatus::removedByModeration, u"removedByModeration"},
    }};
}

// A separate vocabulary from the status: "moderated" and "tombstone" are strings of their own and
// match no status string.
constexpr std::array<std::pair<ForumVisibility, std::u16string_view>, 3> rawCases(ForumVisibility)
{
    return {{
        {ForumVisibility::publicVisible, u"publicVisible"},
        {ForumVisibility::moderated, u"moderated"},
        {ForumVisibility::tombstone, u"tombstone"},
    }};
}

constexpr std::array<std::pair<ForumReactionType, std::u16string_view>, 2>
rawCases(ForumReactionType)
{
    return {{
        {ForumReactionType::support, u"support"},
        {ForumReactionType::useful, u"useful"},
    }};
}
