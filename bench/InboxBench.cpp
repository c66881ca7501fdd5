// links: InboxWidgets Inbox Integrations PlatformNetwork PlatformCore Qt6::Widgets Qt6::Test
// The inbox over 5,000 messages of mixed senders and subjects: making every message from its
// Gmail summary, the category chips' counts (every message's resolved category), one filter
// pass (a category with a search text) and the local bulletin, each over the whole list; a
// summary's longest digest text (3,000 characters) cut into blocks with every block's inline
// Markdown turned into rich text, also for a text of nothing but unpaired emphasis marks; and
// the screen itself (BM_InboxScreen*): the page model and view the window uses, shown
// offscreen at 1,200 x 800 over 200 Outlook accounts of 25 messages each, loaded through the
// real fetch from an in-memory Graph. Each screen figure is one change through to the painted
// frame: a keystroke in the search field, a category chip chosen, one message archived; the
// floor is one frame of the same screen with nothing changed.
#include "BenchKeystrokes.h"
#include "BenchMain.h"
#include "Inbox/InboxBriefing.h"
#include "Inbox/InboxFilter.h"
#include "Inbox/InboxInlineMarkdown.h"
#include "Inbox/InboxMailAccess.h"
#include "Inbox/InboxPageModel.h"
#include "Inbox/InboxReadingParser.h"
#include "Inbox/Widgets/InboxView.h"
#include "Integrations/Google/SettledFuture.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/HttpTransport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int inboxBenchCount = 5000;

const QStringList inboxBenchSubjects{"Reunião de planejamento trimestral",
                                     "Sua fatura de dezembro",
                                     "Novidades da semana",
                                     "Código de verificação",
                                     "Oi, tudo bem?",
                                     "Favor aprovar o orçamento até sexta"};

QList<GmailMessageSummary> inboxBenchSummaries()
{
    const QStringList senders{"Ana Lima <ana@exemplo.com>", "Banco <noreply@banco.com.br>",
                              "Loja <ofertas@loja.com>", "Equipe", "\"Suporte\" <suporte@app.io>"};
    QList<GmailMessageSummary> summaries;
    for (int i = 0; i < inboxBenchCount; ++i) {
        GmailMessageSummary summary;
        summary.id = QString::number(i);
        summary.from = senders[i % senders.size()];
        summary.subject = inboxBenchSubjects[i % inboxBenchSubjects.size()];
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

constexpr int screenAccounts = 200; // 25 messages each, the most a load asks of one

// Graph as the inbox asks it, in memory: each account's 25 newest messages (the account is
// the token's), and every move answered as done.
class MemoryGraph final : public Platform::HttpTransport {
public:
    QFuture<Platform::HttpResult> send(Platform::HttpRequest request) override
    {
        if (request.method != Platform::HttpMethod::get)
            return settledFuture(Platform::HttpResult(Platform::HttpResponse{201, {}, "{}"}));
        QByteArray account;
        for (const Platform::HttpHeader& header : request.headers)
            if (header.name.compare("authorization", Qt::CaseInsensitive) == 0)
                account = header.value.mid(QByteArray("Bearer token-").size());
        return settledFuture(Platform::HttpResult(
            Platform::HttpResponse{200, {{"content-type", "application/json"}}, inbox(account)}));
    }

private:
    static QByteArray inbox(const QByteArray& account)
    {
        const QList<std::pair<QString, QString>> senders{
            {"Ana Lima", "ana@exemplo.com"}, {"Banco", "noreply@banco.com.br"},
            {"Loja", "ofertas@loja.com"}, {"Equipe", "equipe@empresa.com"},
            {"Suporte", "suporte@app.io"}};
        const int base = QString::fromUtf8(account).section(u'@', 0, 0).mid(1).toInt() * 25;
        QJsonArray value;
        for (int k = 0; k < 25; ++k) {
            const int i = base + k;
            const auto& [name, address] = senders[i % senders.size()];
            QJsonObject sender;
            sender.insert("name", name);
            sender.insert("address", address);
            value.append(QJsonObject{
                {"id", QStringLiteral("m%1").arg(i)},
                {"subject", inboxBenchSubjects[i % inboxBenchSubjects.size()]},
                {"bodyPreview", QStringLiteral("Mensagem número %1 com um trecho de texto comum "
                                               "para a prévia da caixa de entrada")
                                    .arg(i)},
                {"isRead", i % 3 != 0},
                {"receivedDateTime", QDateTime(QDate(2024, 3, 5), QTime(9, 30), QTimeZone::utc())
                                         .addSecs(-60 * i)
                                         .toString(Qt::ISODate)},
                {"from", QJsonObject{{"emailAddress", sender}}}});
        }
        return QJsonDocument(QJsonObject{{"value", value}}).toJson(QJsonDocument::Compact);
    }
};

class MemoryMailAccess final : public InboxMailAccess {
public:
    QFuture<QStringList> gmailAccounts() override { return settledFuture(QStringList{}); }
    QFuture<QStringList> outlookAccounts() override
    {
        QStringList accounts;
        for (int i = 0; i < screenAccounts; ++i)
            accounts.push_back(QStringLiteral("c%1@contoso.com").arg(i));
        return settledFuture(accounts);
    }
    Token<GoogleError> gmailToken(const std::optional<QString>&) override
    {
        return settledFuture(Platform::Result<MailAccessToken, ServiceFailure<GoogleError>>(
            Platform::failure(ServiceFailure<GoogleError>::of(
                GoogleError::of(GoogleError::Kind::noToken)))));
    }
    Token<MicrosoftError> outlookToken(const std::optional<QString>& account) override
    {
        return settledFuture(Platform::Result<MailAccessToken, ServiceFailure<MicrosoftError>>(
            MailAccessToken{"token-" + account.value_or(QString()), account.value_or(QString())}));
    }
    std::optional<QString> chosenGoogleAccount() const override { return std::nullopt; }
    Platform::HttpTransport& transport() override { return m_graph; }
    QUrl gmailApiBase() const override { return QUrl("https://gmail.googleapis.com"); }
    MicrosoftEndpoints microsoftEndpoints() const override { return {}; }

private:
    MemoryGraph m_graph;
};

// The inbox page as the window shows it, loaded.
struct InboxScreen {
    QTemporaryDir folder;
    MemoryMailAccess access;
    std::unique_ptr<Platform::UserDefaults> defaults =
        Platform::UserDefaults::makeAtPath(folder.filePath("standard.json"));
    InboxPageModel model{{access, *defaults, {}, {}, ProcessFlags{}, std::nullopt, nullptr,
                          Platform::Clock::system()}};
    InboxView view{model};

    InboxScreen()
    {
        view.resize(1200, 800);
        view.show();
        if (!QTest::qWaitFor([&] { return !model.isLoading() && !model.messages().isEmpty(); },
                             60000))
            qFatal("The inbox did not load.");
        QCoreApplication::processEvents();
    }
    // Whatever the change left to lay out and paint, painted.
    void frame()
    {
        view.repaint();
        QCoreApplication::processEvents();
    }
};

void BM_InboxScreenFloor(benchmark::State& state)
{
    InboxScreen screen;
    for (auto _ : state)
        screen.frame();
    state.counters["messages"] = double(screen.model.messages().size());
}
BENCHMARK(BM_InboxScreenFloor)->Unit(benchmark::kMillisecond);

// One key typed or taken back in the search field, in turn.
void BM_InboxScreenSearchKeystroke(benchmark::State& state)
{
    InboxScreen screen;
    auto* field = screen.view.findChild<QLineEdit*>();
    field->setText(QStringLiteral("fatur"));
    screen.frame();
    typeAndTakeBackInTurn(state, field, screen);
    state.counters["messages"] = double(screen.model.messages().size());
}
BENCHMARK(BM_InboxScreenSearchKeystroke)->Unit(benchmark::kMillisecond);

// "Finanças" and "Todos" in turn, as the chips choose them.
void BM_InboxScreenCategorySwitch(benchmark::State& state)
{
    InboxScreen screen;
    bool finance = false;
    for (auto _ : state) {
        finance = !finance;
        screen.model.setSelectedCategory(finance ? std::optional(EmailCategory::finance)
                                                 : std::nullopt);
        screen.frame();
    }
    state.counters["messages"] = double(screen.model.messages().size());
}
BENCHMARK(BM_InboxScreenCategorySwitch)->Unit(benchmark::kMillisecond);

// The list's middle message archived, as its menu does; 300 of the 5,000 go.
void BM_InboxScreenArchiveOne(benchmark::State& state)
{
    InboxScreen screen;
    for (auto _ : state) {
        const InboxMessage message = screen.model.messages().at(screen.model.messages().size() / 2);
        screen.model.archive(message);
        screen.frame();
    }
    state.counters["messages"] = double(screen.model.messages().size());
}
BENCHMARK(BM_InboxScreenArchiveOne)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
