/*
 * Holds the fixed rule texts and derives the site's page links from one base address. buildLinks
 * passes the build's value through linksOf, so it meets the same checks as any other site. Nothing
 * is fetched: the links are only assembled.
 */
#include "Forum/ForumCommunityRules.h"

namespace ForumCommunityRules {

const QStringList& rules()
{
    static const QStringList texts{
        QStringLiteral(
            "Sugestões e outras publicações são feedback público. Relatos da categoria Bug são privados para o dono e os desenvolvedores autorizados; o autor recebe a confirmação de envio."),
        QStringLiteral("Não publique tarefas, notas, credenciais, endereços ou dados pessoais."),
        QStringLiteral("Discorde de ideias sem assediar, ameaçar ou expor outras pessoas."),
        QStringLiteral(
            "Não publique spam, golpes, links enganosos, malware ou pedidos de dados sensíveis."),
        QStringLiteral(
            "Linguagem religiosa nunca pode ser usada para constranger, discriminar ou impedir uma denúncia."),
        QStringLiteral("Denúncias são privadas e não aparecem no feed público."),
        QStringLiteral(
            "A moderação pode ocultar, restaurar, bloquear comentários ou remover conteúdo com registro de auditoria."),
        QStringLiteral(
            "Conteúdo excluído pelo autor ou pela exclusão da conta não pode ser restaurado pela moderação."),
    };
    return texts;
}

std::optional<SiteLinks> linksOf(const QString& site)
{
    const QUrl base(site.trimmed(), QUrl::StrictMode);
    // A port of -1 means none was written, so even an explicit 443 is refused. A path beyond a
    // single slash is refused too, since setPath below would silently replace it. An empty site
    // fails isValid.
    const bool plain = base.isValid() && base.scheme() == u"https" && !base.host().isEmpty() &&
                       base.userInfo().isEmpty() && base.port() == -1 && !base.hasQuery() &&
                       !base.hasFragment() && (base.path().isEmpty() || base.path() == u"/");
    if (!plain)
        return std::nullopt;
    // Works on a copy of the base, so one page's path never leaks into the next. A site written
    // with or without its final slash gives the same pages.
    const auto page = [&](const QString& path) {
        QUrl url = base;
        url.setPath(path);
        return url;
    };
    return SiteLinks{page(QStringLiteral("/contato")), page(QStringLiteral("/regras")),
                     page(QStringLiteral("/aviso-forum")),
                     base.host() + QStringLiteral("/contato")};
}

std::optional<SiteLinks> buildLinks()
{
    // The macro must expand to a quoted string literal, even for a build without a site, because
    // QStringLiteral accepts nothing else.
    return linksOf(QStringLiteral(ORV_FORUM_SITE_URL));
}

} // namespace ForumCommunityRules
