/*
 * Supplies the disclosure and a hash that ties a consent to its exact wording. The sheet shows the
 * same text() that evidenceHash() digests, so what was read and what was hashed cannot differ.
 */
#include "Sharing/VelmoInsightDisclosure.h"

#include <QCryptographicHash>

namespace VelmoInsightDisclosure {

QString text()
{
    // Every character counts, line breaks and spaces included: even a corrected typo changes the
    // hash, and receipts carrying the old one stop counting.
    return QStringLiteral(
        "ENVIO PRIVADO DE MELHORIAS DO VELMO\n\n"
        "Se ativar este compartilhamento e escolher Enviar em uma ideia revisada, o Orv-Velmo enviará somente o título, a melhoria generalizada, a categoria, a origem local e o momento em que essa ideia foi anotada. A conversa original, nomes, referências, títulos de tarefas, apps e atividade detalhada não serão enviados.\n\n"
        "O servidor associará a ideia ao seu perfil do Fórum para que o responsável pelo Orv-Velmo possa consultá-la de forma privada ao lado de suas postagens e dos totais de tempo que você autorizou compartilhar separadamente. O conteúdo trafega por HTTPS e fica criptografado com AES-GCM no banco. Somente a rota autenticada do responsável pode descriptografá-lo. O envio não publica a ideia no Fórum nem determina a importância da pessoa.\n\n"
        "Cada envio exige sua confirmação. O banco guarda no máximo 100 ideias por perfil durante até 365 dias. Você pode retirar uma ideia enviada, desligar o compartilhamento e apagar todas as ideias remotas. Se estiver sem rede, o pedido de exclusão fica pendente neste computador para uma nova tentativa quando sua conta voltar a estar conectada.");
}

QString evidenceHash()
{
    // The version is joined to the text with no separator, so the hashed bytes run straight from
    // its last digit into "ENVIO PRIVADO". UTF-8 fixes the bytes of the accented letters.
    return QString::fromLatin1(
        QCryptographicHash::hash((version + text()).toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace VelmoInsightDisclosure
