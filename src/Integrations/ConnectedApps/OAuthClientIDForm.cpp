#include "Integrations/ConnectedApps/OAuthClientIDForm.h"

#include "Integrations/GitHub/GitHubOAuthConfig.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Platform/Defaults/UserDefaults.h"

namespace {
namespace oAuthClientIDFormParts {

OAuthClientIDForm::Texts textsOf(ConnectedAppID app)
{
    if (app == ConnectedAppID::github)
        return {
            QStringLiteral("Configurar GitHub OAuth"), QStringLiteral("Client ID"),
            QStringLiteral("GitHub OAuth Client ID"),
            // clang-format off
                QStringLiteral("Use um GitHub App/OAuth App com Device Flow habilitado. O Client ID não é segredo; o token autorizado continua salvo no Keychain."),
            // clang-format on
            QString(), QStringLiteral("Informe o Client ID do GitHub"),
            QStringLiteral("GitHub OAuth configurado. Agora você pode conectar pelo Device Flow.")};
    return {
        QStringLiteral("Configurar Microsoft OAuth"), QStringLiteral("Client ID (Application ID)"),
        QStringLiteral("Azure Application (client) ID"),
        // clang-format off
            QStringLiteral("Registre um app no Azure Entra ID como \"Mobile and desktop applications\", cliente público, e adicione o redirect abaixo. O Client ID não é segredo; o token fica no Keychain."),
        // clang-format on
        QStringLiteral("http://127.0.0.1/auth"), QStringLiteral("Informe o Client ID da Microsoft"),
        QStringLiteral("Microsoft OAuth configurado. Agora você pode conectar a conta.")};
}

QString keyOf(ConnectedAppID app)
{
    return app == ConnectedAppID::github ? GitHubOAuthConfig::clientIDKey
                                         : MicrosoftOAuthConfig::clientIDKey;
}

} // namespace oAuthClientIDFormParts
using namespace oAuthClientIDFormParts;
} // namespace

OAuthClientIDForm::OAuthClientIDForm(ConnectedAppID app, Platform::UserDefaults& defaults)
    : m_app(app), m_defaults(defaults), m_texts(textsOf(app)),
      m_clientID(app == ConnectedAppID::github ? GitHubOAuthConfig::clientID(defaults)
                                               : MicrosoftOAuthConfig::clientID(defaults))
{
}

bool OAuthClientIDForm::canSave() const
{
    return !m_clientID.trimmed().isEmpty();
}

bool OAuthClientIDForm::canRemove() const
{
    return m_defaults.contains(keyOf(m_app)) || canSave();
}

void OAuthClientIDForm::save()
{
    store(m_clientID.trimmed());
}

void OAuthClientIDForm::remove()
{
    store(QString());
    m_clientID.clear();
}

void OAuthClientIDForm::store(const QString& clientID)
{
    if (m_app == ConnectedAppID::github)
        GitHubOAuthConfig::saveClientID(m_defaults, clientID);
    else
        MicrosoftOAuthConfig::saveClientID(m_defaults, clientID);
}
