/*
 * Lays out a title, an introduction, three secondary paragraphs and one closing button in a
 * fixed-width sheet. The order matters at both ends: the width is set first and the height is
 * fitted last.
 */
#include "Forum/Widgets/ForumMaintainerInfoSheet.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>

using namespace DesignSystem;

ForumMaintainerInfoSheet::ForumMaintainerInfoSheet(QWidget* parent)
    : ForumSheet(QStringLiteral("Programa de mantenedores"), parent)
{
    // Wrapped text has a definite height only for a given width, so this one is fixed before the
    // height is worked out.
    setFixedWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto* title = new QHBoxLayout;
    title->setSpacing(8);
    title->addWidget(new SymbolLabel(QStringLiteral("medal"), BrandColor::glory(), 18));
    title->addWidget(forumText(QStringLiteral("Programa de mantenedores"), TextStyle::title2,
                               SystemColor::primaryLabel(), QFont::Bold),
                     1);
    column->addLayout(title);
    column->addWidget(forumText(
        QStringLiteral(
            "O Orv-Velmo pretende reconhecer pessoas que ajudam a sustentar o projeto com o selo do Velmo oficial."),
        TextStyle::body));
    // The wording says that the app asks for no payment and opens no checkout; a control added
    // here has to keep that true.
    for (
        const QString& line :
        {QStringLiteral(
             "A intenção futura é direcionar esse apoio a assets, colaboradores, infraestrutura, doações para missionários evangelistas e outras necessidades diretamente ligadas à manutenção e evolução do Orv-Velmo."),
         QStringLiteral(
             "A forma oficial de participação e a governança dessas destinações ainda não foram definidas. Este app não solicita pagamento, não abre um checkout e não promete preço, benefício financeiro ou prestação de contas ainda inexistente."),
         QStringLiteral(
             "Quando houver um destino aprovado, ele será apresentado com regras e condições claras.")})
        column->addWidget(forumText(line, TextStyle::body, SystemColor::secondaryLabel()));
    addButtons(column, QStringLiteral("Entendi"), [this] { accept(); }, {});
    // Has to follow the last addition to the column, since a text added later would not be counted
    // in the height.
    fitHeightToWidth();
}
