#include "Model/ExecutionStatus.h"
#include "Model/TaskPriority.h"
#include "Model/TaskStatus.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every case, in allCases order, has exactly the expected raw string and reads back from it.
template <class E> void expectRawValues(const QStringList& expected)
{
    const auto cases = allCases<E>();
    ASSERT_EQ(qsizetype(cases.size()), expected.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(expected[qsizetype(i)].toStdString());
        EXPECT_EQ(rawValue(cases[i]), expected[qsizetype(i)]);
        EXPECT_EQ(fromRaw<E>(expected[qsizetype(i)]), cases[i]);
    }
}

template <class E> void expectNoCase(const QStringList& texts)
{
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(fromRaw<E>(text).has_value());
    }
}

template <class E> void expectTitles(const QStringList& expected)
{
    const auto cases = allCases<E>();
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
