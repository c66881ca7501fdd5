/*
 * Holds the disclosure text and derives the hash that receipts are compared against. The hash
 * without arguments feeds the built-in version and text to the one with arguments, so there is a
 * single way of computing it.
 */
#include "Bible/Consent/BibleAccessDisclosureContent.h"

#include <QCryptographicHash>

namespace BibleAccessDisclosureContent {

const QString& text()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. Spaces, line breaks and quotation marks count too: correcting a typing error
    // here asks everyone to accept again.
    static const QString disclosure = QStringLiteral(
        "ACESSO AO MÓDULO BÍBLIA\n\n"
        "A Bíblia do app funciona offline com traduções, textos nas línguas originais e recursos "
        "de estudo de terceiros, cada um identificado por fonte, versão, licença, transformação e "
        "checksum. Cada uma das três traduções oferecidas (Bíblia Livre, BPM, WEB) e cada recurso "
        "acadêmico mantém seus próprios direitos e atribuições, que aparecem em \"Fontes e "
        "licenças\".\n\n"
        "O Velmo é uma inteligência artificial de apoio ao estudo. Ele usa somente as evidências "
        "locais aprovadas do módulo, não pesquisa na web e não acrescenta fontes externas à "
        "memória oficial. Sua voz pode ser cristocêntrica e pastoral, mas ele continua sendo um "
        "software: não é Deus, não é um ser espiritual e não é infalível, e não substitui as "
        "Escrituras, uma comunidade de fé nem um aconselhamento pastoral qualificado.\n\n"
        "Notas e marca-textos são dados pessoais, guardados à parte do corpus substituível. "
        "Convicções religiosas e anotações podem ser dados sensíveis. Por padrão, eles ficam "
        "somente neste computador. A sincronização pela nuvem pessoal é uma permissão opcional e "
        "separada, quando a versão do app a oferece.\n\n"
        "O áudio em hebraico e grego usa vozes modernas aproximadas do sistema. Não é uma "
        "reconstrução histórica garantida da pronúncia bíblica.");
    return disclosure;
}

// The parameters hide the namespace's own `version` and `text`, so only what is passed in gets
// hashed. The version goes first with no separator; changing the order or adding one would alter
// the hash and make stored receipts stale although the text is the same.
QString evidenceHash(const QString& version, const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((version + text).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString evidenceHash()
{
    return evidenceHash(version, text());
}

} // namespace BibleAccessDisclosureContent
