/*
 * Checks the values behind a cross-reference without any database: how a target range is written
 * as a label, when an end equal to its start is dropped, and which verses a span contains. The
 * label and span tests run over tables of cases, and the JSON checks compare a link built in code
 * with one decoded from stored data.
 */
#include "BibleKit/Domain/BibleCrossReference.h"
#include "BibleKit/Domain/BibleReferenceSpan.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

// The ID and the source, GEN 1:1, are fixed, so tests vary only the target and the votes.
BibleCrossReference link(BibleReference start, std::optional<BibleReference> end, qint64 votes = 3)
{
    return BibleCrossReference(QStringLiteral("x.1"), at("GEN", 1, 1), std::move(start),
                               std::move(end), votes, sampleProvenance());
}

TEST(BibleCrossReferenceTest, TargetLabels)
{
    struct Case {
        BibleReference start;
        std::optional<BibleReference> end;
        QString label;
    };
    // An end in the same chapter is shortened to its verse; any other end is written in full. A
    // reversed range is printed as given, not swapped, and the end's subverse is dropped while the
    // start's is kept.
    const Case cases[] = {
        {at("GEN", 1, 1), std::nullopt, QStringLiteral("GEN 1:1")},
        {at("JHN", 1, 1), at("JHN", 1, 3), QStringLiteral("JHN 1:1–3")},
        {at("GEN", 1, 31), at("GEN", 2, 3), QStringLiteral("GEN 1:31–GEN 2:3")},
        {at("MAT", 28, 20), at("MRK", 1, 1), QStringLiteral("MAT 28:20–MRK 1:1")},
        {at("JHN", 1, 5), at("JHN", 1, 3), QStringLiteral("JHN 1:5–3")},
        {at("JHN", 1, 1, QStringLiteral("a")), at("JHN", 1, 3, QStringLiteral("b")),
         QStringLiteral("JHN 1:1a–3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(link(c.start, c.end).targetLabel(), c.label);
    }
}

TEST(BibleCrossReferenceTest, AnEndEqualToTheStartIsDroppedOnlyByTheInitialiser)
{
    const BibleCrossReference single = link(at("GEN", 1, 1), at("GEN", 1, 1));
    EXPECT_FALSE(single.targetEnd.has_value());
    EXPECT_EQ(single.targetLabel(), QStringLiteral("GEN 1:1"));
    EXPECT_FALSE(toJson(single).contains(QStringLiteral("targetEnd")));
    // The subverse counts when start and end are compared, so 1:1 to 1:1a keeps its end.
    EXPECT_TRUE(link(at("GEN", 1, 1), at("GEN", 1, 1, QStringLiteral("a"))).targetEnd);

    // toJson left the key out, so it is put back by hand. Decoding keeps an end equal to the
    // start, and the label then reads 1:1–1 where the constructor's link reads 1:1.
    QJsonObject stored = toJson(single);
    stored.insert(QStringLiteral("targetEnd"), toJson(at("GEN", 1, 1)));
    const BibleResult<BibleCrossReference> decoded = fromJson<BibleCrossReference>(stored);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->targetEnd.has_value());
    EXPECT_EQ(decoded->targetLabel(), QStringLiteral("GEN 1:1–1"));

    const BibleCrossReference negative = link(at("ROM", 8, 28), std::nullopt, -4);
    EXPECT_EQ(fromJson<BibleCrossReference>(toJson(negative)).value(), negative);
}

TEST(BibleReferenceSpanTest, ContainsWithinOneBookOnly)
{
    struct Case {
        BibleReferenceSpan span;
        BibleReference reference;
        bool contains;
    };
    // Both ends are included and subverses are ignored. A span over two books contains nothing,
    // not even its own start, MAT 28:20, and a reversed span such as 1:5 to 1:3 does not contain
    // 1:4.
    const Case cases[] = {
        {{at("JHN", 1, 1), at("JHN", 1, 18)}, at("JHN", 1, 18), true},
        {{at("JHN", 1, 1), at("JHN", 1, 18)}, at("JHN", 1, 19), false},
        {{at("GEN", 1, 31), at("GEN", 2, 3)}, at("GEN", 2, 1), true},
        {{at("GEN", 1, 31), at("GEN", 2, 3)}, at("GEN", 1, 30), false},
        {{at("GEN", 1, 1), at("GEN", 1, 1)}, at("GEN", 1, 1, QStringLiteral("a")), true},
        {{at("MAT", 28, 20), at("MRK", 1, 1)}, at("MAT", 28, 20), false},
        {{at("JHN", 1, 5), at("JHN", 1, 3)}, at("JHN", 1, 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.span.id() + u' ' + c.reference.stableID()).toStdString());
        EXPECT_EQ(c.span.contains(c.reference), c.contains);
    }
    // A span always has an end: without one given, the start is used for both.
    const BibleReferenceSpan single(at("GEN", 1, 1), std::nullopt);
    EXPECT_EQ(single.end, at("GEN", 1, 1));
    EXPECT_EQ(single.id(), QStringLiteral("GEN.1.1...GEN.1.1"));
}

} // namespace
} // namespace BibleKit
