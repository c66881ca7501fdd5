// links: Inbox
// The inbox over 5,000 messages of mixed senders and subjects: making every message from its
// Gmail summary, the category chips' counts (every message's resolved category), a filter
// keystroke (a category with a search text) and the local bulletin, each over the whole list;
// and a summary's longest digest text (3,000 characters) cut into blocks with every block's
// inline Markdown turned into rich text, also for a text of nothing but unpaired emphasis marks.
#include "BenchMain.h"
#include "Inbox/InboxBriefing.h"
#include "Inbox/InboxFilter.h"
#include "Inbox/InboxInlineMarkdown.h"
#include "Inbox/InboxReadingParser.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int inboxBenchCount = 5000;

QList<GmailMessageSummary> inboxBenchSummaries()
{
    const QStringList senders{"Ana Lima <ana@exemplo.com>", "Banco <noreply@banco.com.br>",
                              "Loja <ofertas@loja.com>", "Equipe", "\"Suporte\" <suporte@app.io>"};
    const QStringList subjects{"Reunião de planejamento trimestral",
                               "Sua fatura de dezembro",
                               "Novidades da semana",
                               "Código de verificação",
                               "Oi, tudo bem?",
                               "Favor aprovar o orçamento até sexta"};
    QList<GmailMessageSummary> summaries;
    for (int i = 0; i < inboxBenchCount; ++i) {
        GmailMessageSummary summary;
        summary.id = QString::number(i);
        summary.from = senders[i % senders.size()];
        summary.subject = subjects[i % subjects.size()];
        summary.snippet = QStringLiteral("Mensagem número %1 com um trecho de texto comum para "
                                         "a prévia da caixa de entrada")
                              .arg(i);
        summary.date = QStringLiteral("Tue, 5 Mar 2024 09:30:00 -0300 (BRT)");
        summary.unread = i % 3 == 0;
        if (i % 7 == 0)
            summary.labelIds = {"INBOX", "CATEGORY_PROMOTIONS"};
        summaries.push_back(summary);
    }
    return summaries;
}

QList<InboxMessage> inboxBenchMessages()
{
    QList<InboxMessage> messages;
    for (const GmailMessageSummary& summary : inboxBenchSummaries())
        messages.push_back(InboxMessage(summary, "eu@exemplo.com"));
    return messages;
}

const QSet<QString> inboxBenchSenders{"ofertas@loja.com"};

void BM_InboxMessagesFromSummaries(benchmark::State& state)
{
    const QList<GmailMessageSummary> summaries = inboxBenchSummaries();
    for (auto _ : state) {
        QList<InboxMessage> messages;
        messages.reserve(summaries.size());
        for (const GmailMessageSummary& summary : summaries)
            messages.push_back(InboxMessage(summary, "eu@exemplo.com"));
        benchmark::DoNotOptimize(messages);
    }
}
BENCHMARK(BM_InboxMessagesFromSummaries)->Unit(benchmark::kMillisecond);

void BM_InboxCategoryCounts(benchmark::State& state)
{
    const QList<InboxMessage> messages = inboxBenchMessages();
    for (auto _ : state) {
        std::array<int, EmailCategories::allCases.size()> counts{};
        for (const InboxMessage& message : messages)
            ++counts[size_t(message.resolvedCategory(inboxBenchSenders))];
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_InboxCategoryCounts)->Unit(benchmark::kMillisecond);

void BM_InboxFilterKeystroke(benchmark::State& state)
{
    const QList<InboxMessage> messages = inboxBenchMessages();
    for (auto _ : state) {
        const QList<InboxMessage> shown = InboxFilter::apply(
            messages, EmailCategory::finance, false, QStringLiteral("fatura"), inboxBenchSenders);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_InboxFilterKeystroke)->Unit(benchmark::kMillisecond);

void BM_InboxSearchAllCategories(benchmark::State& state)
{
    const QList<InboxMessage> messages = inboxBenchMessages();
    for (auto _ : state) {
        const QList<InboxMessage> shown = InboxFilter::apply(
            messages, std::nullopt, false, QStringLiteral("orcamento"), inboxBenchSenders);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_InboxSearchAllCategories)->Unit(benchmark::kMillisecond);

void BM_InboxBriefing(benchmark::State& state)
{
    const InboxBriefing briefing{inboxBenchMessages(), inboxBenchSenders};
    for (auto _ : state)
        benchmark::DoNotOptimize(briefing.briefingText());
}
BENCHMARK(BM_InboxBriefing)->Unit(benchmark::kMillisecond);

constexpr qsizetype digestLength = 3000;

// Everything a digest holds, line after line, up to the longest text the model may give.
QString readingBenchDigest()
{
    const QStringList lines{
        "## Destaques da semana",
        "Três newsletters trouxeram **novidades** sobre _produtividade_ e ~~antigos~~ hábitos.",
        "- Um [guia completo](https://boletim.com.br/guia) com `atalhos` úteis",
        "1. Ler o guia até sexta e responder à pesquisa",
        "> Pequenos passos, todos os dias.",
        "---",
        ""};
    QString text;
    for (qsizetype i = 0; text.size() < digestLength; ++i)
        text += lines[i % lines.size()] + u'\n';
    return text.left(digestLength);
}

void renderReading(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        qsizetype length = 0;
        for (const InboxReadingBlock& block : InboxReadingParser::parse(text))
            length += InboxInlineMarkdown::attributed(block.text).html().size();
        benchmark::DoNotOptimize(length);
    }
}

void BM_InboxReadingDigest(benchmark::State& state)
{
    renderReading(state, readingBenchDigest());
}
BENCHMARK(BM_InboxReadingDigest)->Unit(benchmark::kMicrosecond);

// Openers that never close: every closer looks back over all of them.
void BM_InboxReadingUnpairedEmphasis(benchmark::State& state)
{
    renderReading(state,
                  QStringLiteral("*a _b ").repeated(digestLength / 6) + QStringLiteral("a* b_"));
}
BENCHMARK(BM_InboxReadingUnpairedEmphasis)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
