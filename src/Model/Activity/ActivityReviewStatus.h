// The user's review of a segment's attribution, stored as its raw string by segments,
// corrections and set-review-status rule actions.
#pragma once

#include "Model/Common/RawValueEnum.h"

#include <QString>

enum class ActivityReviewStatus { pending, needsReview, accepted, rejected };

template <> struct RawCases<ActivityReviewStatus> {
    static constexpr std::array<RawCase<ActivityReviewStatus>, 4> cases{{
        {ActivityReviewStatus::pending, u"pending"},
        {ActivityReviewStatus::needsReview, u"needs_review"},
        {ActivityReviewStatus::accepted, u"accepted"},
        {ActivityReviewStatus::rejected, u"rejected"},
    }};
};

// The status as screens and rule steps name it.
QString title(ActivityReviewStatus status);
