#include "Model/Common/StableIDSetText.h"

#include <gtest/gtest.h>

TEST(StableIDSetText, WritesACompactSortedArrayWithEscapedSlashes)
{
    struct Case {
        QSet<QString> ids;
        QString text;
    };
    const QList<Case> cases{
        {{}, "[]"},
        {{"B-2", "A-1"}, R"(["A-1","B-2"])"},
        {{"a/b"}, R"(["a\/b"])"},
        {{"c\\/d"}, R"(["c\\\/d"])"},
        {{"Ação \"x\""}, R"(["Ação \"x\""])"},
        {{"x y~/", "1"}, R"(["1","x y~\/"])"},
        {{"tab\t"}, R"(["tab\t"])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(StableIDSetText::encode(c.ids), c.text);
        EXPECT_EQ(StableIDSetText::decode(c.text), c.ids);
    }
}

TEST(StableIDSetText, AnythingButAnArrayOfStringsReadsAsTheEmptySet)
{
    EXPECT_EQ(StableIDSetText::decode(R"(["A","A"," B"])"), (QSet<QString>{"A", " B"}));
    for (const char* text :
         {"", "[1,2]", R"({"a":"b"})", R"("A")", R"(["A",1])", "[", "null", R"(["A"] x)"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(StableIDSetText::decode(QString::fromUtf8(text)).isEmpty());
    }
}
