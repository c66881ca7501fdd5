/*
 * Pins the raw strings of three task enumerations, the near misses that must not be read as a
 * case, and the titles shown for two of them. The order of the expected lists matters, because
 * they are compared with the cases position by position.
 */
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskStatus.h"

#include "RawCaseExpectations.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using RawCaseExpectations::expectNoCase;
using RawCaseExpectations::expectRawValues;

template <class E> void expectTitles(const QStringList& expected)
{
    const auto cases = allCases<E>();
    // Stops here when the counts differ, since the loop below indexes the expected list by the
    // position of each case.
    ASSERT_EQ(qsizetype(cases.size()), expected.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(title(cases[i]), expected[qsizetype(i)]);
}

} // namespace

TEST(TaskEnumerations, CasesHaveTheStoredRawStringsInOrder)
{
    expectRawValues<TaskStatus>({"Inbox", "Hoje", "Proximos", "Concluidos"});
    expectRawValues<TaskPriority>({"Baixa", "Media", "Alta", "Urgente"});
    expectRawValues<ExecutionStatus>({"A fazer", "Em progresso", "Bloqueado", "Concluido"});
}

TEST(TaskEnumerations, OnlyAnExactRawStringNamesACase)
{
    // Accents, letter case, outer blanks, a line break and a doubled inner space each make a
    // different string, so none of them is forgiven.
    expectNoCase<TaskStatus>({"inbox", "Próximos", "Hoje ", "", "Concluídos"});
    expectNoCase<TaskPriority>({"Média", "media", " Media", "MEDIA"});
    expectNoCase<ExecutionStatus>(
        {"Concluído", "concluído", "concluido", "Concluido ", "Concluido\n", "A  fazer"});
}

TEST(TaskEnumerations, TitlesAreAccentedWhereTheRawStringsAreNot)
{
    expectTitles<TaskPriority>({"Baixa", "Média", "Alta", "Urgente"});
    expectTitles<ExecutionStatus>({"A fazer", "Em progresso", "Bloqueado", "Concluído"});
}
