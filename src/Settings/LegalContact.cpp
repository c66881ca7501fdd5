/*
 * Chooses how the documents and the window name the maker's contact channel. The build's
 * configured address is checked first; a valid page wins, then the forum, then a sentence saying
 * there is neither. Both sentence functions follow that order and share the two fallback texts.
 */
#include "Settings/LegalContact.h"

#include "Integrations/Backend/ForumBackendConfiguration.h"

namespace LegalContact {

namespace {

const QString throughTheForum = QStringLiteral(
    "Esta cópia não traz um endereço de contato do responsável; o canal que ela oferece é o Fórum: um relato da categoria Bug, em “Criar publicação”, só é lido pelo responsável e pelos desenvolvedores que ele autorizar.");
const QString none = QStringLiteral(
    "Esta cópia não traz um endereço de contato do responsável nem um servidor do Fórum, e por isso não oferece um canal de contato.");

} // namespace

std::optional<QUrl> pageOf(const QString& configured)
{
    // Surrounding blanks are dropped first, then strict mode rejects malformed addresses instead
    // of repairing them.
    const QUrl page(configured.trimmed(), QUrl::StrictMode);
    // `QUrl` lower-cases the scheme, so capitals in it still pass. An empty setting fails here, as
    // does an address carrying a user name or password.
    if (!page.isValid() || page.scheme() != u"https" || page.host().isEmpty() ||
        !page.userInfo().isEmpty())
        return std::nullopt;
    return page;
}

Channel buildChannel()
{
    // The macro must expand to a string literal, because `QStringLiteral` works on literals only.
    return {pageOf(QStringLiteral(ORV_SUPPORT_ADDRESS)),
            ForumBackendConfiguration::buildResolution().isConfigured()};
}

QString markdownSentence(const Channel& channel)
{
    if (channel.page)
        return QStringLiteral("O canal de contato do responsável é a [página de contato](%1), "
                              "também indicada em Configurações › Legal.")
            .arg(channel.page->toString(QUrl::FullyEncoded));
    // Fully encoded, so a space or a non-ASCII letter in the address stays percent-encoded inside
    // the Markdown link.
    return channel.hasForum ? throughTheForum : none;
}

QString plainSentence(const Channel& channel)
{
    if (channel.page)
        return QStringLiteral("Contato do responsável: %1.")
            .arg(channel.page->toString(QUrl::FullyEncoded));
    return channel.hasForum ? throughTheForum : none;
}

} // namespace LegalContact
