/*
 * Checks the account menu's content as plain data: a session and a meeting's submission phase go
 * into AccountMenuContent::make, and the returned titles, items, reasons and hints are compared
 * with the expected Portuguese text. Small builders make the identities and sessions, and two
 * readers take titles and single items out of the result. One test walks a table of session phases
 * while the meeting is in editing, one holds the session still and varies the meeting phase, and
 * one varies the owner's directory flags. Texts are compared whole, so a change of wording in the
 * menu has to be made here too.
 */
#include "App/MainWindow/AccountMenuContent.h"

#include "Timeline/Creation/MeetingSaveLock.h"

#include <gtest/gtest.h>

namespace {

using Kind = AccountMenuItem::Kind;
using Phase = TimelineMeetingSubmissionPhase;
using PhaseKind = AccountSessionPhase::Kind;

// The profile's name is fixed to "Perfil", so a case can tell whether the menu's title came from
// displayName or, when name is nullopt, from the profile. The profile id is random because no
// expectation reads it.
AccountIdentitySummary menuIdentity(std::optional<QString> name, AccountForumRole role)
{
    AccountIdentitySummary summary;
    summary.displayName = std::move(name);
    summary.authorizedAt = QDateTime(QDate(2026, 9, 1), QTime(12, 0), Qt::UTC);
    summary.profile = AccountForumProfile{QUuid::createUuid(), QStringLiteral("Perfil"), role};
    return summary;
}

// Every field is left at its default. The table's first case expects this to read as a service
// that is not configured, while menuSession passes true as the second field and gets the ordinary
// texts of its phase.
const AccountMenuSession noAccountService{};

// The values fill AccountMenuSession by position, so a change in the order of its fields would
// swap these booleans without a compile error.
AccountMenuSession menuSession(AccountSessionPhase phase, bool hasLocalIdentity,
                               bool isPerformingAction = false)
{
    return {std::move(phase), true, hasLocalIdentity, isPerformingAction};
}

// Keeps the menu's order, so comparing the result with a list checks the order and number of items
// as well as their wording.
QStringList menuTitles(const AccountMenuContent& menu)
{
    QStringList found;
    for (const AccountMenuItem& item : menu.items)
        found << item.title;
    return found;
}

// Returns the first item of that kind as a reference into menu.items, so the menu has to outlive
// it. A missing kind records a failure and hands back a placeholder, which lets the calling test
// run on.
const AccountMenuItem& menuItem(const AccountMenuContent& menu, Kind kind)
{
    for (const AccountMenuItem& candidate : menu.items)
        if (candidate.kind == kind)
            return candidate;
    // Static, so the returned reference stays valid after the function ends.
    static const AccountMenuItem missing{Kind::settings, QStringLiteral("(missing)"), {}};
    ADD_FAILURE() << "no such item";
    return missing;
}

// Every phase of the session as the menu shows it: the identity row, which items it offers, and
// whether the account's items may be pressed, with their reasons and hints.
TEST(AccountMenuContent, EveryPhaseOfTheSessionGivesItsIdentityRowAndItsItems)
{
    // Two reasons can disable the last item: nothing is kept to remove, or an account action is
    // still running (busy).
    const QString noIdentity =
        QStringLiteral("Não há identidade salva neste computador para remover");
    const QString busy = QStringLiteral("Aguarde a operação da conta terminar");
    // The last item's hint follows the phase and the kept identity, not whether the item is
    // enabled: in "signing out" it is off with busy as its reason and still carries this hint.
    const QString signedInHint = QStringLiteral(
        "Remove a identidade deste computador e revoga a sessão do Fórum. Dados locais permanecem.");
    const QString keptHint = QStringLiteral(
        "Remove a identidade guardada neste computador. A autorização da Apple continua em appleid.apple.com › Iniciar sessão com a Apple.");
    const QString nothingHint =
        QStringLiteral("Disponível enquanto houver identidade guardada neste computador");
    const QString signInSheet =
        QStringLiteral("Abre a folha de sessão do Fórum. Não altera as contas do sistema.");
    // signOut and forget are two titles of one kind, Kind::signOut; the loop checks that kind on
    // the last item of every case.
    const QString signOut = QStringLiteral("Encerrar sessão");
    const QString forget = QStringLiteral("Remover identidade deste computador");
    const QString signIn = QStringLiteral("Iniciar sessão…");
    const QString settings = QStringLiteral("Configurações");

    // Rows whose items leave out signIn fill its three fields with false and empty texts, which
    // are not read.
    const struct {
        const char* name;
        AccountMenuSession session;
        QString title;
        QString subtitle;
        QStringList items;
        // The sign-in item's state, when it is offered.
        bool signInEnabled;
        QString signInReason;
        QString signInHint;
        // These three describe the last item, whichever of its two titles it carries.
        bool signOutEnabled;
        QString signOutReason;
        QString signOutHint;
    } cases[] = {
        {"no service",
         noAccountService,
         QStringLiteral("Indisponível neste build"),
         QStringLiteral("Serviço do Fórum não configurado"),
         {settings, signIn, forget},
         true,
         {},
         QStringLiteral("Abre a folha de sessão; este build ainda não pode concluir o login."),
         false,
         noIdentity,
         nothingHint},
        {"signed out",
         menuSession(AccountSessionPhase::of(PhaseKind::signedOut), false),
         QStringLiteral("Sem sessão"),
         QStringLiteral("Dados locais não dependem de login"),
         {settings, signIn, forget},
         true,
         {},
         signInSheet,
         false,
         noIdentity,
         nothingHint},
        {"signing in",
         menuSession(AccountSessionPhase::of(PhaseKind::authorizing), false, true),
         QStringLiteral("Aguardando a Apple…"),
         QStringLiteral("A janela de login da Apple está aberta"),
         {settings, signIn, forget},
         false,
         busy,
         busy,
         false,
         busy,
         nothingHint},
        {"checking a kept identity",
         menuSession(AccountSessionPhase::of(PhaseKind::checking), true),
         QStringLiteral("Confirmando…"),
         QStringLiteral("Verificando a credencial com a Apple"),
         {settings, signIn, forget},
         false,
         busy,
         busy,
         true,
         {},
         keptHint},
        {"signed in as the owner",
         menuSession(AccountSessionPhase::signedIn(
                         menuIdentity(QStringLiteral("Otávio Dono"), AccountForumRole::owner)),
                     true),
         QStringLiteral("Otávio Dono"),
         QStringLiteral("Proprietário do Fórum dos Pelmar"),
         {settings, signOut},
         false,
         {},
         {},
         true,
         {},
         signedInHint},
        {"signed in as a moderator",
         menuSession(AccountSessionPhase::signedIn(menuIdentity(QStringLiteral("Mara Moderadora"),
                                                                AccountForumRole::moderator)),
                     true),
         QStringLiteral("Mara Moderadora"),
         QStringLiteral("Moderação do Fórum dos Pelmar"),
         {settings, signOut},
         false,
         {},
         {},
         true,
         {},
         signedInHint},
        {"signed in as a member",
         menuSession(AccountSessionPhase::signedIn(
                         menuIdentity(QStringLiteral("Ana Membro"), AccountForumRole::member)),
                     true),
         QStringLiteral("Ana Membro"),
         QStringLiteral("Membro do Fórum dos Pelmar"),
         {settings, signOut},
         false,
         {},
         {},
         true,
         {},
         signedInHint},
        // A provisional identity gave no Apple name: the profile's is shown.
        {"signed in with a provisional identity",
         menuSession(
             AccountSessionPhase::signedIn(menuIdentity(std::nullopt, AccountForumRole::member)),
             true),
         QStringLiteral("Perfil"),
         QStringLiteral("Membro do Fórum dos Pelmar"),
         {settings, signOut},
         false,
         {},
         {},
         true,
         {},
         signedInHint},
        {"signing out",
         menuSession(AccountSessionPhase::signedIn(
                         menuIdentity(QStringLiteral("Ana"), AccountForumRole::member)),
                     true, true),
         QStringLiteral("Ana"),
         QStringLiteral("Membro do Fórum dos Pelmar"),
         {settings, signOut},
         false,
         {},
         {},
         false,
         busy,
         signedInHint},
        {"expired",
         menuSession(AccountSessionPhase::sessionExpired(
                         menuIdentity(QStringLiteral("Ana"), AccountForumRole::member)),
                     true),
         QStringLiteral("Ana"),
         QStringLiteral("Entre novamente para publicar no Fórum"),
         {settings, signIn, forget},
         true,
         {},
         signInSheet,
         true,
         {},
         keptHint},
        {"failure",
         menuSession(AccountSessionPhase::failed(QStringLiteral("O Fórum recusou o token.")),
                     false),
         QStringLiteral("Falha ao iniciar sessão"),
         QStringLiteral("O Fórum recusou o token."),
         {settings, signIn, forget},
         true,
         {},
         signInSheet,
         false,
         noIdentity,
         nothingHint},
    };
    // In "signing in" an action runs and nothing is kept, so both account items are off with busy
    // as the reason, yet the last one's hint is nothingHint. In "checking a kept identity" no
    // action runs: sign-in still waits, but the removal is enabled.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Editing does not lock the account items, so whatever is disabled here comes from the
        // session alone.
        const AccountMenuContent menu = AccountMenuContent::make(testCase.session, Phase::editing);
        EXPECT_EQ(menu.identityTitle, testCase.title);
        EXPECT_EQ(menu.identitySubtitle, testCase.subtitle);
        // An expired session keeps its identity's name as the title but does not count as signed
        // in.
        EXPECT_EQ(menu.isSignedIn, testCase.session.phase.kind() == PhaseKind::signedIn);
        // Stops the test on a mismatch, because the lines below index the first two items and
        // would read past the end of a shorter list.
        ASSERT_EQ(menuTitles(menu), testCase.items);
        EXPECT_TRUE(menu.items[0].isEnabled) << "the settings always open";
        EXPECT_FALSE(menu.items[0].startsGroup);
        EXPECT_TRUE(menu.items[1].startsGroup) << "the account's items are a group of their own";
        if (testCase.items.contains(signIn)) {
            const AccountMenuItem& offered = menuItem(menu, Kind::signIn);
            EXPECT_EQ(offered.isEnabled, testCase.signInEnabled);
            EXPECT_EQ(offered.disabledReason, testCase.signInReason);
            // While sign-in waits for a running operation, its hint repeats the reason instead of
            // describing the sheet.
            EXPECT_EQ(offered.accessibilityHint, testCase.signInHint);
            EXPECT_FALSE(offered.isDestructive);
        }
        const AccountMenuItem& last = menu.items.back();
        EXPECT_EQ(last.kind, Kind::signOut);
        // Holds under both titles, and also while the item is disabled.
        EXPECT_TRUE(last.isDestructive);
        EXPECT_EQ(last.isEnabled, testCase.signOutEnabled);
        EXPECT_EQ(last.disabledReason, testCase.signOutReason);
        EXPECT_EQ(last.accessibilityHint, testCase.signOutHint);
    }
}

TEST(AccountMenuContent, AMeetingAttemptLocksTheAccountItemsWithItsReason)
{
    // Signed out, with an identity still kept and no action running, so neither the "nothing to
    // remove" nor the "busy" reason applies and the meeting is left as the cause of the lock.
    const AccountMenuSession kept =
        menuSession(AccountSessionPhase::of(PhaseKind::signedOut), true);
    for (const Phase phase : {Phase::saving, Phase::retryable, Phase::confirmed}) {
        SCOPED_TRACE(int(phase));
        const AccountMenuContent menu = AccountMenuContent::make(kept, phase);
        // The three are settings, sign-in and removal; the indexes below depend on it.
        ASSERT_EQ(menu.items.size(), 3);
        EXPECT_TRUE(menu.items[0].isEnabled) << "settings stays open";
        // The braced list holds copies of the two items, which live as long as the loop.
        for (const AccountMenuItem& locked : {menu.items[1], menu.items[2]}) {
            EXPECT_FALSE(locked.isEnabled);
            // The expected text is taken from MeetingSaveLock, so the menu has to give the lock's
            // own wording for the phase.
            EXPECT_EQ(locked.disabledReason, MeetingSaveLock::reason(phase));
        }
    }
}

TEST(AccountMenuContent, TheOwnersDirectoryShowsToTheConfirmedOwnerAndOpensWhileFresh)
{
    const AccountMenuSession owner =
        menuSession(AccountSessionPhase::signedIn(
                        menuIdentity(QStringLiteral("Otávio"), AccountForumRole::owner)),
                    true);
    const struct {
        // The first flag lists the item and the second enables it: {true, false} gives an entry
        // that is visible but off while the access is being checked.
        AccountMenuOwnerDirectory directory;
        bool listed;
        bool enabled;
    } cases[] = {
        {{false, false}, false, false}, {{true, false}, true, false}, {{true, true}, true, true}};
    for (const auto& testCase : cases) {
        const AccountMenuContent menu =
            AccountMenuContent::make(owner, Phase::editing, testCase.directory);
        // Listed means second of exactly three, between settings and sign-out. The size is tested
        // first, so the index is read only when it exists.
        const bool listed = menu.items.size() == 3 && menu.items[1].kind == Kind::ownerDirectory;
        ASSERT_EQ(listed, testCase.listed);
        if (!listed)
            continue;
        const AccountMenuItem& directory = menu.items[1];
        EXPECT_EQ(directory.title, "Administração");
        EXPECT_EQ(directory.symbol, "lock.shield");
        EXPECT_EQ(directory.isEnabled, testCase.enabled);
        EXPECT_EQ(directory.disabledReason,
                  testCase.enabled ? QString() : QStringLiteral("Conferindo acesso no servidor"));
        // The detail is the short caption beside the longer disabledReason; both are empty once
        // the item is enabled.
        EXPECT_EQ(directory.detail,
                  testCase.enabled ? QString() : QStringLiteral("Conferindo acesso…"));
        EXPECT_FALSE(directory.startsGroup) << "the directory sits with the settings";
        // With the directory in second place, the account's group begins one item later than in
        // the phase table.
        EXPECT_TRUE(menu.items[2].startsGroup);
    }
}

} // namespace
