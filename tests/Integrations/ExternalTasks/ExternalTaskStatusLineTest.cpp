/*
 * Checks the status line shown for a provider in each of its surface states, down to singular,
 * plural and punctuation. The table pairs a state with its full text, and the loop has a status
 * item build the line in São Paulo's time zone. The expected date comes from the shared formatter,
 * so it follows the screens' date style.
 */
#include "Integrations/ExternalTasks/ExternalTaskProviderSurfaceState.h"
#include "Model/Common/DateFormatting.h"

#include <gtest/gtest.h>

namespace ExternalTaskStatusLineTestCases {

namespace States = ExternalTaskProviderSurfaceStates;

TEST(ExternalTaskStatusLineTest, EachStateHasItsLine)
{
    const QTimeZone saoPaulo("America/Sao_Paulo");
    const QDateTime fetched(QDate(2026, 5, 4), QTime(12, 30), Qt::UTC);
    // The date as the screens write it, in São Paulo's time.
    const QString date =
        formattedPTBR(fetched, DateStyle::abbreviated, TimeStyle::shortened, saoPaulo);
    // 12:30 UTC is 09:30 in São Paulo. The expected lines use the same formatter as the code under
    // test, so this check is what catches a wrong time zone.
    ASSERT_TRUE(date.contains(QStringLiteral("09:30")));
    const struct {
        ExternalTaskProviderSurfaceState state;
        QString line;
    } lines[] = {
        {States::Refreshing{0}, QStringLiteral("Atualizando tarefas atribuídas…")},
        {States::Refreshing{-2}, QStringLiteral("Atualizando tarefas atribuídas…")},
        {States::Refreshing{3}, QStringLiteral("Atualizando; 3 em cache nesta sessão.")},
        {States::Ready{1, fetched, true, 0}, QStringLiteral("1 tarefa atribuída · ") + date},
        {States::Ready{0, fetched, true, 0}, QStringLiteral("0 tarefas atribuídas · ") + date},
        {States::Ready{40, fetched, true, 1},
         QStringLiteral("40 tarefas atribuídas · dados parciais (1 registro ignorado) · ") + date},
        {States::Ready{40, fetched, false, 2},
         QStringLiteral("40 tarefas atribuídas · dados parciais (2 registros ignorados) · ") +
             date},
        {States::Ready{40, fetched, false, 0},
         QStringLiteral("40 tarefas atribuídas · dados parciais · ") + date},
        {States::Failed{QStringLiteral("M"), 5},
         QStringLiteral("Não foi possível atualizar; 5 em cache nesta sessão. M")},
        {States::Failed{QStringLiteral("M"), 0}, QStringLiteral("Não foi possível carregar. M")},
        {States::Failed{QStringLiteral("M"), -1}, QStringLiteral("Não foi possível carregar. M")},
        {States::ConfigurationMissing{},
         QStringLiteral("Integração ainda não configurada neste build.")},
        {States::Disconnected{}, QStringLiteral("Desconectado. Nenhuma tarefa foi carregada.")},
    };
    for (const auto& row : lines) {
        SCOPED_TRACE(row.line.toStdString());
        EXPECT_EQ((ExternalTaskProviderStatusItem{ExternalTaskProvider::jira, row.state})
                      .message(saoPaulo),
                  row.line);
    }
    // One second apart, the two could show the same minute on screen, yet the states must differ.
    EXPECT_NE(ExternalTaskProviderSurfaceState(States::Ready{1, fetched, true, 0}),
              ExternalTaskProviderSurfaceState(States::Ready{1, fetched.addSecs(1), true, 0}));
}

} // namespace ExternalTaskStatusLineTestCases
