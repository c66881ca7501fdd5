/*
 * Backs one client ID sheet for three providers by choosing texts, defaults key and config
 * functions from the app given at construction. The field starts with the id in use, is edited in
 * memory, and reaches the defaults only through `save` or `remove`, which share `store`. GitHub
 * and Google are matched by name and every other app falls to Microsoft, so a new provider needs
 * its own case in each of the four helpers that choose by app.
 */
#include "Integrations/ConnectedApps/OAuthClientIDForm.h"

#include "Integrations/GitHub/GitHubOAuthConfig.h"
#include "Integrations/Google/GoogleConfig.h"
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
                QStringLiteral("Use um GitHub App/OAuth App com Device Flow habilitado. O Client ID não é segredo; o token autorizado continua salvo no chaveiro."),
            // clang-format on
            QString(), QStringLiteral("Informe o Client ID do GitHub"),
            QStringLiteral("GitHub OAuth configurado. Agora você pode conectar pelo Device Flow.")};
    if (app == ConnectedAppID::google)
        return {
            // The redirect shown is the loopback host plus the path constant from the Google
            // config, with no port, so the sheet follows a change of that constant.
            QStringLiteral("Configurar Google OAuth"), QStringLiteral("Client ID"),
            QStringLiteral("Google OAuth Client ID"),
            // clang-format off
            QStringLiteral("Crie no Google Cloud um ID do cliente OAuth do tipo \"App para computador\"; o Google aceita o redirect abaixo em qualquer porta. O Client ID não é segredo; o token fica no chaveiro."),
            // clang-format on
            QStringLiteral("http://127.0.0.1") + GoogleConfig::redirectPath,
            QStringLiteral("Informe o Client ID do Google"),
            QStringLiteral("Google OAuth configurado. Agora você pode conectar a conta.")};
    return {
        QStringLiteral("Configurar Microsoft OAuth"), QStringLiteral("Client ID (Application ID)"),
        QStringLiteral("Azure Application (client) ID"),
        // clang-format off
            QStringLiteral("Registre um app no Azure Entra ID como \"Mobile and desktop applications\", cliente público, e adicione o redirect abaixo. O Client ID não é segredo; o token fica no chaveiro."),
        // clang-format on
        QStringLiteral("http://127.0.0.1/auth"), QStringLiteral("Informe o Client ID da Microsoft"),
        QStringLiteral("Microsoft OAuth configurado. Agora você pode conectar a conta.")};
}

// The key is needed apart from the id itself: it tells whether something is stored, while
// `clientIDOf` may answer with the build's default.
QString keyOf(ConnectedAppID app)
{
    switch (app) {
    case ConnectedAppID::github:
        return GitHubOAuthConfig::clientIDKey;
    case ConnectedAppID::google:
        return GoogleConfig::clientIDKey;
    default:
        return MicrosoftOAuthConfig::clientIDKey;
    }
}

QString clientIDOf(ConnectedAppID app, const Platform::UserDefaults& defaults)
{
    switch (app) {
    case ConnectedAppID::github:
        return GitHubOAuthConfig::clientID(defaults);
    case ConnectedAppID::google:
        return GoogleConfig::clientID(defaults);
    default:
        return MicrosoftOAuthConfig::clientID(defaults);
    }
}

} // namespace oAuthClientIDFormParts
using namespace oAuthClientIDFormParts;
} // namespace

// The texts and the id are read once here; a later change of the defaults made elsewhere does not
// reach an open form.
OAuthClientIDForm::OAuthClientIDForm(ConnectedAppID app, Platform::UserDefaults& defaults)
    : m_app(app), m_defaults(defaults), m_texts(textsOf(app)), m_clientID(clientIDOf(app, defaults))
{
}

bool OAuthClientIDForm::canSave() const
{
    // White space alone does not count: a field of three spaces trims to empty and cannot be
    // saved.
    return !m_clientID.trimmed().isEmpty();
}

bool OAuthClientIDForm::canRemove() const
{
    // Either condition is enough. A stored id can be removed even after the field was emptied, and
    // a filled field can be cleared even when nothing is stored.
    return m_defaults.contains(keyOf(m_app)) || canSave();
}

void OAuthClientIDForm::save()
{
    // Callers check `canSave` first: a blank field would pass an empty id, the same call `remove`
    // makes. The field itself keeps its untrimmed text.
    store(m_clientID.trimmed());
}

void OAuthClientIDForm::remove()
{
    store(QString());
    // The field is left empty and not refilled with the default, so `canSave` is false until a new
    // id is set.
    m_clientID.clear();
}

void OAuthClientIDForm::store(const QString& clientID)
{
    switch (m_app) {
    case ConnectedAppID::github:
        return GitHubOAuthConfig::saveClientID(m_defaults, clientID);
    case ConnectedAppID::google:
        return GoogleConfig::saveClientID(m_defaults, clientID);
    default:
        return MicrosoftOAuthConfig::saveClientID(m_defaults, clientID);
    }
}
