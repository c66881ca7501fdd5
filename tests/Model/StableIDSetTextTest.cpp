/*
 * Pins the exact JSON text that a set of IDs is written as, and how that text is read back.
 * Hand-written texts fix the form, and Qt's own JSON writer serves as a second reference for
 * generated and unusual IDs. encode() takes a set and encodeUnsorted() a list in any order, and
 * both must give the same text for the same IDs.
 */
#include "Model/Common/StableIDSetText.h"

#include "Model/Common/StableID.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The text as the JSON writer makes it, the form stored texts have always had.
QString writtenByJson(const QSet<QString>& ids)
{
    // A QSet iterates in no fixed order, so the IDs are sorted first. QString's operator< compares
    // code units, which puts "B" before "a".
    QStringList sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end());
    const QByteArray json =
        QJsonDocument(QJsonArray::fromStringList(sorted)).toJson(QJsonDocument::Compact);
    // Qt's writer leaves slashes bare. Escaping them afterwards is sound because none of its own
    // escapes contains a slash.
    return QString::fromUtf8(json).replace(QLatin1Char('/'), QLatin1String("\\/"));
}

StableIDSetText::IDs viewsOf(const QStringList& ids)
{
    StableIDSetText::IDs views;
    for (const QString& id : ids)
        views.append(id);
    return views;
}

} // namespace

TEST(StableIDSetText, WritesACompactSortedArrayWithEscapedSlashes)
{
    struct Case {
        QSet<QString> ids;
        QString text;
    };
    // The expected texts are raw strings, so their backslashes belong to the JSON: the ID c\/d
    // gets its backslash doubled and its slash escaped, which makes c\\\/d.
    const QList<Case> cases{
        {{}, "[]"},
        {{"B-2", "A-1"}, R"(["A-1","B-2"])"},
        {{"a/b"}, R"(["a\/b"])"},
        {{"c\\/d"}, R"(["c\\\/d"])"},
        {{"Ação \"x\""}, R"(["Ação \"x\""])"},
        {{"x y~/", "1"}, R"(["1","x y~\/"])"},
        {{"tab\t"}, R"(["tab\t"])"},
        {{""}, R"([""])"},
        {{"//", "/"}, R"(["\/","\/\/"])"},
        {{"b", "B", "a"}, R"(["B","a","b"])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(StableIDSetText::encode(c.ids), c.text);
        EXPECT_EQ(StableIDSetText::decode(c.text), c.ids);
    }
}

// The text written straight for plain IDs is the one the JSON writer makes, for the IDs the
// program makes and for any character that needs escaping or lies outside ASCII.
TEST(StableIDSetText, WritesWhatTheJsonWriterWrites)
{
    QSet<QString> many;
    for (int i = 0; i < 12; ++i)
        many.insert(newStableID());
    // The long ID covers printable ASCII apart from letters, digits, quote, backslash and slash,
    // which other IDs supply. \x1f is the last control character JSON must escape. The last set is
    // one character made of two surrogate halves, which must stay together.
    const QList<QSet<QString>> sets{
        {},
        {newStableID()},
        many,
        {"~ !#$%&'()*+,-.:;<=>?@[]^_`{|}", "0/9"},
        {"quote\"", "back\\slash"},
        {"\x7f", "\x1f", "new\nline"},
        {"é", "ü/ß", "日本"},
        {QString(QChar(0xd83d)) + QChar(0xde00)},
    };
    for (const auto& ids : sets) {
        const QString expected = writtenByJson(ids);
        SCOPED_TRACE(expected.toStdString());
        EXPECT_EQ(StableIDSetText::encode(ids), expected);
        // The list comes in the set's own iteration order, so encodeUnsorted() has to sort it. The
        // temporary list lives until the whole expression ends, after the encoding is done.
        EXPECT_EQ(StableIDSetText::encodeUnsorted(viewsOf(QStringList(ids.cbegin(), ids.cend()))),
                  expected);
        EXPECT_EQ(StableIDSetText::decode(expected), ids);
    }
}

TEST(StableIDSetText, IDsInAnyOrderAndRepeatedWriteTheSetOnce)
{
    struct Case {
        QStringList ids;
        QString text;
    };
    const QList<Case> cases{
        {{}, "[]"},
        {{"A"}, R"(["A"])"},
        {{"C", "A", "B"}, R"(["A","B","C"])"},
        {{"B", "A", "B", "A"}, R"(["A","B"])"},
        {{"a/b", "a/b", "\""}, R"(["\"","a\/b"])"},
        {{"", ""}, R"([""])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(StableIDSetText::encodeUnsorted(viewsOf(c.ids)), c.text);
        // Building the set drops the repeats, so both ways must meet in one text: B, A, B, A gives
        // ["A","B"].
        EXPECT_EQ(StableIDSetText::encode(QSet<QString>(c.ids.cbegin(), c.ids.cend())), c.text);
    }
}

TEST(StableIDSetText, AnythingButAnArrayOfStringsReadsAsTheEmptySet)
{
    EXPECT_EQ(StableIDSetText::decode(R"(["A","A"," B"])"), (QSet<QString>{"A", " B"}));
    // One bad element or trailing text discards the whole set: ["A",1] does not yield A. The
    // result equals that of "[]", so a caller cannot tell broken text from an empty set by it.
    for (const char* text :
         {"", "[1,2]", R"({"a":"b"})", R"("A")", R"(["A",1])", "[", "null", R"(["A"] x)"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(StableIDSetText::decode(QString::fromUtf8(text)).isEmpty());
    }
}
