/*
 * Runs Portuguese sentences through the heuristic parser and compares the whole resulting task
 * with an expected one. Most tests are tables: each row names a sentence, the current time, the
 * title left over and a list of edits, which expectedTask applies to a plain inbox task. Because
 * the comparison covers the confidence map too, a field read by mistake fails a row just as a
 * missing one does. The last tests call the parser directly to check time zones, skipped clock
 * times and parallel parsing.
 */
#include "NLTaskParsing/HeuristicTaskParser.h"

#include "Printers.h"

#include <QFuture>
#include <QList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace NLTaskParsing;

namespace {

const QTimeZone saoPaulo("America/Sao_Paulo");

const QDate wednesday(2025, 3, 12);
const QDate thursday(2025, 3, 13);
const QDate saturday(2025, 3, 15);
// A Wednesday at 10:00 in São Paulo, the current time for most rows. Relative phrases count from
// it: "amanhã" is the 13th and "sábado" the 15th.
const QDateTime wednesdayMorning(wednesday, QTime(10, 0), saoPaulo);

QDateTime localTime(QDate day, int hour, int minute)
{
    return QDateTime(day, QTime(hour, minute), saoPaulo);
}

using Edit = std::function<void(ParsedTask&)>;

// Sets the day together with its confidence, since a task that has one without the other would not
// equal the parsed one. Dates and times are expected at 0.7, while fields written with a marker or
// a fixed word are expected at 1.0.
Edit dayKey(const QString& key)
{
    return [key](ParsedTask& task) {
        task.scheduledDayKey = key;
        task.fieldConfidence.insert("scheduledDayKey", 0.7);
    };
}

Edit timedAt(QDate day, int hour, int minute)
{
    // Captures by value, because the edit runs in expectedTask after this function and its
    // parameters are gone.
    return [=](ParsedTask& task) {
        task.scheduledAt = localTime(day, hour, minute);
        task.fieldConfidence.insert("scheduledAt", 0.7);
    };
}

Edit estimate(qint64 seconds)
{
    return [seconds](ParsedTask& task) {
        task.estimateSeconds = seconds;
        task.fieldConfidence.insert("estimateSeconds", 1.0);
    };
}

Edit priority(ParsedPriority priority)
{
    return [priority](ParsedTask& task) {
        task.priority = priority;
        task.fieldConfidence.insert("priority", 1.0);
    };
}

Edit tags(const QStringList& tags)
{
    return [tags](ParsedTask& task) {
        task.tags = tags;
        task.fieldConfidence.insert("tags", 1.0);
    };
}

Edit project(const QString& name)
{
    return [name](ParsedTask& task) {
        task.projectName = name;
        task.fieldConfidence.insert("projectName", 1.0);
    };
}

Edit link(const QString& address)
{
    return [address](ParsedTask& task) {
        task.sourceLink = address;
        task.fieldConfidence.insert("sourceLink", 1.0);
    };
}

Edit detail(const QString& text)
{
    // The detail is expected without a confidence entry, unlike the fields set by the other edits.
    return [text](ParsedTask& task) { task.detail = text; };
}

struct ParseCase {
    QString sentence;
    QDateTime now;
    QString title;
    std::vector<Edit> rest; // everything that differs from an unscheduled, medium inbox task
};

// Starts from a task with medium priority, inbox status, a zero estimate and an empty confidence
// map, then applies the edits in order. A row with no edits therefore claims that nothing but the
// title was recognised.
ParsedTask expectedTask(const ParseCase& parseCase)
{
    ParsedTask task(parseCase.title, QString(), ParsedPriority::medium, ParsedStatus::inbox,
                    std::nullopt, std::nullopt, std::nullopt, 0, {}, std::nullopt, std::nullopt,
                    std::nullopt, {});
    for (const Edit& edit : parseCase.rest)
        edit(task);
    return task;
}

void expectParses(const std::vector<ParseCase>& cases, const QTimeZone& timeZone = saoPaulo)
{
    for (const ParseCase& parseCase : cases) {
        SCOPED_TRACE("«" + parseCase.sentence.toStdString() + "» at " +
                     parseCase.now.toString(Qt::ISODateWithMs).toStdString());
        // The parser is bound to one current time and zone, so a new one is built for each row.
        const HeuristicTaskParser parser(parseCase.now, timeZone);
        EXPECT_EQ(parser.parseSync(parseCase.sentence), expectedTask(parseCase));
    }
}

QDateTime morningOf(int year, int month, int day)
{
    return localTime(QDate(year, month, day), 10, 0);
}

} // namespace

TEST(HeuristicTaskParser, ReadsTheDocumentedExamples)
{
    const QDateTime mondayMorning = morningOf(2025, 3, 10);
    // Several rows pin down choices that are easy to change by accident. "segunda via" is read as
    // Monday even inside the detail, giving 2025-03-17. "segunda" said on a Monday means a week
    // later, whereas "dia 5" said on the 5th means that same day. A clock time already past stays
    // on today, and with "às 7h à noite" the explicit hour wins and the period stays in the title.
    // "depois" lowers the priority, but in "depois de amanhã" it belongs to the date.
    expectParses({
        {"Revisar relatório amanhã às 15h #trabalho @Cliente ~30min",
         wednesdayMorning,
         "Revisar relatório",
         {tags({"trabalho"}), project("Cliente"), estimate(1800), timedAt(thursday, 15, 0)}},
        {"Ligar para o banco — pedir segunda via",
         wednesdayMorning,
         "Ligar para o banco",
         {detail("pedir via"), dayKey("2025-03-17")}},
        {"Pagar aluguel dia 5", morningOf(2025, 3, 20), "Pagar aluguel", {dayKey("2025-04-05")}},
        {"Pagar aluguel dia 5", morningOf(2025, 3, 5), "Pagar aluguel", {dayKey("2025-03-05")}},
        {"Pagar aluguel dia 5", morningOf(2025, 3, 3), "Pagar aluguel", {dayKey("2025-03-05")}},
        {"Academia segunda", mondayMorning, "Academia", {dayKey("2025-03-17")}},
        {"Reunião 12:30", localTime(wednesday, 18, 0), "Reunião", {timedAt(wednesday, 12, 30)}},
        {"Estudar à noite", wednesdayMorning, "Estudar", {timedAt(wednesday, 20, 0)}},
        {"Estudar às 7h à noite", wednesdayMorning, "Estudar à noite", {timedAt(wednesday, 7, 0)}},
        {"~24h", wednesdayMorning, "", {estimate(86'400)}},
        {"~25h", wednesdayMorning, "", {}},
        {"~0min", wednesdayMorning, "", {}},
        {"Trocar lâmpada depois",
         wednesdayMorning,
         "Trocar lâmpada",
         {priority(ParsedPriority::low)}},
        {"Trocar lâmpada depois de amanhã",
         wednesdayMorning,
         "Trocar lâmpada",
         {dayKey("2025-03-14")}},
        {"", wednesdayMorning, "", {}},
        {"#casa #Casa", wednesdayMorning, "", {tags({"casa", "Casa"})}},
    });
}

TEST(HeuristicTaskParser, MatchesWordsRegardlessOfCaseAndAccents)
{
    // Matching ignores case and accents, yet the text that is kept retains its own spelling:
    // "REVISAR RELATÓRIO" stays in capitals. Tags and project names typed with combining marks are
    // expected in composed form.
    expectParses({
        {"REVISAR RELATÓRIO AMANHÃ ÀS 15H",
         wednesdayMorning,
         "REVISAR RELATÓRIO",
         {timedAt(thursday, 15, 0)}},
        {"ligar amanha as 9h", wednesdayMorning, "ligar", {timedAt(thursday, 9, 0)}},
        {"Entregar na Próxima Sexta-Feira",
         wednesdayMorning,
         "Entregar na",
         {dayKey("2025-03-14")}},
        {"Feira na terca", wednesdayMorning, "Feira na", {dayKey("2025-03-18")}},
        {"Aula SÁBADO De Manhã", wednesdayMorning, "Aula", {timedAt(saturday, 9, 0)}},
        {"aula sabado", wednesdayMorning, "aula", {dayKey("2025-03-15")}},
        // Accents typed as a base letter followed by a combining mark.
        {"Estudar amanha\u0303 de manha\u0303",
         wednesdayMorning,
         "Estudar",
         {timedAt(thursday, 9, 0)}},
        {"Provar #cafe\u0301 @Sa\u0303o",
         wednesdayMorning,
         "Provar",
         {tags({"café"}), project("São")}},
    });
}

TEST(HeuristicTaskParser, NeverReadsAnEstimateMarkerAsATimeOfDay)
{
    // The estimate has to be taken out before times are looked for, or "~2h" would also schedule
    // the task at 02:00. In "~2h 15h" the first part gives 7,200 seconds and the second is still
    // read as 15:00. "1h30", "1:30" and "1 hora 30 minutos" all come to 5,400 seconds.
    expectParses({
        {"Estudar ~2h", wednesdayMorning, "Estudar", {estimate(7'200)}},
        {"Estudar ~1h30", wednesdayMorning, "Estudar", {estimate(5'400)}},
        {"Estudar ~1:30", wednesdayMorning, "Estudar", {estimate(5'400)}},
        {"Estudar ~ 1 hora 30 minutos", wednesdayMorning, "Estudar", {estimate(5'400)}},
        {"Estudar ~1h 30min às 15h",
         wednesdayMorning,
         "Estudar",
         {estimate(5'400), timedAt(wednesday, 15, 0)}},
        {"Estudar ~2h 15h",
         wednesdayMorning,
         "Estudar",
         {estimate(7'200), timedAt(wednesday, 15, 0)}},
        {"Estudar ~90min", wednesdayMorning, "Estudar", {estimate(5'400)}},
        {"Estudar ~1min", wednesdayMorning, "Estudar", {estimate(60)}},
    });
}

TEST(HeuristicTaskParser, CutsOutAnEstimateOutsideAMinuteToADayWithoutKeepingIt)
{
    // The accepted range runs from 1 minute to 24 hours, so 1441 minutes and 24h30 both fall just
    // outside it. The marker still leaves the title, and the estimate stays 0 with no confidence
    // entry. The last two rows hold numbers at or past the limit of a 64-bit integer, which must
    // be dropped as well rather than wrap into the range.
    expectParses({
        {"Planejar ~25h", wednesdayMorning, "Planejar", {}},
        {"Planejar ~0min", wednesdayMorning, "Planejar", {}},
        {"Planejar ~1441min", wednesdayMorning, "Planejar", {}},
        {"Planejar ~24h30", wednesdayMorning, "Planejar", {}},
        {"Planejar ~99999999999999999999h", wednesdayMorning, "Planejar", {}},
        {"Planejar ~9223372036854775807min", wednesdayMorning, "Planejar", {}},
    });
}

TEST(HeuristicTaskParser, ResolvesTheFirstDatePhraseOnly)
{
    // Which phrase counts as first depends on its kind, not its place: in "hoje ou amanhã" the
    // later "amanhã" is taken and "hoje" stays in the title. "em 100 dias" is not recognised and
    // remains as text. A weekday that matches today moves on a full week, so "quarta-feira" on
    // Wednesday the 12th gives the 19th, the same day as "semana que vem".
    expectParses({
        {"Viajar em 3 dias", wednesdayMorning, "Viajar", {dayKey("2025-03-15")}},
        {"Viajar daqui a 10 dias", wednesdayMorning, "Viajar", {dayKey("2025-03-22")}},
        {"Viajar em 1 dia", wednesdayMorning, "Viajar", {dayKey("2025-03-13")}},
        {"Viajar em 0 dias", wednesdayMorning, "Viajar", {dayKey("2025-03-12")}},
        {"Entrega em 100 dias", wednesdayMorning, "Entrega em 100 dias", {}},
        {"Revisar semana que vem", wednesdayMorning, "Revisar", {dayKey("2025-03-19")}},
        {"Revisar proxima semana", wednesdayMorning, "Revisar", {dayKey("2025-03-19")}},
        {"Ligar hoje", wednesdayMorning, "Ligar", {dayKey("2025-03-12")}},
        {"Ligar hoje ou amanhã", wednesdayMorning, "Ligar hoje ou", {dayKey("2025-03-13")}},
        {"Correr domingo", wednesdayMorning, "Correr", {dayKey("2025-03-16")}},
        {"Correr quinta", wednesdayMorning, "Correr", {dayKey("2025-03-13")}},
        {"Correr quarta-feira", wednesdayMorning, "Correr", {dayKey("2025-03-19")}},
        {"Festa sábado de noite", wednesdayMorning, "Festa", {timedAt(saturday, 20, 0)}},
        {"Pagar dia 15 às 10h", wednesdayMorning, "Pagar", {timedAt(saturday, 10, 0)}},
        {"Pagar dia 31", morningOf(2024, 12, 31), "Pagar", {dayKey("2024-12-31")}},
        {"Pagar dia 1", morningOf(2024, 12, 31), "Pagar", {dayKey("2025-01-01")}},
        // A day past the end of the month runs on into the next one.
        {"Pagar dia 31", morningOf(2025, 2, 20), "Pagar", {dayKey("2025-03-03")}},
    });
}

TEST(HeuristicTaskParser, ReadsTimesAndTheFirstPeriodOfDay)
{
    // Later than the 8h asked for below, to show that a past hour is not moved to tomorrow.
    const QDateTime evening = localTime(wednesday, 21, 0);
    // A period stands for a fixed hour: 9:00 for morning, 14:00 for afternoon and 20:00 for night.
    // Only one is consumed, so "à noite" survives in the title after "de manhã". "24h" is not an
    // hour of the day and is left as text. Digits outside ASCII count too, as in the row whose
    // hour is an Arabic-Indic nine.
    expectParses({
        {"Dentista às 9h30", wednesdayMorning, "Dentista", {timedAt(wednesday, 9, 30)}},
        {"Dentista 14h 45", wednesdayMorning, "Dentista", {timedAt(wednesday, 14, 45)}},
        {"Dentista as 8h", evening, "Dentista", {timedAt(wednesday, 8, 0)}},
        {"Dentista 23:59", wednesdayMorning, "Dentista", {timedAt(wednesday, 23, 59)}},
        {"Dentista 24h", wednesdayMorning, "Dentista 24h", {}},
        {"Dentista às ٩h", wednesdayMorning, "Dentista", {timedAt(wednesday, 9, 0)}},
        {"Yoga de manhã", wednesdayMorning, "Yoga", {timedAt(wednesday, 9, 0)}},
        {"Yoga a tarde", wednesdayMorning, "Yoga", {timedAt(wednesday, 14, 0)}},
        {"Yoga de tarde", wednesdayMorning, "Yoga", {timedAt(wednesday, 14, 0)}},
        {"Yoga de noite", wednesdayMorning, "Yoga", {timedAt(wednesday, 20, 0)}},
        {"Yoga de manhã e à noite", wednesdayMorning, "Yoga e à noite", {timedAt(wednesday, 9, 0)}},
    });
}

TEST(HeuristicTaskParser, TakesTheFirstPriorityWord)
{
    using enum ParsedPriority;
    // Urgent is looked for ahead of high, so "importante e urgente" gives urgent and leaves
    // "importante e" in the title. "Saltar" contains the letters of "alta" but must not set a
    // priority, which guards against matching inside words.
    expectParses({
        {"Enviar proposta urgente", wednesdayMorning, "Enviar proposta", {priority(urgent)}},
        {"Enviar proposta importante e urgente",
         wednesdayMorning,
         "Enviar proposta importante e",
         {priority(urgent)}},
        {"Enviar proposta alta prioridade", wednesdayMorning, "Enviar proposta", {priority(high)}},
        {"Enviar proposta prioridade alta", wednesdayMorning, "Enviar proposta", {priority(high)}},
        {"Revisar contrato IMPORTANTE", wednesdayMorning, "Revisar contrato", {priority(high)}},
        {"Limpar garagem algum dia", wednesdayMorning, "Limpar garagem", {priority(low)}},
        {"Limpar garagem baixa prioridade", wednesdayMorning, "Limpar garagem", {priority(low)}},
        {"Saltar corda", wednesdayMorning, "Saltar corda", {}},
    });
}

TEST(HeuristicTaskParser, SplitsTitleFromDetailAndCleansBoth)
{
    // The earliest dash or line break divides title from detail, and a later line break becomes a
    // space: "parte 1\nparte 2" turns into "parte 1 parte 2". Runs of white space, including
    // no-break and em spaces, shrink to one space, and loose punctuation at the ends is dropped. A
    // dash followed only by spaces leaves the detail empty.
    expectParses({
        {"Comprar pão\nintegral e manteiga",
         wednesdayMorning,
         "Comprar pão",
         {detail("integral e manteiga")}},
        {"Relatório — parte 1\nparte 2",
         wednesdayMorning,
         "Relatório",
         {detail("parte 1 parte 2")}},
        {"Relatório —   ", wednesdayMorning, "Relatório", {}},
        {"  - Comprar \t  leite ;  ", wednesdayMorning, "Comprar leite", {}},
        {"Tarefa · | : ,", wednesdayMorning, "Tarefa", {}},
        {"Comprar\u00A0\u2003leite", wednesdayMorning, "Comprar leite", {}},
    });
}

TEST(HeuristicTaskParser, TakesTheLinkBeforeTagsAndOnlyTheFirstProject)
{
    // Links may contain # and @, so they have to be removed first; otherwise "#b" in the first
    // address would become a tag and "@x" in the second a project. A second @ name stays in the
    // title, and so does a # with nothing after it. Underscores, accents and digits are allowed in
    // names.
    expectParses({
        {"Ler https://exemplo.com/a#b #leitura",
         wednesdayMorning,
         "Ler",
         {link("https://exemplo.com/a#b"), tags({"leitura"})}},
        {"Ver HTTP://Exemplo.com/@x às 10h",
         wednesdayMorning,
         "Ver",
         {link("HTTP://Exemplo.com/@x"), timedAt(wednesday, 10, 0)}},
        {"Reunião @Alpha @Beta", wednesdayMorning, "Reunião @Beta", {project("Alpha")}},
        {"Ligar @São_Paulo #ação_1 #2024 #",
         wednesdayMorning,
         "Ligar #",
         {tags({"ação_1", "2024"}), project("São_Paulo")}},
    });
}

TEST(HeuristicTaskParser, CountsTodayInTheGivenTimeZone)
{
    // 01:30 UTC on the 13th is still 22:30 on the 12th in São Paulo.
    const QDateTime lateNight(thursday, QTime(1, 30), Qt::UTC);
    expectParses({{"Ligar amanhã", lateNight, "Ligar", {dayKey("2025-03-13")}}});
    // The same instant read in UTC already belongs to the 13th, so tomorrow moves to the 14th.
    expectParses({{"Ligar amanhã", lateNight, "Ligar", {dayKey("2025-03-14")}}}, QTimeZone::utc());

    const HeuristicTaskParser parser(lateNight, saoPaulo);
    const ParsedTask task = parser.parseSync("Ligar amanhã às 9h");
    // 9:00 in São Paulo is 12:00 UTC on the 13th. The comparison is by instant, so the zone
    // attached to the result does not matter.
    EXPECT_EQ(task.scheduledAt, QDateTime(thursday, QTime(12, 0), Qt::UTC));
}

TEST(HeuristicTaskParser, MovesATimeThatDaylightSavingSkipsForward)
{
    // A local time inside the gap is shifted by the length of the gap. In Berlin 02:30 becomes
    // 03:30 summer time, which is 01:30 UTC; in São Paulo 00:30 becomes 01:30 at two hours behind
    // UTC, which is 03:30 UTC.
    const struct {
        const char* zone;
        QDateTime now;
        QString sentence;
        QDateTime expected;
    } cases[] = {
        // Clocks went from 02:00 to 03:00 in Berlin on 2025-03-30.
        {"Europe/Berlin", QDateTime(QDate(2025, 3, 29), QTime(10, 0), Qt::UTC),
         "Voo amanhã às 2h30", QDateTime(QDate(2025, 3, 30), QTime(1, 30), Qt::UTC)},
        // And from 00:00 to 01:00 in São Paulo on 2018-11-04, when it still kept summer time.
        {"America/Sao_Paulo", QDateTime(QDate(2018, 11, 3), QTime(13, 0), Qt::UTC),
         "Voo amanhã às 0h30", QDateTime(QDate(2018, 11, 4), QTime(3, 30), Qt::UTC)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const HeuristicTaskParser parser(c.now, QTimeZone(c.zone));
        EXPECT_EQ(parser.parseSync(c.sentence).scheduledAt, c.expected);
    }
}

TEST(HeuristicTaskParser, ParsesInTheBackgroundWithTheSameResult)
{
    const HeuristicTaskParser parser(wednesdayMorning, saoPaulo);
    const QStringList sentences = {
        "Revisar relatório amanhã às 15h #trabalho @Cliente ~30min",
        "Ligar para o banco — pedir segunda via",
        "Estudar ~1h30 de manhã urgente",
        "Ler https://exemplo.com/a#b #leitura",
    };
    // Many parses at once on the pool's threads, so that each thread matches with its own state.
    QList<QFuture<ParsedTask>> futures;
    for (int round = 0; round < 50; ++round) {
        for (const QString& sentence : sentences)
            futures.append(parser.parse(sentence));
    }
    // Futures were appended round by round in the order of the sentences, so the index modulo four
    // finds the sentence again: future 6 belongs to sentence 2. Results are matched by that
    // position, whatever order the parses finish in.
    for (qsizetype i = 0; i < futures.size(); ++i) {
        futures[i].waitForFinished();
        // Confirms that there is exactly one result before it is read.
        ASSERT_EQ(futures[i].resultCount(), 1);
        EXPECT_EQ(futures[i].result(), parser.parseSync(sentences[i % sentences.size()]));
    }
}
