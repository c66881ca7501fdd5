/*
 * Draws many IDs from newStableID() and checks their form, the spread of their digits and their
 * uniqueness within and across threads. The draws are random, so the tests rest on numbers large
 * enough that a failure by chance is practically ruled out.
 */
#include "Model/Common/StableID.h"

#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

TEST(StableID, IsANewRandomUuidInUpperCase)
{
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString id = newStableID();
        // 32 hexadecimal digits and 4 hyphens.
        ASSERT_EQ(id.size(), 36);
        EXPECT_EQ(id, id.toUpper());
        const QUuid parsed = QUuid::fromString(id);
        EXPECT_FALSE(parsed.isNull());
        EXPECT_EQ(parsed.version(), QUuid::Random);
        EXPECT_EQ(parsed.variant(), QUuid::DCE);
        // QUuid writes lower case, hence toUpper(); equality then shows that parsing lost nothing.
        EXPECT_EQ(parsed.toString(QUuid::WithoutBraces).toUpper(), id);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000);
}

// Each of the 30 random digits takes every value it may (the variant digit 8 to B), so no
// digit is stuck or drawn from the wrong bits; the version digit is always 4.
TEST(StableID, EveryRandomDigitTakesEveryValue)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
    std::array<QSet<QChar>, 36> digits;
    // A given value stays away from one digit with probability (15/16)^3000, about 10^-84, so a
    // missing value means a faulty generator.
    for (int i = 0; i < 3000; ++i) {
        const QString id = newStableID();
        ASSERT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        for (qsizetype at = 0; at < id.size(); ++at)
            digits[size_t(at)].insert(id[at]);
    }
    for (size_t at = 0; at < digits.size(); ++at) {
        SCOPED_TRACE(at);
        // The groups of 8, 4, 4, 4 and 12 digits put hyphens at 8, 13, 18 and 23; the version
        // digit opens the third group at 14, the variant digit the fourth at 19.
        if (at == 8 || at == 13 || at == 18 || at == 23)
            EXPECT_EQ(digits[at], QSet<QChar>{u'-'});
        else if (at == 14)
            EXPECT_EQ(digits[at], QSet<QChar>{u'4'});
        else if (at == 19)
            EXPECT_EQ(digits[at], (QSet<QChar>{u'8', u'9', u'A', u'B'}));
        else
            EXPECT_EQ(digits[at].size(), 16);
    }
}

// Every thread draws from a generator of its own, seeded on its own.
TEST(StableID, ThreadsMakeIDsNoOtherThreadMakes)
{
    constexpr int threadCount = 4;
    constexpr int perThread = 2000;
    // Has its full size before the first thread starts, so the references the threads hold stay
    // valid. Each thread fills its own vector, which needs no lock.
    std::vector<std::vector<QString>> made(threadCount);
    std::vector<std::thread> threads;
    for (auto& ids : made) {
        threads.emplace_back([&ids] {
            for (int i = 0; i < perThread; ++i)
                ids.push_back(newStableID());
        });
    }
    // All threads must have ended before their vectors are read below.
    for (auto& thread : threads)
        thread.join();
    QSet<QString> seen;
    for (const auto& ids : made)
        seen.unite(QSet<QString>(ids.cbegin(), ids.cend()));
    // One more from the main thread, hence 4 * 2000 + 1 = 8001.
    seen.insert(newStableID());
    EXPECT_EQ(seen.size(), threadCount * perThread + 1);
}
