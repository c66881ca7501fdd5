/*
 * Checks how a day's tasks are ordered by a language model, which is shown numbered tasks and
 * answers with their positions. The helpers build such an answer, queue it in a scripted harness
 * and wait for the ids that come back, or for no value when the answer is turned down. Other tests
 * read the recorded request, and the last one calls the reordering step directly, without a model.
 */
#include "Assistant/AIDayPlanner.h"
#include "Assistant/CoreAIDayPlanner.h"
#include "Assistant/VelmoSkillInstructions.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "SkillOutcomeTable.h"

using namespace Assistant;
using namespace Platform;
using namespace std::chrono_literals;
using TestSupport::SkillHarness;
using TestSupport::SkillOutcomeCase;

namespace {

// The ids are letters while the model answers with positions from zero, so an answer of 2, 0, 1
// must come back as c, a, b.
const QList<PlannerItem> threeItems = {
    {QStringLiteral("a"), QStringLiteral("Revisar contrato"), QStringLiteral("Alta"), 90},
    {QStringLiteral("b"), QStringLiteral("Responder e-mails"), QStringLiteral("Baixa"), 20},
    {QStringLiteral("c"), QStringLiteral("Preparar aula"), QStringLiteral("Urgente"), 60},
};

JsonValue orderAnswer(std::initializer_list<qint64> positions)
{
    JsonValue::Array order;
    for (const qint64 position : positions)
        order.emplace_back(position);
    return JsonValue::Object{{QStringLiteral("order"), std::move(order)}};
}

// Leaves only the context and the cancellation token open, so the outcome table can supply both
// for each case while the tasks stay the same.
QFuture<std::optional<QStringList>> orderThree(VelmoSkillContext context, CancellationToken caller)
{
    return AIDayPlanner::order(threeItems, context, std::move(caller));
}

// The caller queues the reply in `harness` beforehand; this starts the request and waits for its
// future before reading the result.
std::optional<QStringList> orderWith(SkillHarness& harness, const QList<PlannerItem>& items)
{
    const auto result = AIDayPlanner::order(items, harness.context());
    EXPECT_TRUE(TestSupport::waitUntilFinished(result));
    return result.result();
}

} // namespace

TEST(AIDayPlanner, RunOutcomes)
{
    const QStringList cab = {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")};
    // Only the accepted case yields an order; the others yield none and differ in the state they
    // leave. An answer of two positions for three tasks and one under the key `ordem` instead of
    // `order` both end as `invalidResponse`, while a refusal by the model keeps its own failure.
    TestSupport::expectOutcomes<QStringList>(
        VelmoSkill::dayPlanning,
        {
            {"accepted", {orderAnswer({2, 0, 1})}, cab, VelmoSkillState::succeeded()},
            {"rejected",
             {orderAnswer({2, 0})},
             std::nullopt,
             VelmoSkillState::failed(AILocalTestFailure::invalidResponse)},
            {"slow past the limit",
             {},
             std::nullopt,
             VelmoSkillState::timedOut(),
             true,
             false,
             20ms},
            {"cancelled", {}, std::nullopt, VelmoSkillState::cancelled(), true, true},
            {"unavailable", {}, std::nullopt, VelmoSkillState::unavailable(), false},
            {"refused",
             {failure(LanguageModelError::refusal)},
             std::nullopt,
             VelmoSkillState::failed(AILocalTestFailure::refused)},
            {"undecodable",
             {JsonValue(JsonValue::Object{{QStringLiteral("ordem"), 1}})},
             std::nullopt,
             VelmoSkillState::failed(AILocalTestFailure::invalidResponse)},
        },
        orderThree);
}

TEST(AIDayPlanner, OnlyACompletePermutationIsAccepted)
{
    struct Case {
        const char* name;
        JsonValue answer;
        std::optional<QStringList> expected;
    };
    // With three tasks the valid positions are 0 to 2, each needed exactly once. Length alone is
    // not enough: 2, 0, 0 has three entries but misses 1. Nor is covering every position: 0, 1, 2,
    // 2 does so and is still refused for its extra entry.
    const std::vector<Case> cases = {
        {"permutation", orderAnswer({1, 2, 0}),
         QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}},
        {"too short", orderAnswer({2, 0}), std::nullopt},
        {"repeated", orderAnswer({2, 0, 0}), std::nullopt},
        {"out of range", orderAnswer({2, 0, 3}), std::nullopt},
        {"too long", orderAnswer({0, 1, 2, 2}), std::nullopt},
        {"negative", orderAnswer({-1, 0, 1}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillHarness harness;
        harness.model.enqueueReply(c.answer);
        EXPECT_EQ(orderWith(harness, threeItems), c.expected);
    }
    // A single task is still put to the model, and its only valid order is position 0.
    SkillHarness single;
    single.model.enqueueReply(orderAnswer({0}));
    EXPECT_EQ(orderWith(single, threeItems.mid(0, 1)), QStringList{QStringLiteral("a")});
}

TEST(AIDayPlanner, TheModelSeesOneToEightyTasks)
{
    const auto items = [](qsizetype count) {
        QList<PlannerItem> list;
        for (qsizetype i = 0; i < count; ++i)
            list.append({QString::number(i), QStringLiteral("T"), QStringLiteral("Media"), 5});
        return list;
    };
    // These counts lie just outside the limits. The answer is empty and no request is recorded, so
    // the count is checked before the model is asked, and no reply needs queuing.
    for (const qsizetype count : {0, 81}) {
        SCOPED_TRACE(count);
        SkillHarness harness;
        EXPECT_EQ(orderWith(harness, items(count)), std::nullopt);
        EXPECT_TRUE(harness.model.requests().isEmpty());
    }
    SkillHarness harness;
    JsonValue::Array identity;
    for (qint64 i = 0; i < 80; ++i)
        identity.emplace_back(i);
    harness.model.enqueueReply(
        JsonValue(JsonValue::Object{{QStringLiteral("order"), std::move(identity)}}));
    // Eighty is the largest count accepted. The identity order names positions 0 to 79 once each,
    // so all eighty ids must return.
    EXPECT_EQ(orderWith(harness, items(80))->size(), 80);
}

TEST(AIDayPlanner, TheRequestCarriesTheInstructionsTheLinesAndTheSchema)
{
    SkillHarness harness;
    harness.model.enqueueReply(orderAnswer({0, 1}));
    // The second task has a title of 400 characters and a negative duration. The prompt below
    // shows the title cut to 300, while -5 passes through unchanged as "~-5min".
    const QList<PlannerItem> items = {
        threeItems.front(),
        {QStringLiteral("z"), QString(400, QLatin1Char('x')), QStringLiteral("Media"), -5},
    };
    // The order itself is ignored here; the call is made for the request it leaves in the harness.
    orderWith(harness, items);
    // An assertion, not an expectation, because `front()` on an empty list is undefined.
    ASSERT_EQ(harness.model.requests().size(), 1);
    const GenerationRequest& request = harness.model.requests().front();

    const QStringList lines = request.instructions.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.front(),
              QStringLiteral("Voce e o Velmo do Orv-Velmo, planejando o dia. Ordene as tarefas "
                             "para execucao: as mais"));
    EXPECT_EQ(lines.back(), untrustedContentLine());
    EXPECT_EQ(request.prompt, QStringLiteral("Tarefas:\n0: Revisar contrato [Alta, ~90min]\n1: ") +
                                  QString(300, QLatin1Char('x')) +
                                  QStringLiteral(" [Media, ~-5min]"));
    ASSERT_TRUE(request.schema);
    EXPECT_EQ(request.schema->description(),
              QStringLiteral("Ordem ideal de execução das tarefas do dia"));
    ASSERT_EQ(request.schema->properties().size(), 1u);
    EXPECT_EQ(request.schema->properties().front().name, QStringLiteral("order"));
    EXPECT_TRUE(request.includeSchemaInPrompt);
    EXPECT_EQ(request.options, GenerationOptions{});
}

TEST(AIDayPlanner, ReorderedIDsTakesEachPositionOnce)
{
    const QStringList abc = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    struct Case {
        QList<qint64> preferred;
        QStringList expected;
    };
    // Positions outside the list are skipped, and so are repeats. For 5, 1, 1, -1 only the first 1
    // counts and takes b; the ids not named, a and c, then follow in their old order. An empty
    // preference therefore changes nothing.
    const std::vector<Case> cases = {
        {{5, 1, 1, -1}, {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}},
        {{}, abc},
        {{2, 1, 0}, {QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AIDayPlanner::reorderedIDs(abc, c.preferred), c.expected);
    // Uniqueness goes by position, not by id: 1 takes the second a, position 0 follows, and both
    // equal ids survive.
    const QStringList repeated = {QStringLiteral("a"), QStringLiteral("a")};
    EXPECT_EQ(AIDayPlanner::reorderedIDs(repeated, {1}), repeated);
}
