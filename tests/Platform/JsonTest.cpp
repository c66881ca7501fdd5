/*
 * Checks JSON from both ends: numbers and values written to bytes, bytes parsed to values, and
 * values decoded into typed fields with an error that names its place. Many tests make a round
 * trip through parseJson and writeJson, so the parser and the writer check each other. Error texts
 * are compared word for word in most places, which makes their wording and their paths part of the
 * contract. The tests share no state beyond two small helpers that unwrap results.
 */
#include "Platform/Core/Result.h"
#include "Platform/Json/DoubleText.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonStreamWriter.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <QDateTime>
#include <QUuid>
#include <gtest/gtest.h>

#include "TestTime.h"
#include <cmath>
#include <functional>
#include <limits>

using namespace Platform;

using TestSupport::utc;

namespace {

// Uses EXPECT because an ASSERT can only stand in a function that returns void. A failed write is
// recorded and yields empty bytes, so the caller's table goes on. The error is read only when the
// check fails, as the streamed text is not evaluated otherwise.
QByteArray written(const JsonValue& value, const JsonWriteOptions& options = {})
{
    const auto bytes = writeJson(value, options);
    EXPECT_TRUE(bytes.ok()) << bytes.error().message.toStdString();
    return bytes.ok() ? bytes.value() : QByteArray();
}

// Like written(), records a failure and goes on, here with a default value.
JsonValue parsed(const QByteArray& text)
{
    const auto value = parseJson(text);
    EXPECT_TRUE(value.ok()) << value.error().message.toStdString();
    return value.ok() ? value.value() : JsonValue();
}

} // namespace

TEST(DoubleText, WritesTheShortestRoundTripFormOfThePlatform)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // The two forms differ where a double is whole: 3.0 is described as "3.0" but written in JSON
    // as "3". Plain digits reach up to 2^53, 9007199254740992; the next double, 9007199254740994,
    // already takes an exponent. At the small end 0.0001 stays plain and 0.00001 becomes 1e-05.
    const struct {
        double value;
        const char* description;
        // Null for NaN and the infinities, which JSON has no way to write; for them only the
        // description is checked.
        const char* json;
    } cases[] = {
        {0.0, "0.0", "0"},
        {-0.0, "-0.0", "-0"},
        {3.0, "3.0", "3"},
        {60.0, "60.0", "60"},
        {0.1, "0.1", "0.1"},
        {-1.25, "-1.25", "-1.25"},
        {2.0 / 3.0, "0.6666666666666666", "0.6666666666666666"},
        {1234.5, "1234.5", "1234.5"},
        {123456789012.0, "123456789012.0", "123456789012"},
        {0.0001, "0.0001", "0.0001"},
        {0.00001, "1e-05", "1e-05"},
        {1.5e-7, "1.5e-07", "1.5e-07"},
        {9007199254740992.0, "9007199254740992.0", "9007199254740992"},
        {9007199254740994.0, "9.007199254740994e+15", "9.007199254740994e+15"},
        {1e16, "1e+16", "1e+16"},
        {1.5e300, "1.5e+300", "1.5e+300"},
        {5e-324, "5e-324", "5e-324"},
        {std::nan(""), "nan", nullptr},
        {infinity, "inf", nullptr},
        {-infinity, "-inf", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(DoubleText::description(c.value).toStdString(), c.description);
        if (c.json) {
            EXPECT_EQ(DoubleText::jsonNumber(c.value).toStdString(), c.json);
        }
    }
}

TEST(JsonWriter, WritesExactlyTheEncoderBytes)
{
    // The integer 3 and the double 3.0 are both written as 3, so the text does not keep which of
    // the two a number was.
    const JsonValue record = JsonValue::Object{
        {"name", "a/b"},
        {"count", 3},
        {"ratio", 3.0},
        {"items", JsonValue::Array{true, nullptr, 0.1}},
        {"empty", JsonValue::Array{}},
        {"none", JsonValue::Object{}},
    };
    const JsonWriteOptions compact;
    const JsonWriteOptions sorted{.sortedKeys = true};
    const JsonWriteOptions prettySorted{.prettyPrinted = true, .sortedKeys = true};
    // Slashes are escaped by default: the other three option sets write a/b as a\/b.
    const JsonWriteOptions unescaped{.escapeSlashes = false};
    // Sorted keys follow their UTF-8 bytes: B (42), _ (5F), b (62), é (C3 A9). The row with the
    // emoji tells this from UTF-16 order: its first unit, D83D, is below E000, but its first byte,
    // F0, is above EE and EF, so it comes last. In the pretty form an empty container still opens
    // and closes on separate lines with a blank one between.
    const struct {
        const char* name;
        JsonValue value;
        JsonWriteOptions options;
        QByteArray expected;
    } cases[] = {
        {"insertion order", record, compact,
         R"({"name":"a\/b","count":3,"ratio":3,"items":[true,null,0.1],"empty":[],"none":{}})"},
        {"sorted keys", record, sorted,
         R"({"count":3,"empty":[],"items":[true,null,0.1],"name":"a\/b","none":{},"ratio":3})"},
        {"pretty and sorted", record, prettySorted,
         "{\n"
         "  \"count\" : 3,\n"
         "  \"empty\" : [\n"
         "\n"
         "  ],\n"
         "  \"items\" : [\n"
         "    true,\n"
         "    null,\n"
         "    0.1\n"
         "  ],\n"
         "  \"name\" : \"a\\/b\",\n"
         "  \"none\" : {\n"
         "\n"
         "  },\n"
         "  \"ratio\" : 3\n"
         "}"},
        {"empty containers at the top", JsonValue::Array{}, {.prettyPrinted = true}, "[\n\n]"},
        {"keys sorted by their UTF-8 bytes at every depth",
         JsonValue::Object{
             {"b", 1}, {"é", 2}, {"_0", 3}, {"B", JsonValue::Object{{"z", 1}, {"a", 2}}}},
         sorted, R"({"B":{"a":2,"z":1},"_0":3,"b":1,"é":2})"},
        {"a key beyond U+FFFF after one just below it, as their bytes order them",
         JsonValue::Object{{"😀", 1}, {"\uFFFD", 2}, {"\uE000", 3}}, sorted,
         "{\"\uE000\":3,\"\uFFFD\":2,\"😀\":1}"},
        {"escapes", JsonValue(QStringLiteral("q\" b\\ n\n t\t r\r b\b f\f \x01 \x1f é 😀 /")),
         compact, "\"q\\\" b\\\\ n\\n t\\t r\\r b\\b f\\f \\u0001 \\u001f é 😀 \\/\""},
        {"slashes unescaped", JsonValue("http://x/y"), unescaped, R"("http://x/y")"},
        {"integers", JsonValue::Array{qint64(9223372036854775807LL), -5, 0}, compact,
         "[9223372036854775807,-5,0]"},
        {"enum case with a value", JsonForms::enumCaseWithValue("task", "ID-1"), compact,
         R"({"task":{"_0":"ID-1"}})"},
        {"enum case without values", JsonForms::enumCase("today"), compact, R"({"today":{}})"},
        {"enum case with labels", JsonForms::enumCase("custom", {{"start", 0.5}, {"end", 60.0}}),
         compact, R"({"custom":{"start":0.5,"end":60}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as std::string so that a failure prints the JSON itself.
        EXPECT_EQ(written(c.value, c.options).toStdString(), c.expected.toStdString());
    }
}

// Far beyond the writer's first buffer, with escapes and non-ASCII texts throughout.
TEST(JsonWriter, ALargeDocumentReadsBackAsItself)
{
    JsonValue::Array rows;
    for (int i = 0; i < 20'000; ++i)
        rows.push_back(JsonValue::Object{
            {QStringLiteral("título"), QStringLiteral("Relatório \"%1\"\n\t/ç 🚀").arg(i)},
            {QStringLiteral("n"), i},
            {QStringLiteral("ok"), i % 2 == 0},
            {QStringLiteral("x"), i / 4.0},
            {QStringLiteral("nada"), nullptr}});
    // The rows are moved, not copied, so they must not be used after this point; the document
    // holds them.
    const JsonValue document(std::move(rows));
    for (const bool pretty : {false, true}) {
        SCOPED_TRACE(pretty);
        const auto bytes = writeJson(document, {.prettyPrinted = pretty});
        ASSERT_TRUE(bytes.ok());
        // This local hides the helper of the same name within the loop.
        const auto parsed = parseJson(bytes.value());
        ASSERT_TRUE(parsed.ok());
        // Holds although some numbers change type on the way: for i = 4 the field x is the double
        // 1.0, is written as 1 and comes back as an integer, which compares equal to 1.0.
        EXPECT_EQ(parsed.value(), document);
    }
}

TEST(JsonWriter, RefusesNonFiniteNumbersNamingTheirPath)
{
    // The infinity is the second element, and list positions count from zero, hence items[1]. One
    // bad number fails the whole write; no partial bytes are returned.
    const JsonValue value = JsonValue::Object{
        {"items", JsonValue::Array{1.0, std::numeric_limits<double>::infinity()}}};
    const auto bytes = writeJson(value);
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.error().message,
              QStringLiteral("Em \"items[1]\": o número inf não pode ser escrito em JSON"));
}

// The stream writer's pieces give the bytes of the whole value they make up, in every form;
// texts cross its blocks of eight characters with escapes and non-ASCII at every offset.
TEST(JsonStreamWriter, WritesTheBytesOfTheValueItsPiecesMakeUp)
{
    // Each special character is placed at offsets 0 to 17 among 17 plain letters, so a text spans
    // two blocks of eight and a remainder. At offset 7 the emoji, two UTF-16 units long, has one
    // unit in the first block and one in the second. U+001F is the last control character that
    // must be escaped, and U+007F needs no escape.
    QStringList texts;
    const QString specials[] = {QStringLiteral("\""), QStringLiteral("\\"),   QStringLiteral("/"),
                                QStringLiteral("\n"), QString(QChar(0x1f)),   QStringLiteral("é"),
                                QStringLiteral("😀"),  QString(QChar(0xDC00)), QString(QChar(0x7f))};
    for (const QString& special : specials) {
        for (int at = 0; at < 18; ++at)
            texts << QString(at, u'a') + special + QString(17 - at, u'b');
    }
    // Adds the empty text, a high surrogate with nothing after it, and a long run with nothing to
    // escape. Lone surrogates have no UTF-8 form, so both writers must treat them alike.
    texts << QString() << QString(QChar(0xD800)) << QStringLiteral("ção ão") << QString(300, u'x');
    // The half second must not appear in the output: both writers give dates to the whole second.
    const QDateTime date = utc(2026, 9, 30, 11, 15, 2, 500);

    JsonValue::Array rows;
    // The members stand in byte order, B, _0, a, at, b, é, and the pieces below follow the same
    // order. The stream writer refuses keys out of order when sorting is asked for, so one
    // sequence can serve all the forms only if it is already sorted.
    for (const QString& text : texts)
        rows.push_back(JsonValue::Object{{"B", JsonValue::Array{}},
                                         {"_0", qint64(-9223372036854775807LL - 1)},
                                         {"a", text},
                                         {"at", JsonForms::iso8601Text(date)},
                                         {"b", JsonValue::Object{{"x", 0.5}, {"y", nullptr}}},
                                         {"é", true}});
    const JsonValue whole(rows);
    const JsonWriteOptions forms[] = {
        {}, {.prettyPrinted = true, .sortedKeys = true}, {.escapeSlashes = false}};
    for (const JsonWriteOptions& options : forms) {
        SCOPED_TRACE(options.prettyPrinted);
        JsonStreamWriter writer(options);
        writer.beginArray();
        for (const QString& text : texts) {
            writer.beginObject();
            writer.key(u"B");
            writer.beginArray();
            writer.endArray();
            writer.key(u"_0");
            // The lowest qint64 is written as a subtraction because 9223372036854775808, without
            // its sign, does not fit a long long literal.
            writer.integer(-9223372036854775807LL - 1);
            writer.key(u"a");
            writer.string(text);
            writer.key(u"at");
            writer.iso8601Date(date);
            writer.key(u"b");
            // A whole value may be put among the pieces; in the pretty form it must take the
            // indentation of the place where it lands.
            writer.value(JsonValue::Object{{"x", 0.5}, {"y", nullptr}});
            writer.key(u"é");
            writer.boolean(true);
            writer.endObject();
        }
        writer.endArray();
        // Errors are not reported by the single calls but by finish(), which gives either all the
        // bytes or the error.
        const auto streamed = writer.finish();
        ASSERT_TRUE(streamed.ok());
        EXPECT_EQ(streamed.value().toStdString(), written(whole, options).toStdString());
    }
}

TEST(JsonStreamWriter, RefusesKeysOutOfOrderAndNonFiniteNumbersNamingTheirPath)
{
    // With sorted keys the stream writer checks the order and does not rearrange anything, so the
    // caller has to supply keys in byte order.
    JsonStreamWriter sorted({.sortedKeys = true});
    sorted.beginObject();
    sorted.key(u"b");
    sorted.integer(1);
    // The fault happens here, yet the calls that follow must still be accepted, since the error
    // only comes out at the end. Its path is "b", the last key that was taken.
    sorted.key(u"a");
    sorted.integer(2);
    sorted.endObject();
    const auto outOfOrder = sorted.finish();
    ASSERT_FALSE(outOfOrder.ok());
    EXPECT_EQ(outOfOrder.error().message,
              QStringLiteral("Em \"b\": a chave \"a\" veio depois de \"b\", fora da ordem das "
                             "chaves"));

    // The same check of paths without sorting: the list keeps count of its elements, so the second
    // number is named items[1].
    JsonStreamWriter insertionOrder;
    insertionOrder.beginObject();
    insertionOrder.key(u"items");
    insertionOrder.beginArray();
    insertionOrder.number(1);
    insertionOrder.number(std::nan(""));
    insertionOrder.endArray();
    insertionOrder.endObject();
    const auto notFinite = insertionOrder.finish();
    ASSERT_FALSE(notFinite.ok());
    EXPECT_EQ(notFinite.error().message,
              QStringLiteral("Em \"items[1]\": o número nan não pode ser escrito em JSON"));
}

TEST(JsonWriter, DoublesReadBackAsThemselvesNegativeZeroIncluded)
{
    // Covers both zeros, the smallest positive double (5e-324), a value with an exponent and 0.1,
    // which has no exact binary form.
    const double values[] = {-0.0, 0.0, -1.25, 0.1, 1e16, 5e-324, -1.5e300};
    for (const double value : values) {
        SCOPED_TRACE(DoubleText::description(value).toStdString());
        const QByteArray once = written(JsonValue::Array{value});
        const JsonValue read = parsed(once);
        // Stops here if the list did not come back with its one element, because front() needs it.
        ASSERT_EQ(read.toArray().size(), 1u);
        const JsonValue& number = read.toArray().front();
        EXPECT_EQ(number.toDouble(), value);
        // -0.0 == 0.0 is true, so the sign has to be compared on its own. The bare text -0 reads
        // back as plain 0, so the writer must give a negative zero another form for it to survive.
        EXPECT_EQ(std::signbit(number.toDouble()), std::signbit(value)) << once.toStdString();
        EXPECT_EQ(written(read).toStdString(), once.toStdString())
            << "a second trip changes nothing";
    }
}

TEST(JsonParser, ReadsStrictJsonAndKeepsMemberOrder)
{
    const struct {
        QByteArray input;
        QByteArray rewritten;
    } cases[] = {
        {R"({"z":1,"a":{"c":[1,2.5,-0.5,1e+20]},"m":"x"})",
         R"({"z":1,"a":{"c":[1,2.5,-0.5,1e+20]},"m":"x"})"},
        {" \r\n\t[ 1 , {} , [ ] ] \n", "[1,{},[]]"},
        {R"("\u00e9\ud83d\ude00\/\b\f\n\r\t\"\\")", "\"é😀\\/\\b\\f\\n\\r\\t\\\"\\\\\""},
        {"\xEF\xBB\xBF{\"bom\":true}", R"({"bom":true})"},
        {"-0", "0"},
        {"1E2", "100"},
        {"1.0", "1"},
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775808", "9.223372036854776e+18"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"0.1e-2", "0.001"},
        {"null", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        EXPECT_EQ(written(parsed(c.input)).toStdString(), c.rewritten.toStdString());
    }
    // The type follows the spelling first: 12.0 is a double although its value is whole. Digits
    // alone give an integer unless they overflow.
    EXPECT_EQ(parsed("12").type(), JsonValue::Type::Integer);
    EXPECT_EQ(parsed("12.0").type(), JsonValue::Type::Double);
    EXPECT_EQ(parsed("9223372036854775808").type(), JsonValue::Type::Double);
}

TEST(JsonParser, RefusesAnythingOutsideTheGrammar)
{
    // Nesting may go 512 levels deep; one level more is refused. The accepted depth is checked
    // after the loop, so the limit is held from both sides.
    const QByteArray tooDeep = QByteArray(513, '[') + QByteArray(513, ']');
    const QByteArray deepest = QByteArray(512, '[') + QByteArray(512, ']');
    // Repeated keys must be found in a large object too, not only among two or three members.
    QByteArray largeObjectWithRepeatedKey = "{";
    for (int i = 0; i < 40; ++i)
        largeObjectWithRepeatedKey += "\"k" + QByteArray::number(i) + "\":1,";
    // The loop leaves a comma at the end, and this member completes it, so the repeated k3 is the
    // only reason for the refusal.
    largeObjectWithRepeatedKey += "\"k3\":2}";
    const QByteArray refused[] = {
        "",
        " \n ",
        "{",
        "[1,]",
        R"({"a":1,})",
        "[1 2]",
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "NaN",
        "Infinity",
        "'a'",
        "{a:1}",
        "[1] x",
        "tru",
        "nul",
        "/* note */ 1",
        "\"tab\there\"",
        R"("\x")",
        R"("\u12")",
        R"("\ud800")",
        R"("\ud800\u0041")",
        R"("\udc00")",
        "\"\xff\"",
        "\"\xed\xa0\x80\"",
        "\"\xc0\xaf\"",
        R"("open)",
        R"({"a":1,"a":2})",
        largeObjectWithRepeatedKey,
        "\"plain\xff then \\n escaped\"",
        "1e400",
        tooDeep,
    };
    for (const QByteArray& text : refused) {
        // Cut short so that the deeply nested input does not flood the report.
        SCOPED_TRACE(text.left(40).toStdString());
        EXPECT_FALSE(parseJson(text).ok());
    }
    EXPECT_TRUE(parseJson(deepest).ok());
}

TEST(JsonParser, NamesTheLineAndColumnOfTheFault)
{
    // Columns start at 1 and count characters, not bytes. In the second row the repeated name
    // opens at column 8; counting the two bytes of the first é would give 9. The position is that
    // of the unexpected character: in the first row the 1 found where a colon was due.
    const struct {
        QByteArray input;
        const char* message;
    } cases[] = {
        {"{\n  \"a\" 1}",
         "JSON inválido na linha 2, coluna 7: esperava ':' depois do nome do campo"},
        {"{\"é\":1,\"é\":2}",
         "JSON inválido na linha 1, coluna 8: o campo \"é\" aparece duas vezes"},
        {"[1]\n\n x", "JSON inválido na linha 3, coluna 2: há conteúdo depois do fim do documento"},
        {"", "JSON inválido na linha 1, coluna 1: o documento está vazio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const auto value = parseJson(c.input);
        ASSERT_FALSE(value.ok());
        EXPECT_EQ(value.error().message.toStdString(), c.message);
    }
}

TEST(JsonParser, LenientOptionsKeepTheFirstOfARepeatedKeyAndIgnoreTrailingContent)
{
    const JsonParseOptions both{.firstOfRepeatedKeysKept = true, .trailingContentIgnored = true};
    // Each leniency works alone: keeping the first key does not excuse trailing content, nor the
    // reverse. A dropped value is still read over, so in the nested row parsing goes on correctly
    // at "c", and a dropped value that is cut off still fails. Ignored content may hold any bytes,
    // even FF, but the document before it must be valid.
    const struct {
        QByteArray input;
        JsonParseOptions options;
        const char* rewritten; // nullptr: refused
    } cases[] = {
        {R"({"a":1,"b":2,"a":3})", {.firstOfRepeatedKeysKept = true}, R"({"a":1,"b":2})"},
        {R"({"a":{"b":1,"b":[2]},"c":3})",
         {.firstOfRepeatedKeysKept = true},
         R"({"a":{"b":1},"c":3})"},
        {R"({"a":1,"a":2})", {.trailingContentIgnored = true}, nullptr},
        {"[1] x", {.trailingContentIgnored = true}, "[1]"},
        {"{\"a\":1}}\n\xff", {.trailingContentIgnored = true}, R"({"a":1})"},
        {"[1] x", {.firstOfRepeatedKeysKept = true}, nullptr},
        {R"({"a":1,"a":)", both, nullptr},
        {R"({"a":"\ud800"} x)", both, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        // Shows that each row is accepted, where it is, because of its options alone.
        EXPECT_FALSE(parseJson(c.input).ok()) << "strict by default";
        const auto lenient = parseJson(c.input, c.options);
        ASSERT_EQ(lenient.ok(), c.rewritten != nullptr);
        if (c.rewritten) {
            EXPECT_EQ(written(lenient.value()).toStdString(), c.rewritten);
        }
    }
}

TEST(JsonValue, ObjectsKeepInsertionOrderAndCompareByMeaning)
{
    // Starts as a default value and becomes an object with the first insert. Inserting "b" again
    // replaces its value but keeps its place, so it is still written first.
    JsonValue value;
    value.insert("b", 1);
    value.insert("a", 2);
    value.insert("b", 3);
    EXPECT_EQ(written(value), R"({"b":3,"a":2})");
    EXPECT_TRUE(value.remove(u"b"));
    EXPECT_FALSE(value.contains(u"b"));

    // Numbers compare by value across integer and double, while a boolean never equals a number
    // here. Members may stand in any order, but list elements may not.
    EXPECT_EQ(JsonValue(3), JsonValue(3.0));
    EXPECT_FALSE(JsonValue(3) == JsonValue(3.5));
    EXPECT_FALSE(JsonValue(1) == JsonValue(true));
    EXPECT_EQ(parsed(R"({"a":1,"b":[1,{"c":null}]})"), parsed(R"({"b":[1.0,{"c":null}],"a":1})"));
    EXPECT_FALSE(parsed(R"({"a":1})") == parsed(R"({"a":1,"b":2})"));
    EXPECT_FALSE(parsed("[1,2]") == parsed("[2,1]"));
}

TEST(JsonForms, ReferenceDatesAreSecondsSince2001)
{
    // Counted from midnight UTC of 1 January 2001, so 00:01:00 that day is 60, and a tenth of a
    // second before the start is -0.1.
    const struct {
        QDateTime date;
        const char* json;
    } cases[] = {
        {utc(2001, 1, 1, 0, 1, 0), "60"},
        {utc(2001, 1, 1, 0, 0, 1, 500), "1.5"},
        {utc(2000, 12, 31, 23, 59, 59, 900), "-0.1"},
        {utc(2026, 9, 30, 11, 15, 2, 250), "812459702.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const double seconds = JsonForms::referenceSeconds(c.date);
        EXPECT_EQ(written(JsonValue(seconds)).toStdString(), c.json);
        // Goes back through the written text, so the date must survive the decimal form to the
        // millisecond.
        EXPECT_EQ(JsonForms::dateFromReferenceSeconds(parsed(c.json).toDouble()), c.date);
    }
    // No date becomes NaN, which the writer refuses, so it cannot slip into a document as a
    // number. In the other direction NaN and values too large for a date give an invalid date.
    EXPECT_TRUE(std::isnan(JsonForms::referenceSeconds(QDateTime())));
    EXPECT_FALSE(JsonForms::dateFromReferenceSeconds(std::nan("")).isValid());
    EXPECT_FALSE(JsonForms::dateFromReferenceSeconds(1e300).isValid());
}

TEST(JsonForms, Iso8601DatesAreInternetDateTimesInUtc)
{
    // Milliseconds are dropped, not rounded: 02.999 stays 02.
    EXPECT_EQ(JsonForms::iso8601Text(utc(2026, 9, 30, 11, 15, 2, 999)), "2026-09-30T11:15:02Z");
    // Before 1970 the cut must go towards the past: this instant is -500 ms from the epoch, and
    // dividing towards zero would give 1970-01-01T00:00:00Z.
    EXPECT_EQ(JsonForms::iso8601Text(utc(1969, 12, 31, 23, 59, 59, 500)), "1969-12-31T23:59:59Z");
    EXPECT_EQ(JsonForms::iso8601Text(utc(7, 1, 2, 3, 4, 5)), "0007-01-02T03:04:05Z");
    // 08:15:02 at three hours behind UTC is 11:15:02 in UTC; the text carries the converted time.
    const QDateTime offsetDate(QDate(2026, 9, 30), QTime(8, 15, 2), Qt::OffsetFromUTC, -3 * 3600);
    EXPECT_EQ(JsonForms::iso8601Text(offsetDate), "2026-09-30T11:15:02Z");
    // A year before 1 does not fit the fixed four digits, so the result must match Qt's own ISO
    // text.
    EXPECT_EQ(JsonForms::iso8601Text(utc(-3, 5, 6, 7, 8, 9)),
              utc(-3, 5, 6, 7, 8, 9).toString(Qt::ISODate));
    EXPECT_EQ(JsonForms::iso8601Text(QDateTime()), QString());
    // The characters written by hand agree with Qt's calendar about every 113 days of the years 1
    // to 9999.
    for (qint64 seconds = -62135596800LL; seconds < 253402300800LL; seconds += 9'753'101) {
        // The step is 112 days and 76301 seconds, not a whole number of days, so the time of day
        // changes along with the date.
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        // Exactly as long as the text. The length is passed on below, so no terminating NUL is
        // needed.
        char text[JsonForms::iso8601Length];
        // The added 999 ms must leave the text at the whole second that the expectation is built
        // from.
        ASSERT_TRUE(JsonForms::iso8601Characters(instant.addMSecs(999), text)) << seconds;
        ASSERT_EQ(QString::fromLatin1(text, JsonForms::iso8601Length),
                  instant.toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"))
            << seconds;
    }

    using JsonForms::FractionalSeconds;
    const QDateTime instant = utc(2026, 9, 30, 11, 15, 2);
    // Stricter than Platform::InternetDateTime::read, which takes a lower-case t and z, an offset
    // without a colon, a time without seconds and 24:00:00; all of these are refused here. A
    // fraction passes only where it is accepted, needs at least one digit, and is cut to
    // milliseconds: .1239 gives 123.
    const struct {
        const char* text;
        FractionalSeconds fraction;
        QDateTime expected; // invalid: no date
    } cases[] = {
        {"2026-09-30T11:15:02Z", FractionalSeconds::Refused, instant},
        {"2026-09-30T14:15:02+03:00", FractionalSeconds::Refused, instant},
        {"2026-09-30T08:15:02-03:00", FractionalSeconds::Refused, instant},
        {"2026-09-30T11:15:02.250Z", FractionalSeconds::Accepted, instant.addMSecs(250)},
        {"2026-09-30T11:15:02.5Z", FractionalSeconds::Accepted, instant.addMSecs(500)},
        {"2026-09-30T11:15:02.1239Z", FractionalSeconds::Accepted, instant.addMSecs(123)},
        {"2026-09-30T11:15:02.250Z", FractionalSeconds::Refused, {}},
        {"2026-09-30T11:15:02.Z", FractionalSeconds::Accepted, {}},
        {"2026-09-30", FractionalSeconds::Refused, {}},
        {"2026-09-30T11:15:02", FractionalSeconds::Refused, {}},
        {"2026-09-30T11:15Z", FractionalSeconds::Refused, {}},
        {"2026-02-30T11:15:02Z", FractionalSeconds::Refused, {}},
        {"2026-09-30T24:00:00Z", FractionalSeconds::Refused, {}},
        {"2026-09-30t11:15:02z", FractionalSeconds::Refused, {}},
        {"2026-09-30T11:15:02+0300", FractionalSeconds::Refused, {}},
        {" 2026-09-30T11:15:02Z", FractionalSeconds::Refused, {}},
        {"2026-09-30T11:15:02Z ", FractionalSeconds::Refused, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = JsonForms::dateFromIso8601(QString::fromUtf8(c.text), c.fraction);
        ASSERT_EQ(date.has_value(), c.expected.isValid());
        if (date) {
            EXPECT_EQ(*date, c.expected);
            EXPECT_EQ(date->timeSpec(), Qt::UTC);
        }
    }
}

TEST(JsonForms, UuidsAreUpperCaseHyphenatedText)
{
    // Qt reads the form with braces, but uuidFromText() below must refuse it, as it must refuse
    // missing hyphens and another sign in place of one.
    const QUuid id = QUuid::fromString(QStringLiteral("{6f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9}"));
    EXPECT_EQ(JsonForms::uuidText(id), "6F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9");
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"6F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9", true},
        {"6f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9", true},
        {"00000000-0000-0000-0000-000000000000", true},
        {"{6F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}", false},
        {"6F1E2D3C4B5A49788695A4B3C2D1E0F9", false},
        {"6F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F", false},
        {"6F1E2D3C-4B5A-4978-8695-A4B3C2D1E0FG", false},
        {"6F1E2D3C+4B5A-4978-8695-A4B3C2D1E0F9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsedId = JsonForms::uuidFromText(QString::fromUtf8(c.text));
        EXPECT_EQ(parsedId.has_value(), c.accepted);
        // The rows that begin with 6 spell the id above in upper or lower case, so both must give
        // that same value.
        if (parsedId && c.text[0] == '6') {
            EXPECT_EQ(*parsedId, id);
        }
    }
}

namespace {

// A small record of the kind stored elsewhere: an id, a route enum and optional extras.
QString decodeRequest(const QByteArray& text)
{
    // Text that is not JSON ends here with the parser's message; the decoder only sees documents
    // that parsed.
    const auto document = parseJson(text);
    if (!document.ok())
        return document.error().message;
    const JsonDecoder root(document.value());
    const QUuid id = root.member(u"id").uuid();
    // The route is an object whose single known key names the case and whose value is the payload.
    // Keys outside this list are ignored, but two known ones together are an error.
    const JsonEnumCase route = root.member(u"route").enumCase({"today", "task", "quickCapture"});
    QString summary = JsonForms::uuidText(id).left(4) + QLatin1Char(' ') + route.name;
    if (route.name == QLatin1String("task"))
        summary += QLatin1Char(' ') + route.payload.member(u"_0").string();
    // Both an absent member and one that is null give nothing, and neither is an error. The number
    // is read as seconds since 2001, so 60 gives 2001-01-01T00:01:00Z.
    if (const auto at = root.optionalMember(u"at"))
        summary += QLatin1Char(' ') + JsonForms::iso8601Text(at->referenceDate());
    if (const auto tags = root.optionalMember(u"tags")) {
        // An element n of 2.0 is whole and reads as 2, while 2.5 is refused with the path
        // tags[1].n.
        for (qsizetype i = 0; i < tags->count(); ++i)
            summary += QLatin1Char(' ') + QString::number(tags->element(i).member(u"n").integer());
    }
    // Only now is it known whether the summary holds, because any read above may have failed.
    return root.ok() ? summary : root.error().message;
}

} // namespace

TEST(JsonDecoder, RefusesADocumentThatDoesNotFitNamingWhere)
{
    // A ready member without braces, put at the front of most rows so that each differs only in
    // the part under test.
    const QByteArray id = R"("id":"6F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9")";
    const struct {
        QByteArray document;
        // Either the summary or the error message, as decodeRequest() returns both as text. A
        // fault in the document itself, with no step to name, begins with "No documento".
        const char* outcome;
    } cases[] = {
        {"{" + id + R"(,"route":{"today":{}}})", "6F1E today"},
        {"{" + id + R"(,"route":{"task":{"_0":"x"}}})", "6F1E task x"},
        {"{" + id + R"(,"route":{"today":{},"extra":1},"other":true})", "6F1E today"},
        {"{" + id + R"(,"route":{"today":{}},"at":60,"tags":[{"n":1},{"n":2.0}]})",
         "6F1E today 2001-01-01T00:01:00Z 1 2"},
        {"{" + id + R"(,"route":{"today":{}},"at":null})", "6F1E today"},
        {"{" + id + R"(,"route":{"today":{},"task":{"_0":"x"}}})",
         "Em \"route\": mais de um caso (today, task)"},
        {"{" + id + R"(,"route":{"later":{}}})",
         "Em \"route\": nenhum dos casos esperados (today, task, quickCapture)"},
        {"{" + id + R"(,"route":{"today":1}})",
         "Em \"route.today\": esperava um objeto, encontrou um número"},
        {"{" + id + R"(,"route":{"task":{"_0":5}}})",
         "Em \"route.task._0\": esperava um texto, encontrou um número"},
        {"{" + id + R"(,"route":{"task":{}}})",
         "Em \"route.task._0\": falta este campo obrigatório"},
        {R"({"route":{"today":{}}})", "Em \"id\": falta este campo obrigatório"},
        {R"({"id":"x","route":{"today":{}}})", "Em \"id\": esperava um UUID, encontrou \"x\""},
        {"{" + id + R"(,"route":{"today":{}},"tags":[{"n":1},{"n":2.5}]})",
         "Em \"tags[1].n\": esperava um número inteiro, encontrou um número"},
        {"{" + id + R"(,"route":{"today":{}},"tags":{}})",
         "Em \"tags\": esperava uma lista, encontrou um objeto"},
        {"[]", "No documento: esperava um objeto, encontrou uma lista"},
        {"{" + id + R"(,"route":{"today":{}},"at":"2001-01-01T00:00:00Z"})",
         "Em \"at\": esperava uma data em segundos (um número), encontrou um texto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document.toStdString());
        EXPECT_EQ(decodeRequest(c.document).toStdString(), c.outcome);
    }
}

// A decoder for one part of a larger document names the part's path before its own steps,
// and a path names the steps that led to it, however the decoders in between were made.
TEST(JsonDecoder, PathsNameEveryStepFromThePart)
{
    // Gives each row something to stumble on: a list of three, a number nested three steps down,
    // and a number at the top.
    const JsonValue document = parsed(R"({"x":[0,1,{"y":"t","z":{"w":1}}],"n":5})");
    const struct {
        const char* name;
        // Walks to the fault; what it reads is dropped, because only the recorded error counts.
        std::function<void(const JsonDecoder&)> read;
        // The path stops at the first step that fails: asking for a member of the number n blames
        // n, not m, and going below the absent a blames a. An index outside the list is named as
        // it was asked for, even -1.
        const char* path;
    } cases[] = {
        {"nested",
         [](const JsonDecoder& in) {
             in.member(u"x").element(2).member(u"z").member(u"w").string();
         },
         "records[3].x[2].z.w"},
        {"absent member", [](const JsonDecoder& in) { in.member(u"x").element(2).member(u"v"); },
         "records[3].x[2].v"},
        {"past the end", [](const JsonDecoder& in) { in.member(u"x").element(3).integer(); },
         "records[3].x[3]"},
        {"before the start", [](const JsonDecoder& in) { in.member(u"x").element(-1); },
         "records[3].x[-1]"},
        {"under a number", [](const JsonDecoder& in) { in.member(u"n").member(u"m").string(); },
         "records[3].n"},
        {"under an absent member",
         [](const JsonDecoder& in) { in.member(u"a").element(0).member(u"b"); }, "records[3].a"},
        {"a case",
         [](const JsonDecoder& in) { in.member(u"x").element(2).member(u"z").enumCase({"v"}); },
         "records[3].x[2].z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, since a decoder keeps its first error and would report it again
        // for the next.
        const JsonDecoder part(document, QStringLiteral("records[3]"));
        c.read(part);
        // The decoders made along the way are gone by now, so the error must have reached the one
        // they came from.
        ASSERT_FALSE(part.ok());
        EXPECT_TRUE(part.error().message.startsWith(
            QStringLiteral("Em \"%1\": ").arg(QLatin1String(c.path))))
            << part.error().message.toStdString();
    }
    const JsonDecoder root(document);
    const QString key = QStringLiteral("x");
    // The key made here and the decoders in between end with this statement, so y must hold all it
    // needs to name its path afterwards.
    const JsonDecoder y = root.member(key).element(2).member(QString::fromLatin1("y"));
    EXPECT_EQ(y.path(), QStringLiteral("x[2].y"));
    EXPECT_EQ(root.path(), QString());
    EXPECT_EQ(JsonDecoder(document, QStringLiteral("top")).member(u"n").path(),
              QStringLiteral("top.n"));
    // Building a path reports nothing as long as the steps exist.
    EXPECT_TRUE(root.ok());
}

TEST(JsonDecoder, ReadsTheFixedValueForms)
{
    const JsonValue document = parsed(R"({"data":"aGk=","bad":"a*b","when":"2026-09-30T11:15:02.5Z",
        "big":9.3e18,"flag":true,"keys":{"z":1,"a":2},"names":["a","b"],"mixed":["a",1]})");
    const JsonDecoder root(document);
    EXPECT_EQ(root.member(u"data").base64Data(), QByteArray("hi"));
    EXPECT_EQ(root.member(u"when").iso8601Date(JsonForms::FractionalSeconds::Accepted),
              utc(2026, 9, 30, 11, 15, 2, 500));
    EXPECT_TRUE(root.member(u"flag").boolean());
    // Keys come in document order, not sorted.
    EXPECT_EQ(root.member(u"keys").keys(), QStringList({"z", "a"}));
    EXPECT_EQ(root.member(u"names").strings(), QStringList({"a", "b"}));
    // Asked before the reads that must fail, so a fault in the ones above is not mistaken for
    // theirs.
    EXPECT_TRUE(root.ok());

    // The result is not used; the read is made for the error it leaves.
    root.member(u"bad").base64Data();
    EXPECT_EQ(root.error().message, QStringLiteral("Em \"bad\": esperava dados em Base64"));
    root.member(u"big").integer();
    EXPECT_EQ(root.error().message, QStringLiteral("Em \"bad\": esperava dados em Base64"))
        << "the first error is the one kept";

    // A fresh decoder is needed to see the error of "big", as root goes on reporting the one for
    // "bad".
    const JsonDecoder other(document);
    // 9.3e18 is whole but above the qint64 limit of about 9.22e18, so it is refused like a
    // fraction and reads as 0.
    EXPECT_EQ(other.member(u"big").integer(), 0);
    EXPECT_EQ(other.error().message,
              QStringLiteral("Em \"big\": esperava um número inteiro, encontrou um número"));

    const JsonDecoder texts(document);
    // An element of the wrong type leaves an empty text in its place, so the list keeps its length
    // and the positions still match the document.
    EXPECT_EQ(texts.member(u"mixed").strings(), QStringList({"a", ""}));
    EXPECT_EQ(texts.error().message,
              QStringLiteral("Em \"mixed[1]\": esperava um texto, encontrou um número"));
}
