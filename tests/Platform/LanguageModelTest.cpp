/*
 * Checks how a generation schema judges JSON values, how a session turns model replies into
 * answers or errors, and how the scripted and the unavailable model behave. The session tests
 * queue replies on a scripted model, send prompts through a session, then read the futures and the
 * requests the model recorded. Queued replies are used up in the order of the calls, and a call
 * that finds none stays open until the test replies, cancels it or destroys the model. Scripted
 * replies arrive on a later turn of the event loop, so the tests wait before they read a result.
 */
#include "Platform/Async/CancellationSource.h"
#include "Platform/Core/Result.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "Platform/LanguageModel/GenerationSchema.h"
#include "Platform/LanguageModel/LanguageModelSession.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"

#include "TestWait.h"
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

using namespace Platform;

using TestSupport::waitUntilFinished;

namespace {

// One property for each of four kinds: free text, an integer from 0 to 10, a list of at most two
// texts and a choice between two words. The cases below probe these exact limits, so changing one
// here changes which cases must pass.
GenerationSchema sampleSchema()
{
    return GenerationSchema::object(
        QStringLiteral("Uma amostra"),
        {
            {QStringLiteral("name"), QStringLiteral("o nome"), GenerationSchema::text()},
            {QStringLiteral("count"), QStringLiteral("a contagem"),
             GenerationSchema::integer(0, 10)},
            {QStringLiteral("labels"), QStringLiteral("os rotulos"),
             GenerationSchema::list(GenerationSchema::text(), 0, 2)},
            {QStringLiteral("level"), QStringLiteral("o nivel"),
             GenerationSchema::choice(QStringLiteral("um nivel"),
                                      {QStringLiteral("baixo"), QStringLiteral("alto")})},
        });
}

// Takes plain JSON values rather than typed arguments, so that a test can put a value of the wrong
// kind into any property.
JsonValue sample(JsonValue name, JsonValue count, JsonValue labels, JsonValue level)
{
    return JsonValue::Object{{QStringLiteral("name"), std::move(name)},
                             {QStringLiteral("count"), std::move(count)},
                             {QStringLiteral("labels"), std::move(labels)},
                             {QStringLiteral("level"), std::move(level)}};
}

} // namespace

TEST(GenerationSchema, AcceptsOnlyWhatFitsEveryPropertyAndGuide)
{
    // Two labels is the most the list allows, so a case that uses them can fail only for the
    // property it is about.
    const JsonValue twoLabels = JsonValue::Array{"a", "b"};
    JsonValue withExtra = sample("x", 1, twoLabels, "alto");
    withExtra.insert(QStringLiteral("extra"), true);
    JsonValue missingLevel = sample("x", 1, twoLabels, "alto");
    missingLevel.remove(u"level");
    // Apart from the last one, each refused case differs from a fitting value in one place, so a
    // failure points at one rule. The integer rule looks at the value and not at its storage: 3.0
    // fits, 2.5 does not, and with bounds of 0 and 10 both ends fit while -1 and 11 do not.
    const struct {
        const char* name;
        JsonValue value;
        bool accepted;
    } cases[] = {
        {"fits", sample("x", 10, twoLabels, "baixo"), true},
        {"lowest bound", sample("", 0, JsonValue::Array{}, "alto"), true},
        {"whole double", sample("x", 3.0, twoLabels, "alto"), true},
        {"members it does not name", withExtra, true},
        {"a property missing", missingLevel, false},
        {"above the maximum", sample("x", 11, twoLabels, "alto"), false},
        {"below the minimum", sample("x", -1, twoLabels, "alto"), false},
        {"a fraction", sample("x", 2.5, twoLabels, "alto"), false},
        {"text for an integer", sample("x", "3", twoLabels, "alto"), false},
        {"too many elements", sample("x", 1, JsonValue::Array{"a", "b", "c"}, "alto"), false},
        {"an element of another kind", sample("x", 1, JsonValue::Array{"a", 2}, "alto"), false},
        {"a choice outside the values", sample("x", 1, twoLabels, "medio"), false},
        {"a choice in another case", sample("x", 1, twoLabels, "Alto"), false},
        {"a number for text", sample(5, 1, twoLabels, "alto"), false},
        {"no object", JsonValue(JsonValue::Array{}), false},
    };
    const GenerationSchema schema = sampleSchema();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(schema.accepts(c.value), c.accepted);
    }
}

TEST(GenerationSchema, ATruthValueIsOnlyTrueOrFalse)
{
    const GenerationSchema truth = GenerationSchema::boolean();
    EXPECT_TRUE(truth.accepts(true));
    EXPECT_TRUE(truth.accepts(false));
    // A boolean gets no conversion: the text "true", the number 1 and null are all refused.
    for (const JsonValue& other : {JsonValue("true"), JsonValue(1), JsonValue(nullptr)})
        EXPECT_FALSE(truth.accepts(other));
}

TEST(LanguageModelSession, GuidedAnswerMustFitTheStructure)
{
    ScriptedLanguageModel model;
    const LanguageModelSession session(model, QStringLiteral("Instrucoes fixas"));
    GenerationOptions options;
    options.sampling = GenerationOptions::Sampling::greedy;
    options.maximumResponseTokens = 64;

    // The replies are matched to p1, p2 and p3 by order alone. The second is well formed but holds
    // "medio", which is not among the choices, and the third is an error of the model itself.
    model.enqueueReply(sample("x", 1, JsonValue::Array{}, "alto"));
    model.enqueueReply(sample("x", 1, JsonValue::Array{}, "medio"));
    model.enqueueReply(failure(LanguageModelError::refusal));
    const auto fits = session.respond(QStringLiteral("p1"), sampleSchema(), true, options);
    const auto breaks = session.respond(QStringLiteral("p2"), sampleSchema(), true, options);
    const auto refused = session.respond(QStringLiteral("p3"), sampleSchema(), false, options);
    // Only the last answer is awaited, on the ground that the earlier ones are finished by then.
    // Reading result() from an unfinished QFuture would block this thread.
    ASSERT_TRUE(waitUntilFinished(refused));

    ASSERT_TRUE(fits.result().ok());
    EXPECT_EQ(fits.result().value(), sample("x", 1, JsonValue::Array{}, "alto"));
    ASSERT_FALSE(breaks.result().ok());
    // The model did reply, but the session checks the value against the schema and gives an error
    // instead of a value that does not fit.
    EXPECT_EQ(breaks.result().error(), LanguageModelError::decodingFailure);
    ASSERT_FALSE(refused.result().ok());
    // An error from the model reaches the caller unchanged and is not turned into a decoding
    // failure.
    EXPECT_EQ(refused.result().error(), LanguageModelError::refusal);

    // The requests that ended in an error were recorded as well, so all three are here.
    ASSERT_EQ(model.requests().size(), 3);
    const GenerationRequest& first = model.requests().front();
    EXPECT_EQ(first.instructions, QStringLiteral("Instrucoes fixas"));
    EXPECT_EQ(first.prompt, QStringLiteral("p1"));
    EXPECT_TRUE(first.includeSchemaInPrompt);
    EXPECT_TRUE(first.schema.has_value());
    EXPECT_EQ(first.options, options);
    // The third call passed false where the first passed true, which shows that the flag is handed
    // on and not fixed.
    EXPECT_FALSE(model.requests().back().includeSchemaInPrompt);
}

TEST(LanguageModelSession, PlainAnswerMustBeText)
{
    ScriptedLanguageModel model;
    const LanguageModelSession session(model, QStringLiteral("Instrucoes"));
    // The space and the line break are there on purpose: the answer must come back untrimmed.
    model.enqueueReply(JsonValue(QStringLiteral(" 2\n")));
    model.enqueueReply(JsonValue(2));
    const auto text = session.respond(QStringLiteral("Quanto?"), GenerationOptions{});
    const auto number = session.respond(QStringLiteral("Quanto?"), GenerationOptions{});
    ASSERT_TRUE(waitUntilFinished(number));

    ASSERT_TRUE(text.result().ok());
    EXPECT_EQ(text.result().value(), QStringLiteral(" 2\n"));
    ASSERT_FALSE(number.result().ok());
    EXPECT_EQ(number.result().error(), LanguageModelError::decodingFailure);
    // The call without a schema must leave the field empty, so that a model can tell a plain
    // request from a guided one.
    EXPECT_FALSE(model.requests().front().schema.has_value());
}

TEST(ScriptedLanguageModel, AnswersOnALaterTurnOrWaitsForTheTest)
{
    ScriptedLanguageModel model;
    model.enqueueReply(JsonValue("primeira"));
    // One reply is queued for two calls. The first call takes it and the second is left waiting.
    const auto scripted = model.generate({}, {});
    const auto waiting = model.generate({}, {});
    EXPECT_FALSE(scripted.isFinished()) << "a reply never arrives within the call";
    ASSERT_TRUE(waitUntilFinished(scripted));
    EXPECT_EQ(scripted.result().value(), JsonValue("primeira"));

    EXPECT_FALSE(waiting.isFinished());
    EXPECT_EQ(model.waitingCount(), 1);
    // Replying by hand finishes the future within the call, which is why the next line does not
    // wait.
    EXPECT_TRUE(model.replyToWaiting(JsonValue("depois")));
    ASSERT_TRUE(waiting.isFinished());
    EXPECT_EQ(waiting.result().value(), JsonValue("depois"));
    // With no request left waiting the reply has no taker, and the return value says so.
    EXPECT_FALSE(model.replyToWaiting(JsonValue("ninguem")));
}

TEST(ScriptedLanguageModel, CancellationEndsARequestUnlessTheModelIgnoresIt)
{
    ScriptedLanguageModel model;
    CancellationSource waitingSource;
    CancellationSource scriptedSource;
    // This request is made before the reply is queued. A reply queued later goes to the next call
    // and not to a request already waiting, so the two futures cover both states.
    const auto waiting = model.generate({}, waitingSource.token());
    model.enqueueReply(JsonValue("tarde"));
    const auto scripted = model.generate({}, scriptedSource.token());
    waitingSource.cancel();
    // Cancelled before the event loop has turned, so the queued reply must not arrive afterwards.
    scriptedSource.cancel();
    ASSERT_TRUE(waitUntilFinished(waiting));
    ASSERT_TRUE(waitUntilFinished(scripted));
    EXPECT_TRUE(waiting.isCanceled());
    EXPECT_TRUE(scripted.isCanceled());
    EXPECT_EQ(model.cancelledCount(), 2);
    EXPECT_EQ(model.waitingCount(), 0);

    // Set before the next request is made. The count of 2 must then stay as it is, since an
    // ignored cancellation is not counted.
    model.setIgnoresCancellation(true);
    CancellationSource ignoredSource;
    const auto ignored = model.generate({}, ignoredSource.token());
    ignoredSource.cancel();
    // Gives a cancellation that travels through the event loop the chance to arrive. Without this
    // the check below could pass merely because nothing had run yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ignored.isFinished());
    EXPECT_TRUE(model.replyToWaiting(JsonValue("atrasada")));
    EXPECT_EQ(ignored.result().value(), JsonValue("atrasada"));
    EXPECT_EQ(model.cancelledCount(), 2);
}

TEST(ScriptedLanguageModel, RequestsStillWaitingEndCancelledWithTheModel)
{
    // Declared outside the block so that the future outlives the model that made it.
    QFuture<LanguageModelAnswer> waiting;
    {
        ScriptedLanguageModel model;
        waiting = model.generate({}, {});
    }
    // No event loop runs between the end of the block and this line, so the model's destruction
    // itself has to finish the future.
    ASSERT_TRUE(waiting.isFinished());
    EXPECT_TRUE(waiting.isCanceled());
}

TEST(ScriptedLanguageModel, ReportsTheAvailabilityAndLocalesItIsGiven)
{
    ScriptedLanguageModel model;
    EXPECT_TRUE(model.isAvailable());
    EXPECT_TRUE(model.supportsLocale(QLocale(QStringLiteral("pt_BR"))));
    EXPECT_FALSE(model.supportsLocale(QLocale(QStringLiteral("en_US"))));

    const auto notReady =
        LanguageModelAvailability::unavailable(LanguageModelUnavailableReason::modelNotReady);
    model.setAvailability(notReady);
    // An empty list supports no locale, so pt_BR, accepted by default above, is now refused.
    model.setSupportedLocales({});
    EXPECT_FALSE(model.isAvailable());
    EXPECT_EQ(model.availability().unavailableReason(),
              LanguageModelUnavailableReason::modelNotReady);
    EXPECT_FALSE(model.supportsLocale(QLocale(QStringLiteral("pt_BR"))));
}

TEST(UnavailableLanguageModel, IsNeverAvailableAndFailsEveryRequest)
{
    UnavailableLanguageModel model;
    EXPECT_FALSE(model.isAvailable());
    EXPECT_EQ(model.availability().unavailableReason(),
              LanguageModelUnavailableReason::frameworkUnavailable);
    EXPECT_FALSE(model.supportsLocale(QLocale(QStringLiteral("pt_BR"))));

    // The session is a temporary that is gone at the end of this statement, so the answer has to
    // finish without it.
    const auto answer =
        LanguageModelSession(model, QStringLiteral("x")).respond(QStringLiteral("y"), {});
    ASSERT_TRUE(waitUntilFinished(answer));
    ASSERT_FALSE(answer.result().ok());
    // The request ends with an error in its future, like any other failed answer. The reason for
    // being unavailable and the error of a request are separate values.
    EXPECT_EQ(answer.result().error(), LanguageModelError::assetsUnavailable);
}
