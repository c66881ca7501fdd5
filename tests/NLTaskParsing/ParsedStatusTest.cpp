/*
 * Pins the order of the statuses and their stored spellings, in both directions. Accented forms,
 * other casing and trailing spaces are refused, not corrected.
 */
#include "NLTaskParsing/ParsedStatus.h"

#include <gtest/gtest.h>

using namespace NLTaskParsing;

TEST(ParsedStatus, ListsItsCasesInOrderAndReadsOnlyTheirExactRawValues)
{
    const QStringList raw = {"Inbox", "Hoje", "Proximos", "Concluidos"};
    ASSERT_EQ(allParsedStatuses.size(), raw.size());
    for (std::size_t i = 0; i < allParsedStatuses.size(); ++i) {
        EXPECT_EQ(rawValue(allParsedStatuses[i]), raw[i]);
        EXPECT_EQ(parsedStatusFromRaw(raw[i]), allParsedStatuses[i]);
    }
    for (const char* other : {"inbox", "Próximos", "Concluídos", "Hoje ", ""})
        EXPECT_EQ(parsedStatusFromRaw(QString(other)), std::nullopt) << other;
}
