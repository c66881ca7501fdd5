/*
 * Turns the session's phase, the forum role, the deletion outcome and a few flags into the
 * Portuguese texts, notices and cards of the account screens. The functions keep no state and
 * change nothing, so the same input gives the same text. Where a phase carries data, they unwrap
 * its summary, failure message or unavailable reason without checking, so a phase must hold what
 * its kind calls for. Most switches list their enumerators with no default, which lets the
 * compiler warn when a new one has no text.
 */
#include "Integrations/AccountSession/AccountSessionTexts.h"

#include "Integrations/ForumIdentity/ForumIdentityService.h"

using Kind = AccountSessionPhase::Kind;

namespace AccountSessionTexts {

namespace {

const QString notConfiguredTitle = QStringLiteral("Serviço do Fórum não configurado");
const QString misconfiguredTitle = QStringLiteral("Configuração do Fórum inválida");
const QString missingTitle = QStringLiteral("Capability ausente neste build");

// The missing entitlement borrows the identity service's own wording, so a change there shows here
// as well. The empty string after the switch is reached only by a value outside the enumerators.
QString unavailableMessage(AccountUnavailableReason reason)
{
    switch (reason) {
    case AccountUnavailableReason::missingEntitlement:
        return ForumIdentityService::unavailableText;
    case AccountUnavailableReason::backendNotConfigured:
        return QStringLiteral(
            "O endereço HTTPS do Fórum ainda não foi definido neste build. Sem ele, o Orv-Velmo não envia identidade a lugar algum. Seus dados locais continuam disponíveis.");
    case AccountUnavailableReason::backendMisconfigured:
        return QStringLiteral(
            "O endereço do Fórum configurado neste build é inválido (somente HTTPS sem credenciais é aceito). O login permanece desativado.");
    }
    return {};
}

QString unavailableTitle(AccountUnavailableReason reason)
{
    switch (reason) {
    case AccountUnavailableReason::missingEntitlement:
        return missingTitle;
    case AccountUnavailableReason::backendNotConfigured:
        return notConfiguredTitle;
    case AccountUnavailableReason::backendMisconfigured:
        return misconfiguredTitle;
    }
    return {};
}

} // namespace

// An expired session still shows the person's name, just as an active one does; only the subtitle
// tells the two apart. Signed out and not found read the same, here and in the subtitle.
QString identityTitle(const AccountSessionPhase& phase)
{
    switch (phase.kind()) {
    case Kind::unavailable:
        return QStringLiteral("Indisponível neste build");
    case Kind::sessionExpired:
    case Kind::signedIn:
        return phase.summary()->presentedName();
    case Kind::failed:
        return QStringLiteral("Falha ao iniciar sessão");
    case Kind::signedOut:
    case Kind::notFound:
        return QStringLiteral("Sem sessão");
    case Kind::checking:
        return QStringLiteral("Confirmando…");
    case Kind::authorizing:
        return QStringLiteral("Aguardando a Apple…");
    case Kind::revoked:
        return QStringLiteral("Autorização revogada");
    case Kind::transferred:
        return QStringLiteral("Conta transferida");
    }
    return {};
}

// A session can be active before its profile is known. The line then states only that there is a
// session and names no role.
QString roleLine(const AccountIdentitySummary& summary)
{
    if (!summary.profile)
        return QStringLiteral("Sessão ativa no Fórum dos Pelmar");
    switch (summary.profile->role) {
    case AccountForumRole::member:
        return QStringLiteral("Membro do Fórum dos Pelmar");
    case AccountForumRole::moderator:
        return QStringLiteral("Moderação do Fórum dos Pelmar");
    case AccountForumRole::administrator:
        return QStringLiteral("Administração do Fórum dos Pelmar");
    case AccountForumRole::owner:
        return QStringLiteral("Proprietário do Fórum dos Pelmar");
    }
    return {};
}

QString identitySubtitle(const AccountSessionPhase& phase)
{
    switch (phase.kind()) {
    case Kind::unavailable:
        return unavailableTitle(*phase.unavailableReason());
    case Kind::sessionExpired:
        return QStringLiteral("Entre novamente para publicar no Fórum");
    case Kind::signedIn:
        return roleLine(*phase.summary());
    case Kind::failed:
        // The failure text is shown as it was stored, so it must already be fit for the user to
        // read.
        return *phase.failureMessage();
    case Kind::signedOut:
    case Kind::notFound:
        return QStringLiteral("Dados locais não dependem de login");
    case Kind::checking:
        return QStringLiteral("Verificando a credencial com a Apple");
    case Kind::authorizing:
        return QStringLiteral("A janela de login da Apple está aberta");
    case Kind::revoked:
        return QStringLiteral("A Apple removeu a autorização deste app");
    case Kind::transferred:
        return QStringLiteral("Entre novamente para concluir a migração");
    }
    return {};
}

// An unavailable reason wins over the sign-in path: with no backend configured, the footer
// explains that, whether applePath is true or false. Only a phase without a reason gets one of the
// two identity texts.
QString settingsFooter(const AccountSessionPhase& phase, bool applePath)
{
    if (const auto reason = phase.unavailableReason())
        return unavailableMessage(*reason);
    if (!applePath)
        return QStringLiteral(
            "Entrar no alfa com um nome público identifica você no Fórum dos Pelmar. As contas do sistema, o banco privado e os dados deste computador permanecem independentes.");
    return QStringLiteral(
        "Iniciar sessão com a Apple identifica você no Orv-Velmo e no Fórum dos Pelmar. As contas do sistema, o banco privado e os dados deste computador permanecem independentes.");
}

Notice unavailableCard(AccountUnavailableReason reason)
{
    return {unavailableTitle(reason), unavailableMessage(reason),
            QStringLiteral("exclamationmark.triangle.fill"), Tone::warning, CardRole::warning};
}

// Four phases give a notice: failed and revoked as danger with the stop icon, expired and
// transferred as information with an accent card. The others give none; the unavailable phase has
// its own card above.
std::optional<Notice> signInNotice(const AccountSessionPhase& phase, bool webFlow)
{
    const QString info = QStringLiteral("info.circle");
    const QString stop = QStringLiteral("xmark.octagon.fill");
    switch (phase.kind()) {
    case Kind::failed:
        return Notice{QStringLiteral("Não foi possível iniciar sessão"), *phase.failureMessage(),
                      stop, Tone::danger, CardRole::standard};
    // The braces are needed: without them the later case labels would jump past the initialisation
    // of the name, which C++ rejects.
    case Kind::sessionExpired: {
        const QString name = phase.summary()->presentedName();
        return Notice{
            QStringLiteral("Sessão do Fórum expirada"),
            webFlow
                ? QStringLiteral(
                      "A sessão de %1 precisa ser confirmada novamente para usar o Fórum.")
                      .arg(name)
                : QStringLiteral(
                      "A Apple ainda reconhece %1, mas a sessão do Fórum precisa ser renovada para publicar.")
                      .arg(name),
            info, Tone::info, CardRole::accent};
    }
    case Kind::revoked:
        return Notice{
            QStringLiteral("Autorização revogada"),
            QStringLiteral(
                "A Apple informou que este app perdeu a autorização. Seus dados locais não foram afetados; entre novamente quando quiser voltar ao Fórum."),
            stop, Tone::danger, CardRole::standard};
    case Kind::transferred:
        return Notice{
            QStringLiteral("Conta transferida"),
            QStringLiteral(
                "A credencial foi transferida entre equipes de desenvolvimento. Entre novamente para concluir a migração segura."),
            info, Tone::info, CardRole::accent};
    default:
        return std::nullopt;
    }
}

// The order of the checks decides the hint: a running action comes first, so a button that is both
// busy and disabled explains the wait. An enabled button without the web flow gets the same text
// as a disabled one.
QString signInHint(bool isPerformingAction, bool isEnabled, bool webFlow)
{
    if (isPerformingAction)
        return busyReason;
    if (!isEnabled)
        return QStringLiteral("O login com a Apple não está disponível neste build");
    if (webFlow)
        return QStringLiteral(
            "Abre o login da Apple no navegador. Não altera as contas do sistema deste computador.");
    return QStringLiteral("O login com a Apple não está disponível neste build");
}

// The Apple sentence is added only when the forum account is really gone, and each addition starts
// with a space because it is joined straight onto the first sentence. An identity without an Apple
// grant gets that first sentence alone.
QString deletionMessage(const AccountDeletionOutcome& outcome)
{
    const QString deleted = QStringLiteral("Conta do Fórum excluída e sessões revogadas.");
    switch (outcome.kind) {
    case AccountDeletionOutcome::Kind::deleted:
        if (outcome.appleGrant == AppleGrantRevocation::notApplicable)
            return deleted;
        if (outcome.appleGrant == AppleGrantRevocation::revoked)
            return deleted + QStringLiteral(" A autorização da Apple foi revogada.");
        if (outcome.appleGrant == AppleGrantRevocation::revocationFailed)
            return deleted +
                   QStringLiteral(
                       " O servidor não conseguiu revogar a autorização da Apple; ela expira sozinha ou pode ser removida em appleid.apple.com › Iniciar sessão com a Apple.");
        // Any other grant state lands here: nothing is claimed about the authorisation, and the
        // user is told where to remove it.
        return deleted +
               QStringLiteral(
                   " Para remover também a autorização da Apple, use appleid.apple.com › Iniciar sessão com a Apple.");
    case AccountDeletionOutcome::Kind::failed:
        return QStringLiteral("A conta do Fórum não foi excluída: ") + outcome.message;
    case AccountDeletionOutcome::Kind::noActiveSession:
        return QStringLiteral("Nenhuma sessão ativa para excluir.");
    }
    return {};
}

QString provisionalSignOutHint(bool signedIn)
{
    const QString effect = QStringLiteral(
        "apaga deste computador o nome e o segredo da identidade provisória; sem o segredo, as publicações, os comentários e a conta dela não podem mais ser editados nem excluídos por este programa. Tarefas, notas e atividade permanecem.");
    // The shared text starts in lower case to follow "e ". Signed out, mid(1) drops that first
    // letter and a capital replaces it, so "apaga deste…" becomes "Apaga deste…". Rewording the
    // start of the text means changing this letter too.
    return signedIn ? QStringLiteral("Revoga a sessão do Fórum e ") + effect
                    : QStringLiteral("A") + effect.mid(1);
}

// Only the title and the button depend on the session; the loss described is the same, because the
// secret leaves the keyring in both cases. The body quotes a menu path, so renaming that entry
// means editing it here.
SignOutWarning provisionalSignOutWarning(bool signedIn, const QString& name)
{
    return {
        signedIn ? QStringLiteral("Encerrar a sessão de %1?").arg(name)
                 : QStringLiteral("Remover a identidade de %1 deste computador?").arg(name),
        QStringLiteral(
            "O nome e o segredo desta identidade provisória saem do chaveiro deste computador, e o aplicativo não tem como recuperá-los. Sem eles, este programa não entra mais nessa conta do Fórum: as publicações e os comentários dela continuam no Fórum, mas não poderão mais ser editados nem excluídos daqui, nem a conta excluída. Para apagá-los, use antes “Excluir conta do Fórum” em Configurações › Conta. Entrar de novo, mesmo com o mesmo nome, cria outra conta. Tarefas, notas e atividade deste computador não são afetadas."),
        signedIn ? QStringLiteral("Encerrar sessão") : QStringLiteral("Remover identidade")};
}

// An expired session can sign in again, while a signed-in, checking, authorizing or unavailable
// one cannot. A phase added later stays disabled until it is listed. Only the phase is judged
// here, so a running action has to be checked separately.
bool signInIsEnabled(Kind phase)
{
    switch (phase) {
    case Kind::sessionExpired:
    case Kind::failed:
    case Kind::signedOut:
    case Kind::revoked:
    case Kind::notFound:
    case Kind::transferred:
        return true;
    default:
        return false;
    }
}

} // namespace AccountSessionTexts
