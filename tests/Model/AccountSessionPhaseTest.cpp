/*
 * Checks which name an account identity is shown under, what a session phase announces, when two
 * phases are equal, and what the session controller derives from its state. One helper builds the
 * summaries, so they differ only in the names passed to it. The first two tests walk tables of
 * cases, and the third compares phases directly. The last sets a session's phase and settled
 * summary separately and reads the answers through the controller, which shows which of the two
 * each answer follows.
 */
#include "Model/Account/AccountSessionController.h"

#include <gtest/gtest.h>

namespace {

using Kind = AccountSessionPhase::Kind;

// Shared by each summary that has a profile, so two of them never differ by ID.
const QUuid profileID = QUuid::fromString(QStringLiteral("{6f1c2b1e-8a52-4c55-9d0e-2f3b8f7a1c11}"));

// A missing name and a blank one are different inputs here: both names are passed on untrimmed,
// and a profile is attached whenever profileName holds a value, even a blank one such as "\t".
AccountIdentitySummary summaryNamed(std::optional<QString> name,
                                    std::optional<QString> profileName = std::nullopt)
{
    AccountIdentitySummary summary;
    summary.displayName = std::move(name);
    // Fixed, so that summaries made with the same arguments carry the same time.
    summary.authorizedAt = QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
    if (profileName)
        summary.profile = AccountForumProfile{profileID, *profileName};
    return summary;
}

// A session whose state the test sets.
class FixedSession final : public AccountSessionController {
public:
    // Independent of `settled`: setting one leaves the other as it was, so a test has to move both
    // when it means a complete sign-in.
    AccountSessionPhase currentPhase = AccountSessionPhase::of(Kind::signedOut);
    std::optional<AccountIdentitySummary> settled;

    AccountSessionPhase phase() const override { return currentPhase; }
    std::optional<AccountIdentitySummary> settledForumSummary() const override { return settled; }
    bool isAutomationIsolated() const override { return false; }
};

} // namespace

TEST(AccountIdentitySummaryTest, PresentsTheIdentitysNameThenTheProfilesThenTheAppleAccount)
{
    struct Case {
        const char* name;
        AccountIdentitySummary summary;
        QString presented;
    };
    // A name that is blank once trimmed counts as missing. With "  " and " Ana " the first is
    // skipped and the second gives "Ana"; with no own name and a profile named "\t" both are
    // skipped and "Conta Apple" is left.
    const QList<Case> cases{
        {"own name, trimmed", summaryNamed(QStringLiteral("  Bia \n"), QStringLiteral("Ana")),
         QStringLiteral("Bia")},
        {"blank own name", summaryNamed(QStringLiteral("  "), QStringLiteral(" Ana ")),
         QStringLiteral("Ana")},
        {"no own name", summaryNamed(std::nullopt, QStringLiteral("Ana")), QStringLiteral("Ana")},
        {"blank profile name", summaryNamed(std::nullopt, QStringLiteral("\t")),
         QStringLiteral("Conta Apple")},
        {"no name at all", summaryNamed(std::nullopt), QStringLiteral("Conta Apple")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.summary.presentedName(), each.presented);
    }
}

TEST(AccountSessionPhaseTest, AnnouncesEachPhaseOrStaysSilent)
{
    struct Case {
        AccountSessionPhase phase;
        std::optional<QString> announcement;
    };
    // An empty optional means that nothing is announced, which is not the same as announcing an
    // empty string. The signed-in case has only a profile name, so its announcement must fall back
    // to that name, and the failure's message follows the fixed sentence.
    const QList<Case> cases{
        {AccountSessionPhase::unavailable(AccountUnavailableReason::backendNotConfigured), {}},
        {AccountSessionPhase::sessionExpired(summaryNamed(QStringLiteral("Bia"))),
         QStringLiteral("A sessão do Fórum expirou. Entre novamente.")},
        {AccountSessionPhase::signedIn(summaryNamed(std::nullopt, QStringLiteral("Ana"))),
         QStringLiteral("Sessão iniciada como Ana.")},
        {AccountSessionPhase::failed(QStringLiteral("Sem rede.")),
         QStringLiteral("Falha ao iniciar sessão. Sem rede.")},
        {AccountSessionPhase::of(Kind::signedOut), QStringLiteral("Sessão encerrada.")},
        {AccountSessionPhase::of(Kind::checking), QStringLiteral("Confirmando a sessão.")},
        {AccountSessionPhase::of(Kind::authorizing),
         QStringLiteral("Aguardando a autorização da Apple.")},
        {AccountSessionPhase::of(Kind::revoked),
         QStringLiteral("A autorização da Apple foi revogada.")},
        {AccountSessionPhase::of(Kind::notFound), {}},
        {AccountSessionPhase::of(Kind::transferred), {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(int(each.phase.kind()));
        EXPECT_EQ(each.phase.accessibilityAnnouncement(), each.announcement);
    }
}

TEST(AccountSessionPhaseTest, PhasesAreEqualWhenTheKindAndThePayloadAre)
{
    const auto ana = summaryNamed(std::nullopt, QStringLiteral("Ana"));
    EXPECT_EQ(AccountSessionPhase::signedIn(ana), AccountSessionPhase::signedIn(ana));
    EXPECT_NE(AccountSessionPhase::signedIn(ana), AccountSessionPhase::sessionExpired(ana));
    // The two summaries share the profile ID and the time, so the profile's name alone has to make
    // the phases unequal.
    EXPECT_NE(AccountSessionPhase::signedIn(ana),
              AccountSessionPhase::signedIn(summaryNamed(std::nullopt, QStringLiteral("Bia"))));
    EXPECT_NE(AccountSessionPhase::unavailable(AccountUnavailableReason::missingEntitlement),
              AccountSessionPhase::unavailable(AccountUnavailableReason::backendMisconfigured));
    EXPECT_EQ(AccountSessionPhase::failed(QStringLiteral("x")).failureMessage(),
              QStringLiteral("x"));
    EXPECT_FALSE(AccountSessionPhase::of(Kind::checking).summary());
}

// The profile the sharing services upload for is the settled one: a signed-in identity that
// lost its profile is still signed in but names no profile.
TEST(AccountSessionControllerTest, TheSettledProfileComesFromTheSettledSummary)
{
    // With nothing settled and the phase signed out, each answer is empty. This is the baseline
    // for the changes below.
    FixedSession session;
    EXPECT_FALSE(session.isSignedInForForum());
    EXPECT_FALSE(session.settledProfileID());
    EXPECT_FALSE(session.profile());

    const auto ana = summaryNamed(std::nullopt, QStringLiteral("Ana"));
    session.currentPhase = AccountSessionPhase::signedIn(ana);
    session.settled = ana;
    EXPECT_TRUE(session.isSignedInForForum());
    EXPECT_EQ(session.settledProfileID(), profileID);
    EXPECT_EQ(session.profile(), ana.profile);

    // Confirming a credential keeps the settled identity; the phase itself names none.
    session.currentPhase = AccountSessionPhase::of(Kind::checking);
    EXPECT_EQ(session.settledProfileID(), profileID);
    EXPECT_FALSE(session.profile());

    // "Ana" is the identity's own name here, and no profile is attached. The session still counts
    // as signed in, so code that needs a profile has to test the ID and not the sign-in.
    const auto withoutProfile = summaryNamed(QStringLiteral("Ana"));
    session.currentPhase = AccountSessionPhase::signedIn(withoutProfile);
    session.settled = withoutProfile;
    EXPECT_TRUE(session.isSignedInForForum());
    EXPECT_FALSE(session.settledProfileID());
}
