#include "Integrations/AccountSession/ProvisionalIdentitySetupModel.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Platform/Core/Result.h"

const QString ProvisionalIdentitySetupModel::keptLocallyWarning = QStringLiteral(
    "Seu nome foi salvo com segurança neste computador, mas o Fórum está indisponível agora. Você pode tentar novamente ou continuar no modo local.");

ProvisionalIdentitySetupModel::ProvisionalIdentitySetupModel(AccountSession& session,
                                                             QObject* parent)
    : QObject(parent), m_session(session)
{
}

void ProvisionalIdentitySetupModel::setDisplayName(const QString& name)
{
    if (name == m_displayName)
        return;
    m_displayName = name;
    emit changed();
}

QString ProvisionalIdentitySetupModel::submitTitle() const
{
    return m_isSubmitting ? QStringLiteral("Conectando…") : QStringLiteral("Salvar e continuar");
}

void ProvisionalIdentitySetupModel::submit()
{
    if (m_isSubmitting)
        return;
    m_isSubmitting = true;
    m_message.reset();
    m_canContinueLocally = false;
    emit changed();
    m_session.registerProvisionalName(m_displayName)
        .then(this, [this](const AccountSession::Registration& registration) {
            m_isSubmitting = false;
            const bool connected = registration && registration.value().isConnected();
            if (!registration) {
                m_message = registration.error();
            } else if (!connected) {
                m_canContinueLocally = true;
                m_message = keptLocallyWarning;
            }
            emit changed();
            if (connected)
                emit completed();
        });
}

void ProvisionalIdentitySetupModel::continueLocally()
{
    if (m_canContinueLocally)
        emit completed();
}

#include "moc_ProvisionalIdentitySetupModel.cpp"
