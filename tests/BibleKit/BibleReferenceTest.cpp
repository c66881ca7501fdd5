/*
 * Pins the value type that names a verse: its two text forms, the parser for typed references, its
 * JSON form, and its equality and hashing. One distinction runs through the tests: a reference
 * without a subverse differs from one whose subverse is an empty string, although both print the
 * same label. Building a reference upper-cases the book code and decoding JSON leaves it as
 * written, so the road by which a value arrives decides whether it equals another.
 */
#include "BibleKit/Domain/BibleReference.h"

#include "BibleTestValues.h"

#include <QSet>

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

TEST(BibleReferenceTest, StableIDAndCompactLabel)
{
    struct Case {
        BibleReference reference;
        QString stableID;
        QString label;
    };
    // The third row passes an empty subverse: the ID keeps a trailing dot, "GEN.1.1.", so it stays
    // apart from the first row's "GEN.1.1", while the label hides the difference. The last row
    // shows that chapter 0 and verse -1 are carried through without a range check.
    const Case cases[] = {
        {{QStringLiteral("GEN"), 1, 1}, QStringLiteral("GEN.1.1"), QStringLiteral("GEN 1:1")},
        {{QStringLiteral("1CO"), 13, 4, QStringLiteral("a")},
         QStringLiteral("1CO.13.4.a"),
         QStringLiteral("1CO 13:4a")},
        {{QStringLiteral("GEN"), 1, 1, QString()},
         QStringLiteral("GEN.1.1."),
         QStringLiteral("GEN 1:1")},
        {{QStringLiteral("GEN"), 0, -1}, QStringLiteral("GEN.0.-1"), QStringLiteral("GEN 0:-1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stableID.toStdString());
        EXPECT_EQ(c.reference.stableID(), c.stableID);
        EXPECT_EQ(c.reference.id(), c.stableID);
        EXPECT_EQ(c.reference.compactLabel(), c.label);
    }
}

TEST(BibleReferenceTest, ParsesTypedReferences)
{
    struct Case {
        QString text;
        std::optional<BibleReference> expected;
    };
    const auto ref = [](const char* book, qint64 chapter, qint64 verse) {
        return std::optional<BibleReference>(
            BibleReference(QString::fromUtf8(book), chapter, verse));
    };
    // Accents count where they tell two books apart: "Jo" is JHN but "Jó" is JOB. Spaces and
    // newlines at the ends are dropped, yet a tab between book and chapter is refused. Signs are
    // read as part of the number, so "+2" gives 2. The last row exceeds the largest qint64, about
    // 9.2 × 10^18, and must give no reference instead of a wrapped number.
    const Case cases[] = {
        {QStringLiteral("Gen 1:1"), ref("GEN", 1, 1)},
        {QStringLiteral("Gen.1.1"), ref("GEN", 1, 1)},
        {QStringLiteral("gen 1.1"), ref("GEN", 1, 1)},
        {QStringLiteral(" \nGen 1:1 \n"), ref("GEN", 1, 1)},
        {QStringLiteral("Gênesis 1:1"), ref("GEN", 1, 1)},
        {QStringLiteral("1 Co 13:4"), ref("1CO", 13, 4)},
        {QStringLiteral("1Cor 13:4"), ref("1CO", 13, 4)},
        {QStringLiteral("1 Cor. 13:4"), ref("1CO", 13, 4)},
        {QStringLiteral("João 3:16"), ref("JHN", 3, 16)},
        {QStringLiteral("Jo 3:16"), ref("JHN", 3, 16)},
        {QStringLiteral("Jó 3:16"), ref("JOB", 3, 16)},
        {QStringLiteral("Gn 0:-1"), ref("GEN", 0, -1)},
        {QStringLiteral("Gn 1:+2"), ref("GEN", 1, 2)},
        {QStringLiteral("Gn 1:1a"), std::nullopt},
        {QStringLiteral("Gn 1:1-3"), std::nullopt},
        {QStringLiteral("Gn 1:x"), std::nullopt},
        {QStringLiteral("Gn 1"), std::nullopt},
        {QStringLiteral("1:1"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("Gn\t1:1"), std::nullopt},
        {QStringLiteral("Gn 1:99999999999999999999"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<BibleReference> parsed = BibleReference::parse(c.text);
        EXPECT_EQ(parsed, c.expected);
        // Parsing leaves the subverse absent, not empty; an empty one would change the stable ID
        // and the equality.
        if (parsed) {
            EXPECT_FALSE(parsed->subverse.has_value());
        }
    }
}

TEST(BibleReferenceTest, InitialiserUpperCasesButDecodingKeepsTheBookCode)
{
    const BibleReference made(QStringLiteral("gen"), 1, 1);
    EXPECT_EQ(made.bookID, QStringLiteral("GEN"));
    const BibleResult<BibleReference> decoded =
        fromJsonText<BibleReference>(R"({"bookID":"gen","chapter":1,"verse":1})");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->bookID, QStringLiteral("gen"));
    // Both name the same verse, but "gen" and "GEN" are compared as written, so a decoded
    // lower-case code does not match a constructed one.
    EXPECT_NE(decoded.value(), made);
}

TEST(BibleReferenceTest, KeyedFormAndSubversePresence)
{
    const BibleReference plain(QStringLiteral("GEN"), 1, 1);
    const BibleReference empty(QStringLiteral("GEN"), 1, 1, QString());
    // An absent subverse writes no key at all. That is how the round trips below can give back
    // "absent" and "empty" as different values.
    EXPECT_EQ(toJson(plain).keys(),
              QStringList(
                  {QStringLiteral("bookID"), QStringLiteral("chapter"), QStringLiteral("verse")}));
    EXPECT_EQ(fromJson<BibleReference>(toJson(plain)).value(), plain);
    EXPECT_EQ(fromJson<BibleReference>(toJson(empty)).value(), empty);
    EXPECT_NE(plain, empty);
    EXPECT_NE(plain.stableID(), empty.stableID());
    EXPECT_NE(qHash(plain, 0), qHash(empty, 0));
    // Three values go in and two remain: "gen" becomes "GEN" in the constructor and so duplicates
    // the plain reference, while the empty subverse keeps its own place.
    const QSet<BibleReference> keys{plain, empty, BibleReference(QStringLiteral("gen"), 1, 1)};
    EXPECT_EQ(keys.size(), 2);

    // The third text has every key, but its chapter is a string; a wrong type fails with the same
    // kind of error as a missing key.
    for (const char* missing : {R"({"chapter":1,"verse":1})", R"({"bookID":"GEN","verse":1})",
                                R"({"bookID":"GEN","chapter":"1","verse":1})"}) {
        SCOPED_TRACE(missing);
        const BibleResult<BibleReference> failed = fromJsonText<BibleReference>(missing);
        ASSERT_FALSE(failed);
        EXPECT_EQ(failed.error().kind(), BibleError::Kind::decoding);
    }
    EXPECT_EQ(fromJsonText<BibleReference>(R"({"bookID":"GEN","verse":1})").error().subject(),
              QStringLiteral("chapter"));
}

} // namespace
} // namespace BibleKit
