#include "BibleKit/BibleResult.h"

#include <QList>
#include <QString>

#include <type_traits>

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

BibleResult<QList<QString>> someWords()
{
    return QList<QString>{QStringLiteral("no princípio"), QStringLiteral("era o verbo")};
}

TEST(BibleResultTest, ALoopOverATemporarysValueReadsALiveValue)
{
    // A reference into the temporary would dangle once the loop began.
    static_assert(std::is_same_v<decltype(someWords().value()), QList<QString>>);
    // The temporary result ends before the loop body runs; its value must not end with it.
    QStringList read;
    for (const QString& word : someWords().value())
        read << word;
    EXPECT_EQ(read, (QStringList{QStringLiteral("no princípio"), QStringLiteral("era o verbo")}));
}

} // namespace
} // namespace BibleKit
