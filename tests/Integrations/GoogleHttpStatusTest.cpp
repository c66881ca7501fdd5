// How every Google client words a status it does not accept, and the texts the user sees.
#include "Integrations/Google/GoogleHttpStatus.h"

#include <gtest/gtest.h>

namespace {

// The body counts only for a 403: the 401 and 500 rows also contain "insufficient" and still get
// the text of their status.
TEST(GoogleHttpStatusTest, ClassifiesAStatusByItsCodeAndA403ByItsBody)
{
    const QString scope = QStringLiteral(
        "A conta não concedeu esta permissão. Reconecte em Apps conectados para conceder o "
        "acesso (Gmail/Calendar/Drive).");
    const QString forbidden = QStringLiteral("Acesso negado ou limite de requisições do Google.");
    // Among the 403 rows, PERMISSION_DENIED or INSUFFICIENT in the body leads to the text about a
    // missing permission; a rate limit reason or an empty body leads to the general one. The row
    // starting with the bytes FF FE is not valid UTF-8, and its "insufficient" does not count.
    const struct {
        int status;
        QByteArray body;
        QString description;
    } cases[] = {
        {401, "insufficient",
         QStringLiteral("Sessão Google expirada — reconecte em Apps conectados.")},
        {403, R"({"error":{"status":"PERMISSION_DENIED"}})", scope},
        {403, "Request had INSUFFICIENT authentication scopes.", scope},
        {403, "ACCESS_TOKEN_SCOPE_INSUFFICIENT", scope},
        {403, R"({"error":{"errors":[{"reason":"rateLimitExceeded"}]}})", forbidden},
        {403, {}, forbidden},
        {403, "\xff\xfe insufficient", forbidden},
        {404, {}, QStringLiteral("Erro do Google (HTTP 404).")},
        {409, {}, QStringLiteral("Erro do Google (HTTP 409).")},
        {429, {}, QStringLiteral("Erro do Google (HTTP 429).")},
        {500, "insufficient", QStringLiteral("Erro do Google (HTTP 500).")},
    };
    for (const auto& c : cases) {
        // Names the status when a row fails; the 403 rows share theirs, so the compared texts must
        // tell them apart.
        SCOPED_TRACE(c.status);
        EXPECT_EQ(GoogleHttpStatus::error(c.status, c.body).errorDescription(), c.description);
    }
    // The detail goes in unchanged between the prefix and a full stop.
    EXPECT_EQ(GoogleError::network(QStringLiteral("resposta inválida")).errorDescription(),
              QStringLiteral("Falha de rede: resposta inválida."));
    EXPECT_EQ(GoogleError::network(QStringLiteral("sem conexão.")).errorDescription(),
              QStringLiteral("Falha de rede: sem conexão.."));
    EXPECT_EQ(GoogleError::of(GoogleError::Kind::noToken).errorDescription(),
              QStringLiteral("Conta Google não conectada."));
}

} // namespace
