#include "Platform/Core/Result.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using Platform::Result;

// Counts the instances alive, moved-from ones included.
struct Tracked {
    static inline int alive = 0;
    QString text;
    explicit Tracked(QString t) : text(std::move(t)) { ++alive; }
    Tracked(const Tracked& other) : text(other.text) { ++alive; }
    Tracked(Tracked&& other) noexcept : text(std::move(other.text)) { ++alive; }
    ~Tracked() { --alive; }
};

Result<Tracked, QString> made(const QString& text)
{
    return Tracked(text);
}

TEST(ResultTest, TheValueOfATemporaryOutlivesTheResultItCameFrom)
{
    ASSERT_EQ(Tracked::alive, 0);
    {
        auto&& kept = made("guardado").value();
        EXPECT_EQ(Tracked::alive, 1);
        EXPECT_EQ(kept.text, "guardado");
    }
    EXPECT_EQ(Tracked::alive, 0);

    int seen = 0;
    for (const QChar c : made("abc").value().text) {
        EXPECT_EQ(Tracked::alive, 1);
        seen += c == u'a' || c == u'b' || c == u'c';
    }
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(ResultTest, AFailureKeepsItsErrorAndAnLvalueGivesItsOwnValue)
{
    const Result<Tracked, QString> failed = Platform::failure(QString("sem rede"));
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "sem rede");

    Result<Tracked, QString> held = made("antes");
    held.value().text = "depois";
    EXPECT_EQ(held->text, "depois");
    EXPECT_EQ(std::move(held).value().text, "depois");
}

} // namespace
