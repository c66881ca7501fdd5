#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"

#include <QCryptographicHash>
#include <QStringList>

namespace Assistant::VelmoFeedbackDisclosureContent {

const QString& text()
{
    static const QString joined =
        QStringList{
            QStringLiteral("REVISAO LOCAL DE MELHORIAS DO VELMO"),
            QStringLiteral(
                "Quando esta opcao estiver ativa, depois de uma conversa com o Velmo o Orv-Velmo podera analisar temporariamente, neste computador, a pergunta e a resposta para procurar uma possivel melhoria do produto ou das instrucoes do Velmo."),
            QStringLiteral(
                "A conversa, suas citacoes, referencias biblicas, nomes, contatos, compromissos, arquivos e inferencias pessoais ou religiosas nao sao gravados na fila. Somente uma ideia curta e generalizada que passe pelos filtros locais pode ser salva para sua revisao. Candidatos ambiguos sao descartados."),
            QStringLiteral(
                "Voce podera editar ou descartar cada candidato. Autorizar um candidato registra sua permissao local e o vincula somente ao perfil do Forum conectado. Para enviar, voce precisara aceitar separadamente o aviso de envio privado e confirmar Enviar para cada ideia. Nenhuma conversa ou ideia sera enviada apenas por ativar a analise local."),
            QStringLiteral(
                "Desativar interrompe novas deteccoes. Os candidatos ja revisados permanecem neste computador ate que voce os descarte ou exclua os dados locais."),
        }
            .join(QStringLiteral("\n\n"));
    return joined;
}

QString evidenceHash()
{
    return QString::fromLatin1(
        QCryptographicHash::hash((version + text()).toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace Assistant::VelmoFeedbackDisclosureContent
