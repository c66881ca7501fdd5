/*
 * Checks the phrase with its number and the bare word against the same table; the singular goes by
 * magnitude, so -1 takes it and 21 does not.
 */
#include "Platform/Core/CountPhrase.h"

#include <gtest/gtest.h>

TEST(CountPhrase, OneTakesTheSingularAndEveryOtherCountThePlural)
{
    const QString singular = QStringLiteral("tarefa concluída");
    const QString plural = QStringLiteral("tarefas concluídas");
    struct Case {
        qint64 count;
        QString phrase;
    };
    const Case cases[] = {
        {0, QStringLiteral("0 tarefas concluídas")},
        {1, QStringLiteral("1 tarefa concluída")},
        {2, QStringLiteral("2 tarefas concluídas")},
        {11, QStringLiteral("11 tarefas concluídas")},
        {21, QStringLiteral("21 tarefas concluídas")},
        {-1, QStringLiteral("-1 tarefa concluída")},
        {1000000, QStringLiteral("1000000 tarefas concluídas")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(CountPhrase::of(c.count, singular, plural), c.phrase);
        // Cutting at the first space drops the number: "2 tarefas concluídas" leaves "tarefas
        // concluídas".
        EXPECT_EQ(CountPhrase::word(c.count, singular, plural),
                  c.phrase.section(QLatin1Char(' '), 1));
    }
}
