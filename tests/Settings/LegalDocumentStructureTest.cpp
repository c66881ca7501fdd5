// The terms and the privacy policy as shipped: the title line, the version and date block, and
// every section heading in its order and level, and the places they send the user to named as
// the window names them.
#include "Settings/LegalContact.h"
#include "Settings/LegalDocument.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// "#"-headings in order, each as its hashes, a space and its text.
QStringList headings(const QString& markdown)
{
    QStringList found;
    static const QRegularExpression heading(QStringLiteral("^(#{1,6}) (.+)$"),
                                            QRegularExpression::MultilineOption);
    for (auto match = heading.globalMatch(markdown); match.hasNext();) {
        const QRegularExpressionMatch line = match.next();
        found << line.captured(1) + u' ' + line.captured(2);
    }
    return found;
}

TEST(LegalDocumentStructure, EachDocumentHasItsTitleVersionDateAndSectionsInOrder)
{
    const struct {
        LegalDocument document;
        QStringList headings;
    } cases[] = {
        {LegalDocument::terms,
         {QStringLiteral("# Orv-Velmo — Termos de Uso da alpha"),
          QStringLiteral("## 1. Quem oferece o aplicativo"),
          QStringLiteral("## 2. Aceite e alcance"),
          QStringLiteral("## 3. O que esta alpha oferece"),
          QStringLiteral("## 4. Dados locais e conta"),
          QStringLiteral("## 5. Rastreamento, exportação e backup"),
          QStringLiteral("## 6. Conteúdo e direitos"),
          QStringLiteral("## 7. Fórum, remoção e moderação"),
          QStringLiteral("## 8. Bíblia e materiais de terceiros"),
          QStringLiteral("## 9. Velmo e inteligência artificial"),
          QStringLiteral("## 10. Integrações e permissões"),
          QStringLiteral("## 11. Licença do software, mudanças e responsabilidade"),
          QStringLiteral("## 12. Contato")}},
        {LegalDocument::privacy,
         {QStringLiteral("# Orv-Velmo — Política de Privacidade da alpha"),
          QStringLiteral("## Em poucas palavras"),
          QStringLiteral("## 1. Responsável e canal de privacidade"),
          QStringLiteral("## 2. Dados locais"), QStringLiteral("## 3. Rastreamento e tempo de uso"),
          QStringLiteral("### Compartilhamento opcional de totais"),
          QStringLiteral("## 4. Identidade e Fórum"),
          QStringLiteral("## 5. Velmo e processamento de IA"),
          QStringLiteral("## 6. Integrações opcionais"),
          QStringLiteral("## 7. Site, download, contato e infraestrutura"),
          QStringLiteral("## 8. Finalidades, escolhas e bases"),
          QStringLiteral("## 9. Destinatários e tratamento fora do Brasil"),
          QStringLiteral("## 10. Retenção e exclusão"),
          QStringLiteral("## 11. Segurança e incidentes"), QStringLiteral("## 12. Seus direitos"),
          QStringLiteral("## 13. Público e alterações")}},
    };
    for (const auto& testCase : cases) {
        const QString text = LegalDocuments::text(testCase.document);
        SCOPED_TRACE(LegalDocuments::title(testCase.document).toStdString());
        EXPECT_EQ(headings(text), testCase.headings);
        // The title, then the version as code with a line break, then the date.
        const QString block = testCase.headings.front() + QStringLiteral("\n\nVersão: `") +
                              LegalDocuments::version +
                              QStringLiteral("`  \nData: 30 de setembro de 2026\n\n");
        EXPECT_TRUE(text.startsWith(block)) << text.left(200).toStdString();
        // Paragraphs wrapped as written, at about 80 columns.
        for (const QString& line : text.split(u'\n'))
            EXPECT_LE(line.size(), 80) << line.toStdString();
        // The window's names for the places the documents send the user to.
        EXPECT_FALSE(text.contains(QStringLiteral("Ajustes"))) << "the window says Configurações";
        EXPECT_TRUE(text.contains(QStringLiteral("Configurações › Legal")));
        EXPECT_FALSE(text.contains(QStringLiteral("Mac"))) << "this computer runs Linux";
    }
}

// The policy says what leaves the computer, and how to stop it: the forum and its identity,
// the two opt-in uploads and the connected services.
TEST(LegalDocumentStructure, ThePolicyNamesWhatLeavesTheComputerAndWhereToStopIt)
{
    // As read: the lines of a paragraph or a list item run on.
    const QString privacy = LegalDocuments::text(LegalDocument::privacy).simplified();
    for (const QString& said :
         {QStringLiteral("segredo aleatório deste dispositivo"),
          QStringLiteral("total de segundos rastreados em cada dia UTC"),
          QStringLiteral("Desativar e apagar totais remotos"),
          QStringLiteral("Envio privado de ideias"), QStringLiteral("Apps conectados"),
          QStringLiteral("Excluir conta do Fórum"), QStringLiteral("Excluir dados locais"),
          QStringLiteral("Rastreamento ativo"), QStringLiteral("Relatos de bug ficam privados")})
        EXPECT_TRUE(privacy.contains(said)) << said.toStdString();
    EXPECT_FALSE(privacy.contains(QStringLiteral("Nada disso sai do computador")))
        << "the opt-in sharing sends daily totals";
}

// The contact channel both documents name in their first and last sections is the one this
// copy has: a Markdown link to the maker's page where the build names one, else what the copy
// offers instead; never an address it lacks.
TEST(LegalDocumentStructure,
     BothDocumentsNameTheContactChannelOfThisCopyInTheirFirstAndLastSections)
{
    const QUrl page(QStringLiteral("https://orv.example/contato"));
    const struct {
        LegalContact::Channel channel;
        QString said;
    } channels[] = {
        {{page, true}, QStringLiteral("[página de contato](https://orv.example/contato)")},
        {{std::nullopt, true}, QStringLiteral("o canal que ela oferece é o Fórum")},
        {{std::nullopt, false}, QStringLiteral("não oferece um canal de contato")},
    };
    for (const auto& [channel, said] : channels) {
        for (const LegalDocument document : {LegalDocument::terms, LegalDocument::privacy}) {
            const QStringList sections =
                LegalDocuments::text(document, channel).split(QStringLiteral("\n## "));
            SCOPED_TRACE(LegalDocuments::title(document).toStdString());
            for (const QString& number : {QStringLiteral("1. "), QStringLiteral("12. ")}) {
                const auto section =
                    std::find_if(sections.begin(), sections.end(),
                                 [&](const QString& text) { return text.startsWith(number); });
                ASSERT_NE(section, sections.end()) << number.toStdString();
                EXPECT_TRUE(section->simplified().contains(said))
                    << number.toStdString() << said.toStdString();
            }
            EXPECT_FALSE(LegalDocuments::text(document, channel).contains(QStringLiteral("{{")));
        }
    }
    EXPECT_EQ(LegalContact::pageOf(QStringLiteral("http://orv.example/contato")), std::nullopt);
    EXPECT_EQ(LegalContact::pageOf(QStringLiteral("https://user@orv.example/")), std::nullopt);
    EXPECT_EQ(LegalContact::pageOf(QStringLiteral(" https://orv.example/contato ")), page);
}

// What the program does is what they say: the first start may ask for the forum's name, the
// window's names for the idle threshold, and no promise that nothing leaves without an action.
TEST(LegalDocumentStructure, TheDocumentsClaimNothingTheProgramDoesNot)
{
    const QString terms = LegalDocuments::text(LegalDocument::terms).simplified();
    const QString privacy = LegalDocuments::text(LegalDocument::privacy).simplified();
    for (const QString& untrue :
         {QStringLiteral("não exige conta"), QStringLiteral("Nada sai do computador sem"),
          QStringLiteral("Idle após"), QStringLiteral("Você não precisa de conta"),
          QStringLiteral("endereço de contato mostrado")}) {
        EXPECT_FALSE(terms.contains(untrue)) << untrue.toStdString();
        EXPECT_FALSE(privacy.contains(untrue)) << untrue.toStdString();
    }
    for (const QString& said :
         {QStringLiteral("“Salvar e continuar” envia o nome e um segredo aleatório"),
          QStringLiteral("não podem mais ser editados nem excluídos por este programa"),
          QStringLiteral("“Inatividade após”")})
        EXPECT_TRUE(privacy.contains(said)) << said.toStdString();
    for (const QString& said :
         {QStringLiteral("Ao escolher “Salvar e continuar”"),
          QStringLiteral("este programa não consegue mais entrar nessa conta"),
          QStringLiteral("O aplicativo avisa antes de encerrar a sessão.")})
        EXPECT_TRUE(terms.contains(said)) << said.toStdString();
}

} // namespace
