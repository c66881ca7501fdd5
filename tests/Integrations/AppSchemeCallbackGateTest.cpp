/*
 * Checks two guards on an OAuth callback address: the gate, which matches it to the one waiting
 * attempt by scheme, state and time, and the validator, which reads the ticket under stricter
 * rules. The gate tests drive begin(), offer(), expireIfDue() and cancel() on a manual clock and
 * read the outcome from the future begin() returned. The validator test needs no gate or clock and
 * runs a table of addresses against one fixed state.
 */
#include "Integrations/OAuth/AppSchemeCallbackGate.h"
#include "FutureResult.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthCallbackValidator.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

namespace AppSchemeCallbackGateTestCases {

using Refusal = AppSchemeCallbackGate::Refusal;
using namespace std::chrono_literals;

QUrl callback(const char* query)
{
    return QUrl(QStringLiteral("ov-velmo-external-auth://callback/jira?") +
                QString::fromLatin1(query));
}

class AppSchemeCallbackGateTest : public ::testing::Test {
protected:
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
    AppSchemeCallbackGate gate{QStringLiteral("ov-velmo-external-auth"), clock};
};

TEST_F(AppSchemeCallbackGateTest, TakesOneCallbackOnceForTheWaitingAttempt)
{
    EXPECT_EQ(gate.offer(callback("state=s1")), Refusal::noAttempt);
    const auto attempt = gate.begin(QStringLiteral("s1"), 600s);
    // A second begin() fails and leaves the first attempt waiting: s2 is still a mismatch below
    // and s1 is still taken.
    EXPECT_EQ(resultOf(gate.begin(QStringLiteral("s2"), 600s)).error(), Refusal::busy);
    EXPECT_EQ(gate.offer(QUrl(QStringLiteral("https://callback/jira?state=s1"))),
              Refusal::wrongScheme);
    EXPECT_EQ(gate.offer(callback("state=s2")), Refusal::stateMismatch);
    // The state must appear exactly once; two equal copies are refused just as a missing one is.
    EXPECT_EQ(gate.offer(callback("state=s1&state=s1")), Refusal::stateMismatch);
    EXPECT_EQ(gate.offer(callback("ticket=t")), Refusal::stateMismatch);
    // None of the refusals above used up the attempt, so a stray address does not end a sign-in
    // that is under way.
    EXPECT_FALSE(attempt.isFinished());
    // No refusal means the address was taken: it finishes the future whole, query included, and
    // frees the gate, so offering it again finds no attempt.
    EXPECT_EQ(gate.offer(callback("state=s1&ticket=t")), std::nullopt);
    EXPECT_EQ(resultOf(attempt).value(), callback("state=s1&ticket=t"));
    EXPECT_EQ(gate.offer(callback("state=s1&ticket=t")), Refusal::noAttempt);
}

TEST_F(AppSchemeCallbackGateTest, AnAttemptEndsWhenItsTimeRunsOutOrItIsGivenUp)
{
    auto attempt = gate.begin(QStringLiteral("s1"), 600s);
    clock.advance(599);
    gate.expireIfDue();
    EXPECT_TRUE(gate.isWaiting());
    // At 599 s the attempt still waits; the next second makes exactly 600, which already counts as
    // over. offer() finds this by itself, without expireIfDue(), and ends the future too.
    clock.advance(1);
    EXPECT_EQ(gate.offer(callback("state=s1")), Refusal::expired);
    EXPECT_EQ(resultOf(attempt).error(), Refusal::expired);

    // An expired attempt leaves the gate free, so a new one can begin without cancel() first.
    attempt = gate.begin(QStringLiteral("s2"), 600s);
    gate.cancel();
    EXPECT_EQ(resultOf(attempt).error(), Refusal::cancelled);
    EXPECT_FALSE(gate.isWaiting());
}

TEST(ExternalTaskOAuthCallbackTest, OnlyTheStrictContractGivesItsTicket)
{
    using Error = ExternalTaskOAuthError;
    const QString state = QStringLiteral("S-1");
    const QString longest(61440, QLatin1Char('t'));
    // A row with no error must give a ticket. Scheme and host may be in capitals, but the path may
    // not differ: /Jira is refused. A wrong or repeated state, another provider or an extra code
    // item gives invalidState. An error item and a ticket exclude each other, even when the error
    // is empty. A ticket of 61440 characters passes and one more is refused, as are a tilde and an
    // encoded plus or space.
    const struct {
        QString url;
        std::optional<Error> error;
    } cases[] = {
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&ticket=a.b_c-9"),
         std::nullopt},
        {QStringLiteral("OV-VELMO-EXTERNAL-AUTH://CALLBACK/jira?provider=jira&state=S-1&ticket=t"),
         std::nullopt},
        {QStringLiteral("ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&ticket=") +
             longest,
         std::nullopt},
        {QStringLiteral("ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&ticket=t") +
             longest,
         Error::invalidCallback},
        {QStringLiteral("ov-velmo-external-auth://callback/Jira?provider=jira&state=S-1&ticket=t"),
         Error::invalidCallback},
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&ticket=t#x"),
         Error::invalidCallback},
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&ticket=t&code=c"),
         Error::invalidState},
        {QStringLiteral("ov-velmo-external-auth://callback/jira?provider=jira&state=S-2&ticket=t"),
         Error::invalidState},
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&state=S-1&ticket=t"),
         Error::invalidState},
        {QStringLiteral("ov-velmo-external-auth://callback/jira?provider=asana&state=S-1&ticket=t"),
         Error::invalidState},
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&error=access_denied"),
         Error::denied},
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&error=&ticket=t"),
         Error::invalidCallback},
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&ticket=t&ticket=u"),
         Error::invalidCallback},
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&ticket=a~b"),
         Error::invalidCallback},
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&ticket=a%2Bb"),
         Error::invalidCallback},
        {QStringLiteral(
             "ov-velmo-external-auth://callback/jira?provider=jira&state=S-1&ticket=a%20b"),
         Error::invalidCallback},
    };
    for (const auto& row : cases) {
        // Cut short because two rows carry addresses of over 61000 characters.
        SCOPED_TRACE(row.url.left(120).toStdString());
        const auto ticket = ExternalTaskOAuthCallbackValidator::ticket(
            QUrl(row.url), ExternalTaskProvider::jira, state);
        if (row.error) {
            ASSERT_FALSE(ticket.ok());
            EXPECT_EQ(ticket.error(), *row.error);
        } else {
            EXPECT_TRUE(ticket.ok());
        }
    }
    EXPECT_EQ(ExternalTaskOAuthErrors::errorDescription(Error::invalidCallback),
              QStringLiteral("O callback OAuth não corresponde ao contrato seguro do Orv-Velmo."));
}

} // namespace AppSchemeCallbackGateTestCases
