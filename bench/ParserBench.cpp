// links: NLTaskParsing
// The rule-based capture parser on one sentence at a time, cycling through typical captures.
#include "NLTaskParsing/HeuristicTaskParser.h"

#include <QStringList>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using NLTaskParsing::HeuristicTaskParser;

namespace {

// The figure is a mean over this mix of dates, clock times, durations, tags, links and plain text,
// so adding or removing a sentence shifts it. One entry holds a line break, and one a link with a
// # of its own before the #leitura tag.
const QStringList sentences = {
    "Revisar relatório amanhã às 15h #trabalho @Cliente ~30min",
    "Ligar para o banco — pedir segunda via",
    "Pagar aluguel dia 5",
    "Academia segunda de manhã",
    "Reunião 12:30 com a equipe de produto",
    "Estudar à noite ~1h30 #estudos",
    "Trocar lâmpada da cozinha depois",
    "Comprar pão, leite e café",
    "Enviar proposta para o cliente urgente @Vendas",
    "Marcar dentista daqui a 10 dias",
    "Ler https://exemplo.com.br/artigo?id=42#topo #leitura ~20min",
    "Preparar apresentação para a próxima semana — revisar os números do trimestre",
    "Responder e-mails às 9h",
    "Limpar garagem algum dia",
    "Renovar passaporte antes de viajar em 30 dias importante",
    "Buscar as crianças na escola às 17h30",
    "Revisar contrato com o jurídico sexta-feira alta prioridade",
    "Fazer backup do notebook ~45min #casa",
    "Correr 5 km no parque amanhã de manhã",
    "Pagar a conta de luz hoje",
    "Almoço com a Ana quinta às 12h @Pessoal",
    "Atualizar planilha de gastos do mês",
    "Consertar a torneira do banheiro sábado à tarde ~2h",
    "Ligar para a mãe domingo",
    "Escrever relatório semanal\ncom os resultados da sprint",
    "Agendar revisão do carro depois de amanhã",
    "Comprar presente de aniversário da Júlia dia 28",
    "Estudar inglês ~1h de noite #estudos #idiomas",
    "Organizar documentos do imposto de renda baixa prioridade",
    "Ver vídeo da palestra em https://video.exemplo.org/v/abc",
};

void parseSync(benchmark::State& state)
{
    // A fixed Wednesday morning, not the current time, gives words such as hoje and amanhã the
    // same reference on every run. Built before the loop, so its construction is not timed.
    const HeuristicTaskParser parser(
        QDateTime(QDate(2025, 3, 12), QTime(10, 0), QTimeZone("America/Sao_Paulo")),
        QTimeZone("America/Sao_Paulo"));
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.parseSync(sentences[next]));
        // With 30 sentences the index goes from 29 back to 0. A run of 100 iterations parses the
        // first ten four times and the rest three.
        next = (next + 1) % sentences.size();
    }
    // One sentence per iteration, so the items per second reported are sentences per second.
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(parseSync);
BENCHMARK_MAIN();
