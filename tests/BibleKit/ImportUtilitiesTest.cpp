/*
 * Exercises the text helpers of the importing code: splitting delimited rows, stripping markup,
 * deriving stable ids, parsing verse references and reading USFM lines. The tests pass literal
 * strings straight to the functions, with no files or datasets, and mostly walk tables of input
 * and expected result. The two shown() overloads turn an optional reference or span into optional
 * text, so that a table can state a rejected input as nullopt.
 */
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Importing/USFMUtilities.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

namespace Utilities = BibleAcademicImportUtilities;

// An empty optional stays empty, so a rejected reference can never be taken for one with some
// text.
std::optional<QString> shown(const std::optional<BibleReference>& reference)
{
    return reference ? std::optional<QString>(reference->stableID()) : std::nullopt;
}

// A span's id names both ends even for a single verse, as in "GEN.1.5...GEN.1.5".
std::optional<QString> shown(const std::optional<BibleReferenceSpan>& span)
{
    return span ? std::optional<QString>(span->id()) : std::nullopt;
}

TEST(ImportUtilitiesTest, FieldsSplitOutsideQuotesAndValuesReadShortRowsAsEmpty)
{
    // A delimiter at the end opens one more, empty field: "a\tb\t" gives three fields, which keeps
    // the columns aligned with the header.
    EXPECT_EQ(Utilities::fields(QStringLiteral("a\tb\t"), u'\t'),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));
    // A delimiter inside quotes is plain text, and the quotes themselves are removed. In the next
    // case a doubled quote inside a quoted field stands for one literal quote.
    EXPECT_EQ(Utilities::fields(QStringLiteral("\"x\ty\"\tz"), u'\t'),
              (QStringList{QStringLiteral("x\ty"), QStringLiteral("z")}));
    EXPECT_EQ(Utilities::fields(QStringLiteral("\"a\"\"b\""), u','),
              QStringList{QStringLiteral("a\"b")});
    // Header names are trimmed, and of two equal names the first column counts. Here "id" is
    // column 0 and again column 2; had the later one won, the one-cell row below would give an
    // empty value instead of "7".
    const auto header = Utilities::headerMap(
        {QStringLiteral(" id "), QStringLiteral("text"), QStringLiteral("id")});
    const QStringList row = {QStringLiteral(" 7 ")};
    EXPECT_EQ(Utilities::value(QStringLiteral("id"), row, header), QStringLiteral("7"));
    // Column 1 lies past the end of the row, and "missing" is not in the header. Both read as
    // empty, so a caller cannot tell them from a cell that is blank.
    EXPECT_EQ(Utilities::value(QStringLiteral("text"), row, header), QString());
    EXPECT_EQ(Utilities::value(QStringLiteral("missing"), row, header), QString());
}

TEST(ImportUtilitiesTest, TextOperations)
{
    // The first input holds a backslash followed by n, not a line break, and that pair also
    // collapses to a space. bounded() collapses first and then counts: "a b c" has five
    // characters, so a limit of 5 keeps it, while 3 keeps "a b" and adds an ellipsis beyond the
    // limit. Numeric entities stay as written when they name a surrogate (55296 is 0xD800), exceed
    // Unicode or use a capital X. stableID adds 24 hex digits to its prefix; stableComponent gives
    // 20.
    const struct {
        QString got;
        QString expected;
    } cases[] = {
        {Utilities::collapsed(QStringLiteral("  um\\ndois\t\ttres ")),
         QStringLiteral("um dois tres")},
        {Utilities::bounded(QStringLiteral("a  b c"), 3), QStringLiteral("a b…")},
        {Utilities::bounded(QStringLiteral("a  b c"), 5), QStringLiteral("a b c")},
        {Utilities::plainTextFromMarkdown(
             QStringLiteral("See [the note](rc://x) **now** [[rc://en/ta/man/translate]]")),
         QStringLiteral("See the note now")},
        {Utilities::plainTextFromHTML(QStringLiteral("<p>A&amp;B</p><br/>&#233;&#x4E2D;")),
         QStringLiteral("A&B é中")},
        {Utilities::plainTextFromHTML(QStringLiteral("&#55296; &#99999999999; &#X41;")),
         QStringLiteral("&#55296; &#99999999999; &#X41;")},
        {Utilities::stableID(QStringLiteral("ubs"), {}),
         QStringLiteral("ubs.e3b0c44298fc1c149afbf4c8")},
        {USFMUtilities::stableComponent(QStringLiteral("abc")),
         QStringLiteral("ba7816bf8f01cfea4141")},
        {USFMUtilities::stableComponent(QString()), QStringLiteral("e3b0c44298fc1c149afb")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // The boundaries between parts must count. If the parts were simply joined, "a" with "b" and
    // "ab" alone would share one id.
    EXPECT_NE(Utilities::stableID(QStringLiteral("p"), {QStringLiteral("a"), QStringLiteral("b")}),
              Utilities::stableID(QStringLiteral("p"), {QStringLiteral("ab")}));
}

TEST(ImportUtilitiesTest, References)
{
    // The book code matches in any case. A word suffix ("!2") or a letter after the verse ("16a")
    // is dropped, but a letter after the chapter rejects the reference, as do chapter 0, a missing
    // verse, an unknown book and a book code split by a space.
    const struct {
        const char* text;
        std::optional<QString> expected;
    } usfm[] = {{"gen 1:1", QStringLiteral("GEN.1.1")},
                {"GEN 1:1!2", QStringLiteral("GEN.1.1")},
                {"JHN 3:16a", QStringLiteral("JHN.3.16")},
                {"GEN 0:1", std::nullopt},
                {"GEN 1", std::nullopt},
                {"XYZ 1:1", std::nullopt},
                {"1 SA 1:1", std::nullopt},
                {"GEN 1a:1", std::nullopt}};
    for (const auto& c : usfm)
        EXPECT_EQ(shown(Utilities::parseUSFMReference(QString::fromUtf8(c.text))), c.expected)
            << c.text;
    // An end without a chapter takes that of the start: "1:1-3" ends at GEN.1.3. An end that lies
    // before the start is discarded and the span shrinks to its first verse, so "2:1-1:9" becomes
    // 2:1 alone. Non-numeric parts such as "front" or "intro" give no span.
    const struct {
        const char* value;
        std::optional<QString> expected;
    } spans[] = {{"1:1-3", QStringLiteral("GEN.1.1...GEN.1.3")},
                 {"1:5-3", QStringLiteral("GEN.1.5...GEN.1.5")},
                 {"2:1-1:9", QStringLiteral("GEN.2.1...GEN.2.1")},
                 {"1:1-2:4", QStringLiteral("GEN.1.1...GEN.2.4")},
                 {"front:intro", std::nullopt},
                 {"1:intro", std::nullopt},
                 {"", std::nullopt},
                 {"-", std::nullopt},
                 {"front:1", std::nullopt}};
    for (const auto& c : spans)
        EXPECT_EQ(shown(Utilities::parseChapterVerseSpan(QStringLiteral("GEN"),
                                                         QString::fromUtf8(c.value))),
                  c.expected)
            << c.value;
    // Digits are read in threes as book, chapter and verse, and whatever follows is ignored: 040
    // 001 001 00000 is MAT.1.1. Books run from 001 to 066 here, chapter 000 is refused, and eight
    // digits are too few.
    const struct {
        const char* code;
        std::optional<QString> expected;
    } ubs[] = {{"04000100100000", QStringLiteral("MAT.1.1")},
               {"066022021", QStringLiteral("REV.22.21")},
               {"067001001", std::nullopt},
               {"000001001", std::nullopt},
               {"040000001", std::nullopt},
               {"04000100", std::nullopt}};
    for (const auto& c : ubs)
        EXPECT_EQ(shown(Utilities::parseUBSReferenceCode(QString::fromUtf8(c.code))), c.expected)
            << c.code;
    // Line endings of either style leave no trace and empty lines are dropped, so a position in
    // the result is not a line number of the source.
    EXPECT_EQ(Utilities::lines(QStringLiteral("a\r\n\r\nb\nc\r")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(USFMUtilitiesTest, MarkersWordsAndFootnotes)
{
    using Pair = std::optional<std::pair<QString, QString>>;
    // Exactly one space after the marker belongs to it, so the second space after "\q1" stays in
    // the payload. A marker by itself has an empty payload, which differs from no marker at all,
    // the answer for plain text, an empty line or a lone backslash.
    const struct {
        QString line;
        Pair expected;
    } markers[] = {
        {QStringLiteral("\\v 1 No princípio"),
         Pair{{QStringLiteral("v"), QStringLiteral("1 No princípio")}}},
        {QStringLiteral("\\p"), Pair{{QStringLiteral("p"), QString()}}},
        {QStringLiteral("\\q1  texto"), Pair{{QStringLiteral("q1"), QStringLiteral(" texto")}}},
        {QStringLiteral("texto"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("\\"), std::nullopt}};
    for (const auto& c : markers)
        EXPECT_EQ(USFMUtilities::markerAndPayload(c.line), c.expected) << c.line.toStdString();
    // Outer punctuation goes and the case is lowered, but accents stay. A word made of punctuation
    // alone becomes empty.
    EXPECT_EQ(USFMUtilities::normalizedWord(QStringLiteral("«Λόγος»,")), QStringLiteral("λόγος"));
    EXPECT_EQ(USFMUtilities::normalizedWord(QStringLiteral("«,»")), QString());
    // The contents are returned untrimmed, with the space that follows the opening marker. A block
    // that is never closed is left out, as the next case shows.
    EXPECT_EQ(USFMUtilities::blockContents(QStringLiteral("a \\f x\\f* b \\f y\\f*"),
                                           QStringLiteral("\\f"), QStringLiteral("\\f*")),
              (QStringList{QStringLiteral(" x"), QStringLiteral(" y")}));
    EXPECT_EQ(USFMUtilities::blockContents(QStringLiteral("a \\f x\\f* b \\f y"),
                                           QStringLiteral("\\f"), QStringLiteral("\\f*")),
              QStringList{QStringLiteral(" x")});
    // The caller sign "+" and the inner markers disappear while the origin "1.1" stays in the
    // text. A note with nothing but its caller gives no entry, not an empty one.
    EXPECT_EQ(USFMUtilities::footnotes(QStringLiteral("\\f + \\fr 1.1 \\ft Ou: luz\\f*")),
              QStringList{QStringLiteral("1.1 Ou: luz")});
    EXPECT_TRUE(USFMUtilities::footnotes(QStringLiteral("\\f + \\f*")).isEmpty());
    // A real note of the World English Bible (Genesis 1:1): the Hebrew word in its quotes, no
    // space inside them.
    EXPECT_EQ(
        USFMUtilities::footnotes(QStringLiteral(
            "\\f + \\fr 1:1 \\ft The Hebrew word rendered “God” is “\\+wh אֱלֹהִ֑ים\\+wh*” "
            "(Elohim).\\f*")),
        QStringList{QStringLiteral("1:1 The Hebrew word rendered “God” is “אֱלֹהִ֑ים” (Elohim).")});
    // Attributes after the bar go with their word markers, and closed footnotes go with all their
    // text. A footnote that is never closed loses just its marker: "b \f + y" ends as "b + y", so
    // the rest of the verse is not swallowed.
    const struct {
        QString text;
        QString expected;
    } clean[] = {
        {QStringLiteral(
             "\\w No|strong=\"H1\"\\w* \\w princípio|strong=\"H7225\"\\w*\\f + \\ft nota\\f*"),
         QStringLiteral("No princípio")},
        // A closing marker before punctuation leaves no space there.
        {QStringLiteral("\\w palavra\\w*, outra"), QStringLiteral("palavra, outra")},
        // A real line of the World English Bible (Luke 12:6): words of Jesus closing before a
        // footnote and opening again before the question mark.
        {QStringLiteral(
             "\\wj \\+w two|strong=\"G1417\"\\+w* assaria coins\\wj*\\f + \\fr 12:6 \\ft "
             "An assarion.\\f*\\wj ? \\+w Not|strong=\"G3756\"\\+w* one\\wj*"),
         QStringLiteral("two assaria coins? Not one")},
        {QStringLiteral("a\\f + x\\f* b \\f + y"), QStringLiteral("a b + y")},
        // Real lines of the World English Bible (Numbers 21:14, Psalm 68:32): a book's title
        // closing before a comma, and the Selah the source sets right after a dash.
        {QStringLiteral("said in \\bk \\+w The|strong=\"H5921\"\\+w* Book\\bk*, “Vaheb"),
         QStringLiteral("said in The Book, “Vaheb")},
        {QStringLiteral("Sing praises to the Lord—\\qs Selah—\\qs*"),
         QStringLiteral("Sing praises to the Lord—Selah—")},
        // A real line of the World English Bible: nested attributed words and a footnote.
        {QStringLiteral(
             "\\wj \\+w For|strong=\"G1063\"\\+w* \\+w God|strong=\"G2316\"\\+w* so "
             "loved\\wj*\\f + \\fr 3:16 \\ft The phrase\\f* \\wj \\+w Son|strong=\"G5207\"\\+w*.\\wj*"),
         QStringLiteral("For God so loved Son.")},
    };
    for (const auto& c : clean)
        EXPECT_EQ(USFMUtilities::cleanText(c.text), c.expected) << c.text.toStdString();
    const QString figure = QStringLiteral("a \\fig x|y\\fig* b \\f + nota\\f* c");
    EXPECT_EQ(USFMUtilities::cleanText(figure), QStringLiteral("a c"));
    EXPECT_EQ(USFMUtilities::footnotes(figure), QStringList{QStringLiteral("ig x|y b nota")});
}

} // namespace
} // namespace BibleKit
