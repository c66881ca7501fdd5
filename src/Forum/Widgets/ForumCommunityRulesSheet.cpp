/*
 * Lays out the whole sheet in its constructor from the policy status and the site links, either of
 * which may be absent. The rules come first, then the versions, the contact and the deadline, then
 * the links. The foot depends on the policy: a pair of buttons with the acceptance, or a single
 * button that closes. After that only the main button changes, while acceptPolicies() waits for
 * the result of the action it was given.
 */
#include "Forum/Widgets/ForumCommunityRulesSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/ForumCommunityRules.h"
#include "Forum/ForumRichTextLinks.h"
#include "Forum/Widgets/ForumTextLabel.h"
#include "Platform/Core/ProcessFlags.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>

using namespace DesignSystem;

namespace {

// The label's text is HTML, so the address and the words are escaped; a bare quote in the address
// would end the attribute early. All three values go into one arg() call because it replaces the
// markers in a single pass. With chained calls, an encoded slash in the address, "%2F", would be
// read as the marker %2 and be overwritten by the color.
QLabel* siteLink(const QString& text, const QUrl& url, TextStyle style)
{
    auto* label =
        new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
                       .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                            BrandColor::dawn().resolve(static_cast<QWidget*>(nullptr)).name(),
                            text.toHtmlEscaped()));
    label->setFont(textFont(style));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setAccessibleName(text);
    // The label is not set to open external links, so QLabel emits linkActivated and leaves the
    // opening to this handler. ForumRichTextLinks::open gets the address and the process flags,
    // with the desktop call passed in as the way to open a page.
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString& link) {
        ForumRichTextLinks::open(QUrl(link), ProcessFlags::current(),
                                 [](const QUrl& page) { return QDesktopServices::openUrl(page); });
    });
    return label;
}

// A fact's name, on one line beside its value.
QLabel* factName(const QString& text)
{
    QLabel* label = forumText(text, TextStyle::body, SystemColor::secondaryLabel());
    label->setWordWrap(false);
    return label;
}

// Selectable by mouse and keyboard, so that a version can be copied from the sheet.
QLabel* selectableValue(const QString& text)
{
    QLabel* label = forumText(text, TextStyle::body);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

ForumCommunityRulesSheet::ForumCommunityRulesSheet(
    const std::optional<ForumPolicyStatus>& policy, Accept accept,
    const std::optional<ForumCommunityRules::SiteLinks>& site, QWidget* parent)
    : ForumSheet(QStringLiteral("Regras da comunidade"), parent), m_acceptAction(std::move(accept))
{
    setFixedWidth(600);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto* title = new QHBoxLayout;
    title->setSpacing(8);
    title->addWidget(new SymbolLabel(QStringLiteral("shield"), SystemColor::primaryLabel(), 18));
    title->addWidget(forumText(QStringLiteral("Regras da comunidade"), TextStyle::title2,
                               SystemColor::primaryLabel(), QFont::Bold),
                     1);
    column->addLayout(title);
    auto* rules = new QVBoxLayout;
    rules->setSpacing(10);
    for (const QString& rule : ForumCommunityRules::rules()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        // Aligned to the top so that the mark stays by the first line when a long rule wraps.
        row->addWidget(
            new SymbolLabel(QStringLiteral("checkmark.circle"), SemanticColor::success(), 13), 0,
            Qt::AlignTop);
        row->addWidget(forumText(rule, TextStyle::body), 1);
        rules->addLayout(row);
    }
    column->addLayout(rules);
    column->addWidget(new Divider);

    auto* facts = new QFormLayout;
    facts->setHorizontalSpacing(16);
    // With a policy, the versions fill the first form, which goes into the column above a divider,
    // and a second form is started for the rows below. Without one, the first form is still empty
    // and takes those rows itself.
    if (policy) {
        facts->addRow(factName(QStringLiteral("Versão do aviso")),
                      selectableValue(policy->current.disclosureVersion));
        facts->addRow(factName(QStringLiteral("Versão das regras")),
                      selectableValue(policy->current.rulesVersion));
        column->addLayout(facts);
        column->addWidget(new Divider);
        facts = new QFormLayout;
        facts->setHorizontalSpacing(16);
    }
    if (site)
        facts->addRow(factName(QStringLiteral("Contato de moderação")),
                      siteLink(site->contactText, site->contact, TextStyle::body));
    // Added with or without the site links, so the last form has at least this row.
    facts->addRow(factName(QStringLiteral("Prazo de resposta")),
                  forumText(QStringLiteral("Conforme a solicitação e os prazos legais aplicáveis"),
                            TextStyle::body));
    column->addLayout(facts);
    if (site) {
        auto* links = new QHBoxLayout;
        links->setSpacing(16);
        links->addWidget(
            siteLink(QStringLiteral("Regras completas"), site->rules, TextStyle::caption));
        links->addWidget(
            siteLink(QStringLiteral("Aviso do Fórum"), site->notice, TextStyle::caption));
        links->addStretch();
        column->addLayout(links);
    }

    // The acceptance needs a policy that asks for it and an action to run; calling an empty
    // std::function would throw. In the other branch m_accept stays null, and acceptButton()
    // reports that.
    if (policy && policy->requiresAcceptance && m_acceptAction) {
        m_accept = addButtons(
            column, QStringLiteral("Aceitar e continuar"), [this] { acceptPolicies(); },
            QStringLiteral("Fechar"));
    } else {
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(new AppActionButton(QStringLiteral("Fechar"), {}, [this] { reject(); }));
        column->addLayout(buttons);
    }
    // Comes last because the height of wrapped text depends on the width, fixed at 600 above, and
    // on all the rows being in place.
    fitHeightToWidth();
}

void ForumCommunityRulesSheet::acceptPolicies()
{
    const QString waiting = QStringLiteral("Aguarde a confirmação do aceite");
    // The button is put into its waiting state before the action is called, so it is already
    // locked when the work begins.
    refreshMain(waiting, true);
    // A failure keeps the sheet open and the button ready for another press.
    closeWhenDone(m_acceptAction(), [this](bool) { refreshMain(std::nullopt, false); });
}
