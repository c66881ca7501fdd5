/*
 * Stacks the notices of the feed in one column, built once in the constructor. The first, on how
 * feedback is used, stays visible; the policy, sign-in and demonstration notices are shown or
 * hidden by refresh() according to the screen's answers. The buttons only call the screen and
 * redraw nothing here. No signal is connected to refresh(), so whoever changes the screen's state
 * has to see that it is called.
 */
#include "Forum/Widgets/ForumFeedNotices.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/Widgets/ForumNoticeSurface.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>

using namespace DesignSystem;

namespace {

// A headline over its explanation, 3 points apart.
QVBoxLayout* twoLines(const QString& headline, const QString& detail)
{
    // The layout is returned without a parent; the caller must add it to another layout, which
    // then takes ownership.
    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);
    lines->addWidget(
        forumText(headline, TextStyle::callout, SystemColor::primaryLabel(), QFont::DemiBold));
    lines->addWidget(forumText(detail, TextStyle::caption, SystemColor::secondaryLabel()));
    return lines;
}

// A notice's texts beside its button.
void withButton(ForumNoticeSurface* notice, QLayout* texts, QWidget* button)
{
    // The texts take the spare width through their stretch of 1, while the button keeps its own
    // width and is centered against them. Any layout will do for the texts: the policy notice
    // passes two lines, the sign-in notice a row with an icon as well.
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addLayout(texts, 1);
    row->addWidget(button, 0, Qt::AlignVCenter);
    notice->body()->addLayout(row);
}

} // namespace

// The screen is kept by reference and used by the button handlers and by refresh(), so it must
// outlive this widget.
ForumFeedNotices::ForumFeedNotices(ForumFeedScreen& screen, QWidget* parent)
    : QWidget(parent), m_screen(screen)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // Not kept in a member, since refresh() never hides it.
    auto* disclosure = new ForumNoticeSurface(BrandColor::ink(), 0.06, std::nullopt, 12, 0);
    auto* disclosureRow = new QHBoxLayout;
    disclosureRow->setSpacing(10);
    // Aligned to the top so that the symbol stays by the headline when the explanation below it
    // wraps over several lines.
    disclosureRow->addWidget(
        new SymbolLabel(QStringLiteral("bubble.left.and.bubble.right"), BrandColor::inkText(), 16),
        0, Qt::AlignTop);
    disclosureRow->addLayout(
        twoLines(
            QStringLiteral("O feedback enviado pode ser usado para melhorar o Orv-Velmo."),
            QStringLiteral(
                "Bugs são privados para o dono e desenvolvedores autorizados. Tarefas, notas bíblicas, rotinas e outros dados privados nunca são copiados para o Fórum.")),
        1);
    disclosure->body()->addLayout(disclosureRow);
    column->addWidget(disclosure);

    auto* policy = new ForumNoticeSurface(SemanticColor::warning(), 0.08, 0.35, 12, 0);
    withButton(
        policy,
        twoLines(
            QStringLiteral("Aceite necessário para participar"),
            QStringLiteral(
                "A leitura continua disponível. Revise as versões vigentes antes de publicar ou interagir.")),
        new AppActionButton(QStringLiteral("Revisar e aceitar"),
                            {.variant = AppActionButtonVariant::primary},
                            [this] { m_screen.presentRules(); }));
    // Kept so that refresh() can hide the surface with its texts and button in one step.
    m_policy = policy;
    column->addWidget(m_policy);

    auto* signIn = new ForumNoticeSurface(BrandAccent::color(), 0.08, 0.3, 12, 0);
    // The icon and the two lines form a row of their own, which withButton() then places beside
    // the button as the texts.
    auto* prompt = new QHBoxLayout;
    prompt->setSpacing(10);
    prompt->addWidget(new SymbolLabel(QStringLiteral("person.crop.circle.badge.checkmark"),
                                      BrandAccent::color(), 16),
                      0, Qt::AlignTop);
    prompt->addLayout(
        twoLines(QStringLiteral("A leitura é livre; publicar, comentar e apoiar exigem sessão."),
                 QStringLiteral(
                     "A identidade do Fórum é separada dos dados privados deste computador.")),
        1);
    withButton(signIn, prompt,
               new AppActionButton(
                   QStringLiteral("Iniciar sessão"),
                   {.systemImage = QStringLiteral("person.crop.circle.badge.checkmark"),
                    .accessibilityHint = QStringLiteral("Abre a folha de sessão com a Apple.")},
                   [this] { m_screen.requestSignIn(); }));
    m_signIn = signIn;
    column->addWidget(m_signIn);

    // A plain widget without a colored surface; it is there to hold the icon and the text so that
    // they hide together.
    m_demonstration = new QWidget;
    auto* demonstration = new QHBoxLayout(m_demonstration);
    demonstration->setContentsMargins(0, 0, 0, 0);
    demonstration->setSpacing(5);
    demonstration->addWidget(
        new SymbolLabel(QStringLiteral("questionmark.circle"), SystemColor::secondaryLabel(), 11));
    demonstration->addWidget(
        forumText(
            QStringLiteral(
                "Demonstração local com dados sintéticos. Nenhum backend, conta Apple ou banco privado é acionado."),
            TextStyle::caption, SystemColor::secondaryLabel()),
        1);
    column->addWidget(m_demonstration);
    // Sets the starting visibility, so a notice that does not apply is already hidden when the
    // column is first shown.
    refresh();
}

// The three answers are independent, so none, one or several of these notices may be visible. The
// box layout skips hidden widgets along with their spacing, so the column closes up without gaps.
void ForumFeedNotices::refresh()
{
    m_policy->setVisible(m_screen.showsPolicyNotice());
    m_signIn->setVisible(m_screen.showsSignInPrompt());
    m_demonstration->setVisible(m_screen.showsDemonstrationLabel());
}
