/*
 * Builds the disclosure text and the fingerprint that consent receipts store and are later
 * compared with. Both come from the same joined string, so what is hashed is what text() returns.
 */
#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"

#include <QCryptographicHash>
#include <QStringList>

namespace Assistant::VelmoFeedbackDisclosureContent {

const QString& text()
{
    // Joined on the first call and kept for the life of the program, so the returned reference
    // stays valid. Changing one character here, even in the separator, changes evidenceHash, and
    // VelmoFeedbackConsentStore::isCurrent then rejects receipts stored earlier.
    static const QString joined =
        QStringList{
            QStringLiteral("REVISÃO LOCAL DE MELHORIAS DO VELMO"),
            QStringLiteral(
                "Quando esta opção estiver ativa, depois de uma conversa com o Velmo o Orv-Velmo poderá analisar temporariamente, neste computador, a pergunta e a resposta para procurar uma possível melhoria do produto ou das instruções do Velmo."),
            QStringLiteral(
                "A conversa, suas citações, referências bíblicas, nomes, contatos, compromissos, arquivos e inferências pessoais ou religiosas não são gravados na fila. Somente uma ideia curta e generalizada que passe pelos filtros locais pode ser salva para sua revisão. Candidatos ambíguos são descartados."),
            QStringLiteral(
                "Você poderá editar ou descartar cada candidato. Autorizar um candidato registra sua permissão local e o vincula somente ao perfil do Fórum conectado. Para enviar, você precisará aceitar separadamente o aviso de envio privado e confirmar Enviar para cada ideia. Nenhuma conversa ou ideia será enviada apenas por ativar a análise local."),
            QStringLiteral(
                "Desativar interrompe novas detecções. Os candidatos já revisados permanecem neste computador até que você os descarte ou exclua os dados locais."),
        }
            .join(QStringLiteral("\n\n"));
    return joined;
}

QString evidenceHash()
{
    // Version and text are hashed with nothing between them. The digest's 32 bytes become 64 hex
    // digits, which are plain ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(
        QCryptographicHash::hash((version + text()).toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace Assistant::VelmoFeedbackDisclosureContent
