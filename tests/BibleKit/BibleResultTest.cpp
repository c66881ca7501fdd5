#include "BibleKit/BibleResult.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

BibleResult<QList<QString>> someWords()
{
    return QList<QString>{QStringLiteral("no princípio"), QStringLiteral("era o verbo")};
}

TEST(BibleResultTest, ALoopOverATemporarysValueReadsALiveValue)
{
    // The temporary result ends before the loop body runs; its value must not end with it.
    QStringList read;
    for (const QString& word : someWords().value())
        read << word;
    EXPECT_EQ(read, (QStringList{QStringLiteral("no princípio"), QStringLiteral("era o verbo")}));
}

} // namespace
} // namespace BibleKit
