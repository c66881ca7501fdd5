/*
 * Derives what the section shows from the session's phase and the sharing service each time it is
 * asked, and keeps only two flags itself: sheet open and box ticked. The view reads again on
 * changed(), which is forwarded from the service and the optional session object and also emitted
 * when a flag flips. Activation and deactivation check their conditions again, then hand the
 * profile and the session's forum API to the service, whose progress comes back through its busy
 * state and message.
 */
#include "Sharing/ProfileUsageSharingSectionModel.h"

#include "Integrations/Backend/ForumAPIClient.h"
#include "Model/Account/AccountSessionController.h"
#include "Sharing/ProfileUsageSharing.h"

// The version shown beside this text lives in ForumAPIClient, so editing one does not change the
// other.
const QString ProfileUsageSharingSectionModel::disclosureText = QStringLiteral(
    "COMPARTILHAMENTO DO TEMPO RASTREADO\n\n"
    "Se você ativar, o Orv-Velmo enviará para sua conta somente o total de segundos rastreados em cada dia UTC. Conta o tempo em que o rastreador registrou atividade, inclusive em outros apps enquanto o Orv-Velmo está em segundo plano. Tempo ocioso e segmentos adicionados manualmente não entram; intervalos sobrepostos contam uma vez neste computador. Se usar dois computadores ao mesmo tempo, os totais de cada instalação serão somados, até o máximo de 24 horas por dia.\n\n"
    "O servidor ligará esses totais ao seu perfil do Fórum para contextualizar suas postagens e, futuramente, contribuições do Velmo que você autorizar enviar. O tempo não determina sozinho o valor de uma postagem ou insight e não concede nem retira acesso ao app.\n\n"
    "Nenhum título de janela, site, app, tarefa, conversa ou evento individual será enviado. O servidor guarda totais diários dos últimos 365 dias e um identificador técnico da instalação protegido por hash. O envio começa a partir deste aceite, sem importar atividade anterior; períodos antes de a sessão do Fórum ser confirmada não são associados ao perfil. Você pode desligar e pedir a exclusão dos totais em Configurações.");

ProfileUsageSharingSectionModel::ProfileUsageSharingSectionModel(ProfileUsageSharing& sharing,
                                                                 AccountSessionController& session,
                                                                 Store::ModelContext& modelContext,
                                                                 QObject* sessionSignals,
                                                                 QObject* parent)
    : QObject(parent), m_sharing(sharing), m_session(session), m_modelContext(modelContext)
{
    connect(&m_sharing, &ProfileUsageSharing::changed, this,
            &ProfileUsageSharingSectionModel::changed);
    // The signal is matched by name at run time because a plain QObject declares no changed(). An
    // object lacking it only logs a warning, and session changes then go unannounced here.
    if (sessionSignals)
        connect(sessionSignals, SIGNAL(changed()), this, SIGNAL(changed()));
}

std::optional<QUuid> ProfileUsageSharingSectionModel::profileID() const
{
    const AccountSessionPhase phase = m_session.phase();
    // The order matters, as each test guards the next read. A signed-in session whose summary has
    // no profile gives none, so offer() answers signInFirst.
    if (phase.kind() != AccountSessionPhase::Kind::signedIn || !phase.summary() ||
        !phase.summary()->profile)
        return std::nullopt;
    return phase.summary()->profile->id;
}

ProfileUsageSharingSectionModel::Offer ProfileUsageSharingSectionModel::offer() const
{
    const std::optional<QUuid> profile = profileID();
    if (!profile)
        return Offer::signInFirst;
    // The receipt is looked up per profile, so consent given for one profile still leaves another
    // at enable.
    return m_sharing.receipt(*profile) ? Offer::active : Offer::enable;
}

bool ProfileUsageSharingSectionModel::isBusy() const
{
    return m_sharing.isWorking();
}

std::optional<QString> ProfileUsageSharingSectionModel::message() const
{
    return m_sharing.message();
}

QString ProfileUsageSharingSectionModel::versionLine()
{
    return QStringLiteral("Versão ") + ForumAPIClient::usageDisclosureVersion;
}

bool ProfileUsageSharingSectionModel::canActivate() const
{
    // Only setDidRead() changes the tick, so closing and reopening the sheet leaves this answer as
    // it was.
    return m_didRead && profileID() && !m_sharing.isWorking();
}

void ProfileUsageSharingSectionModel::openDisclosure()
{
    if (m_showsDisclosure)
        return;
    m_showsDisclosure = true;
    emit changed();
}

void ProfileUsageSharingSectionModel::closeDisclosure()
{
    if (!m_showsDisclosure)
        return;
    m_showsDisclosure = false;
    emit changed();
}

void ProfileUsageSharingSectionModel::setDidRead(bool didRead)
{
    // Setting the same value again emits nothing, which stops a checkbox bound to changed() from
    // looping.
    if (m_didRead == didRead)
        return;
    m_didRead = didRead;
    emit changed();
}

void ProfileUsageSharingSectionModel::activate()
{
    const std::optional<QUuid> profile = profileID();
    if (!profile || !canActivate())
        return;
    // The profile was copied before this call, so a slot that runs on the changed() emitted here
    // cannot alter whose consent is passed on.
    closeDisclosure();
    // The returned result is dropped on purpose: the outcome reaches the view through the
    // service's changed() and message().
    std::ignore = m_sharing.enable(*profile, m_session.forumAPI(), m_modelContext);
}

void ProfileUsageSharingSectionModel::disable()
{
    const std::optional<QUuid> profile = profileID();
    // canActivate() is not used here because switching off must not depend on the tick.
    if (!profile || m_sharing.isWorking())
        return;
    std::ignore = m_sharing.disable(*profile, m_session.forumAPI());
}

#include "moc_ProfileUsageSharingSectionModel.cpp"
