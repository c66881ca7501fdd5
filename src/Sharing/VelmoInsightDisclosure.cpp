#include "Sharing/VelmoInsightDisclosure.h"

#include <QCryptographicHash>

namespace VelmoInsightDisclosure {

QString text()
{
    return QStringLiteral(
        "ENVIO PRIVADO DE MELHORIAS DO VELMO\n\n"
        "Se ativar este compartilhamento e escolher Enviar em uma ideia revisada, o Orv-Velmo enviara somente o titulo, a melhoria generalizada, a categoria e a origem local dessa ideia. A conversa original, nomes, referencias, titulos de tarefas, apps e atividade detalhada nao serao enviados.\n\n"
        "O servidor associara a ideia ao seu perfil do Forum para que o responsavel pelo Orv-Velmo possa consulta-la de forma privada ao lado de suas postagens e dos totais de tempo que voce autorizou compartilhar separadamente. O conteudo trafega por HTTPS e fica criptografado com AES-GCM no banco. Somente a rota autenticada do responsavel pode descriptografa-lo. O envio nao publica a ideia no Forum nem determina a importancia da pessoa.\n\n"
        "Cada envio exige sua confirmacao. O banco guarda no maximo 100 ideias por perfil durante ate 365 dias. Voce pode retirar uma ideia enviada, desligar o compartilhamento e apagar todas as ideias remotas. Se estiver sem rede, o pedido de exclusao fica pendente neste computador para uma nova tentativa quando sua conta voltar a estar conectada.");
}

QString evidenceHash()
{
    return QString::fromLatin1(
        QCryptographicHash::hash((version + text()).toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace VelmoInsightDisclosure
