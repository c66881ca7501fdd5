/*
 * Pins the order of the priorities and their stored spellings, in both directions. Reading is
 * exact: another case, an accent or a leading space gives no value.
 */
#include "NLTaskParsing/ParsedPriority.h"

#include <gtest/gtest.h>

using namespace NLTaskParsing;

TEST(ParsedPriority, ListsItsCasesInOrderAndReadsOnlyTheirExactRawValues)
{
    const QStringList raw = {"Baixa", "Media", "Alta", "Urgente"};
    // Stops on a length mismatch, so raw is not indexed past its end.
    ASSERT_EQ(allParsedPriorities.size(), raw.size());
    for (std::size_t i = 0; i < allParsedPriorities.size(); ++i) {
        EXPECT_EQ(rawValue(allParsedPriorities[i]), raw[i]);
        EXPECT_EQ(parsedPriorityFromRaw(raw[i]), allParsedPriorities[i]);
    }
    for (const char* other : {"baixa", "Normal", "Média", " Alta", ""})
        EXPECT_EQ(parsedPriorityFromRaw(QString(other)), std::nullopt) << other;
}
