/*
 * Runs the inbox digest against a scripted model and checks both the digest the caller gets and
 * the state the skill ends in. A run sends one prompt for the newsletter lines and one for the
 * day's lines, then joins the two answers under a fixed clock's time. Replies are either queued
 * before the run or handed to requests already waiting; a request without a reply stays open,
 * which is what the timeout, cancel and side-by-side cases rest on. The digest's JSON form is
 * checked apart from any run.
 */
#include "Assistant/InboxVelmo.h"
#include "Assistant/CoreAIInboxVelmo.h"
#include "Assistant/VelmoSkillInstructions.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "SkillOutcomeTable.h"
#include "TestWait.h"

#include <QTimeZone>

using namespace Assistant;
using namespace Platform;
using namespace std::chrono_literals;
using TestSupport::SkillHarness;

namespace {

const QDateTime noon(QDate(2026, 3, 9), QTime(12, 0), QTimeZone::utc());
// Must stay below noon: objects at namespace scope in one source file are initialised in the order
// they are defined.
const ManualClock testClock(noon);

const QStringList newsletters = {QStringLiteral("Boletim: lancamento da versao 2")};
const QStringList briefing = {QStringLiteral("Ana: reuniao amanha"),
                              QStringLiteral("Banco: fatura fechada")};

// Fits the outcome table's start signature by fixing the lines and the clock, so an expected
// digest in the table carries noon as its time.
QFuture<std::optional<VelmoInboxDigest>> generateDigest(VelmoSkillContext context,
                                                        CancellationToken caller)
{
    return InboxVelmo::generate(newsletters, briefing, context, testClock, std::move(caller));
}

// Uses EXPECT because ASSERT returns without a value and so can't be used in a function that
// returns one.
std::optional<VelmoInboxDigest> digestOf(SkillHarness& harness, const QStringList& newsLines,
                                         const QStringList& dayLines)
{
    const auto result = InboxVelmo::generate(newsLines, dayLines, harness.context(), testClock);
    EXPECT_TRUE(TestSupport::waitUntilFinished(result));
    return result.result();
}

} // namespace

TEST(InboxVelmo, RunOutcomes)
{
    // One refused answer leaves its own text empty and the run still succeeds; only when both are
    // refused does the run fail.
    const QString longAnswer(3001, QLatin1Char('x'));
    // Replies go to requests in order, news first and day second. In the slow case the news is
    // answered but the day request waits past 20 ms, and the finished half is not handed out. The
    // three values after the state are model availability, whether the caller stops waiting, and
    // the limit.
    TestSupport::expectOutcomes<VelmoInboxDigest>(
        VelmoSkill::inboxDigest,
        {
            {"accepted",
             {JsonValue("- Versao 2"), JsonValue("Dia calmo.")},
             VelmoInboxDigest{QStringLiteral("- Versao 2"), QStringLiteral("Dia calmo."), noon},
             VelmoSkillState::succeeded()},
            {"one summary rejected",
             {JsonValue(longAnswer), JsonValue("Dia calmo.")},
             VelmoInboxDigest{QString(), QStringLiteral("Dia calmo."), noon},
             VelmoSkillState::succeeded()},
            {"both rejected",
             {JsonValue("  "), JsonValue("\n")},
             std::nullopt,
             VelmoSkillState::failed(AILocalTestFailure::invalidResponse)},
            {"slow past the limit",
             {JsonValue("- Versao 2")},
             std::nullopt,
             VelmoSkillState::timedOut(),
             true,
             false,
             20ms},
            {"cancelled", {}, std::nullopt, VelmoSkillState::cancelled(), true, true},
            {"unavailable", {}, std::nullopt, VelmoSkillState::unavailable(), false},
            {"news fails",
             {failure(LanguageModelError::rateLimited), JsonValue("Dia calmo.")},
             std::nullopt,
             VelmoSkillState::failed(AILocalTestFailure::rateLimited)},
            {"day fails",
             {JsonValue("- Versao 2"), failure(LanguageModelError::exceededContextWindowSize)},
             std::nullopt,
             VelmoSkillState::failed(AILocalTestFailure::contextLimit)},
        },
        generateDigest);
}

// With no reply queued, a count of two waiting requests can only be reached if the second is sent
// before the first is answered. The empty newsletter list still gets a request of its own.
TEST(InboxVelmo, BothSummariesAreAskedSideBySide)
{
    SkillHarness harness;
    const auto result = InboxVelmo::generate({}, briefing, harness.context(), testClock);
    ASSERT_TRUE(TestSupport::waitFor([&] { return harness.model.waitingCount() == 2; },
                                     TestSupport::patienceMs))
        << "neither waits for the other's answer";
    ASSERT_TRUE(harness.model.replyToWaiting(JsonValue("Nenhuma newsletter hoje.")));
    ASSERT_TRUE(harness.model.replyToWaiting(JsonValue("Nada urgente.")));
    ASSERT_TRUE(TestSupport::waitUntilFinished(result));
    EXPECT_EQ(result.result()->news, QStringLiteral("Nenhuma newsletter hoje."));

    const GenerationRequest& news = harness.model.requests().at(0);
    const GenerationRequest& day = harness.model.requests().at(1);
    EXPECT_EQ(news.prompt, QStringLiteral("Lista vazia."));
    EXPECT_EQ(news.instructions,
              CoreAIInboxVelmo::newsletterRole() + QLatin1Char('\n') + untrustedContentLine());
    // The comparison above would follow any edit of the role text, so its beginning is also pinned
    // as a literal.
    EXPECT_TRUE(news.instructions.startsWith(QStringLiteral("Você é o Velmo do Orv-Velmo")));
    EXPECT_EQ(day.prompt, QStringLiteral("E-mails:\nAna: reuniao amanha\nBanco: fatura fechada"));
    EXPECT_EQ(day.instructions,
              CoreAIInboxVelmo::dayRole() + QLatin1Char('\n') + untrustedContentLine());
    EXPECT_FALSE(news.schema);
    EXPECT_EQ(day.options, GenerationOptions{});
}

TEST(InboxVelmo, APromptTakesTwentyLinesOfFiveHundredCharacters)
{
    QStringList lines;
    for (int i = 0; i < 25; ++i)
        lines.append(QStringLiteral("linha %1").arg(i));
    // Index 3 lies within the twenty lines that are kept, so the cut to 500 characters can be seen
    // in the result.
    lines[3] = QString(800, QLatin1Char('l'));
    const QString prompt = CoreAIInboxVelmo::prompt(lines);
    // The first line of the prompt is the heading, which doesn't count towards the twenty.
    const QStringList sent = prompt.split(QLatin1Char('\n')).mid(1);
    ASSERT_EQ(sent.size(), 20);
    EXPECT_EQ(sent.at(3), QString(500, QLatin1Char('l')));
    EXPECT_EQ(sent.last(), QStringLiteral("linha 19"));
    EXPECT_EQ(CoreAIInboxVelmo::prompt({QString()}), QStringLiteral("Lista vazia."));
}

// The single reply goes to the news request, so the day request is still open when the failure
// arrives. It has to be cancelled, not left waiting: one cancelled, none waiting.
TEST(InboxVelmo, ANewsFailureStopsTheDaySummary)
{
    SkillHarness harness;
    harness.model.enqueueReply(failure(LanguageModelError::refusal));
    const auto result = digestOf(harness, newsletters, briefing);
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(harness.control.state(VelmoSkill::inboxDigest),
              VelmoSkillState::failed(AILocalTestFailure::refused));
    EXPECT_EQ(harness.model.cancelledCount(), 1);
    EXPECT_EQ(harness.model.waitingCount(), 0);
}

TEST(VelmoInboxDigest, GeneratedAtIsOptionalInJson)
{
    const auto parsed = parseJson(R"({"news":"- a","velmo":"b"})");
    ASSERT_TRUE(parsed);
    const JsonDecoder in(parsed.value());
    const VelmoInboxDigest digest = VelmoInboxDigest::fromJson(in);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(digest, (VelmoInboxDigest{QStringLiteral("- a"), QStringLiteral("b"), std::nullopt}));
    EXPECT_EQ(writeJson(digest.toJson()).value(), QByteArray(R"({"news":"- a","velmo":"b"})"));

    // The time is written as seconds since the start of 2001 in UTC, so one minute past midnight
    // on that day gives 60. Counting from 1970 would break records that use this form.
    const VelmoInboxDigest stamped{QStringLiteral("n"), QStringLiteral("v"),
                                   QDateTime(QDate(2001, 1, 1), QTime(0, 1), QTimeZone::utc())};
    EXPECT_EQ(writeJson(stamped.toJson()).value(),
              QByteArray(R"({"news":"n","velmo":"v","generatedAt":60})"));

    // A missing text is reported through the decoder, not through the returned digest, so callers
    // have to check ok() after decoding.
    const auto missing = parseJson(R"({"news":"- a"})");
    const JsonDecoder incomplete(missing.value());
    VelmoInboxDigest::fromJson(incomplete);
    EXPECT_FALSE(incomplete.ok());
}
