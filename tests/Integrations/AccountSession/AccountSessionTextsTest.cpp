// What the sign-in sheet and the "Sessão" settings say for each phase and each deletion.
#include "Integrations/AccountSession/AccountSessionTexts.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using namespace AccountSessionTexts;
using Kind = AccountSessionPhase::Kind;

namespace {

// Builds the identity for the signed-in and expired cases. The name and the profile are
// independent, so a test can leave out either one and see what the title falls back to.
AccountIdentitySummary summary(std::optional<QString> name,
                               std::optional<AccountForumRole> role = std::nullopt)
{
    AccountIdentitySummary identity{
        std::move(name), false, TestSupport::utc(2026, 10, 1, 9, 0), {}};
    // A profile exists only when a role is given, and its name is always "Ana". The identifier is
    // random because none of the expected texts depends on it.
    if (role)
        identity.profile = AccountForumProfile{QUuid::createUuid(), QStringLiteral("Ana"), *role};
    return identity;
}

} // namespace

TEST(AccountSessionTexts, EachPhaseHasItsIdentityLines)
{
    // The signed-in cases show the order of the title: a blank name such as "  " gives way to the
    // profile's "Ana", and with neither name nor profile the title is "Conta Apple". The subtitle
    // names the role when there is a profile and otherwise only says that the session is active.
    const struct {
        const char* name;
        AccountSessionPhase phase;
        QString title;
        QString subtitle;
    } cases[] = {
        {"missing", AccountSessionPhase::unavailable(AccountUnavailableReason::missingEntitlement),
         QStringLiteral("Indisponível neste build"),
         QStringLiteral("Capability ausente neste build")},
        {"no backend",
         AccountSessionPhase::unavailable(AccountUnavailableReason::backendNotConfigured),
         QStringLiteral("Indisponível neste build"),
         QStringLiteral("Serviço do Fórum não configurado")},
        {"blank name, owner",
         AccountSessionPhase::signedIn(summary(QStringLiteral("  "), AccountForumRole::owner)),
         QStringLiteral("Ana"), QStringLiteral("Proprietário do Fórum dos Pelmar")},
        {"no profile", AccountSessionPhase::signedIn(summary(std::nullopt)),
         QStringLiteral("Conta Apple"), QStringLiteral("Sessão ativa no Fórum dos Pelmar")},
        {"expired", AccountSessionPhase::sessionExpired(summary(QStringLiteral("Bia"))),
         QStringLiteral("Bia"), QStringLiteral("Entre novamente para publicar no Fórum")},
        {"failed", AccountSessionPhase::failed(QStringLiteral("Sem rede.")),
         QStringLiteral("Falha ao iniciar sessão"), QStringLiteral("Sem rede.")},
        {"signed out", AccountSessionPhase::of(Kind::signedOut), QStringLiteral("Sem sessão"),
         QStringLiteral("Dados locais não dependem de login")},
        {"revoked", AccountSessionPhase::of(Kind::revoked), QStringLiteral("Autorização revogada"),
         QStringLiteral("A Apple removeu a autorização deste app")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(identityTitle(c.phase), c.title);
        EXPECT_EQ(identitySubtitle(c.phase), c.subtitle);
    }
    // A failure's message goes into the notice unchanged, just as it is used for the subtitle.
    EXPECT_EQ(signInNotice(AccountSessionPhase::failed(QStringLiteral("x")), true)->message,
              QStringLiteral("x"));
    // Being signed out is the normal state in which the sheet opens, so there is no notice at all,
    // which is not the same as one with an empty message.
    EXPECT_EQ(signInNotice(AccountSessionPhase::of(Kind::signedOut), true), std::nullopt);
    EXPECT_EQ(
        signInNotice(AccountSessionPhase::sessionExpired(summary(QStringLiteral("Bia"))), true)
            ->message,
        QStringLiteral("A sessão de Bia precisa ser confirmada novamente para usar o Fórum."));
}

TEST(AccountSessionTexts, EachDeletionOutcomeHasItsLine)
{
    // The three successful outcomes begin with this sentence and differ only in what follows about
    // Apple's authorisation.
    const QString done = QStringLiteral("Conta do Fórum excluída e sessões revogadas.");
    EXPECT_EQ(deletionMessage(AccountDeletionOutcome::deleted(AppleGrantRevocation::revoked)),
              done + QStringLiteral(" A autorização da Apple foi revogada."));
    // Only the start of this line and of the next is fixed, enough to tell the two apart; the rest
    // of their wording can change without breaking the test.
    EXPECT_TRUE(
        deletionMessage(AccountDeletionOutcome::deleted(AppleGrantRevocation::revocationFailed))
            .startsWith(done + QStringLiteral(" O servidor não conseguiu revogar")));
    // No value means that there is no result for Apple's authorisation, which is distinct from a
    // revocation that was tried and failed.
    EXPECT_TRUE(deletionMessage(AccountDeletionOutcome::deleted(std::nullopt))
                    .startsWith(done + QStringLiteral(" Para remover também")));
    EXPECT_EQ(deletionMessage(AccountDeletionOutcome::failed(QStringLiteral("Sem rede."))),
              QStringLiteral("A conta do Fórum não foi excluída: Sem rede."));
    // An outcome built without arguments stands for having had no session to delete, so it must
    // not read as a success or a failure.
    EXPECT_EQ(deletionMessage(AccountDeletionOutcome()),
              QStringLiteral("Nenhuma sessão ativa para excluir."));
}
