/*
 * Fills a warning-tinted notice surface with a lock heading, a reason, a fixed sentence and
 * perhaps a retry button. The title and the reason start empty, so the presenter calls setTexts()
 * before the notice has anything of its own to say.
 */
#include "Forum/Widgets/ForumPermissionNotice.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

ForumPermissionNotice::ForumPermissionNotice(std::function<void()> retry, QWidget* parent)
    : ForumNoticeSurface(SemanticColor::warning(), 0.08, 0.35, 14, 10, parent),
      m_title(forumText({}, TextStyle::headline, SystemColor::primaryLabel(), QFont::DemiBold)),
      m_message(forumText({}, TextStyle::callout, SystemColor::secondaryLabel()))
{
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(new SymbolLabel(QStringLiteral("lock"), SystemColor::primaryLabel(), 13));
    heading->addWidget(m_title, 1);
    body()->addLayout(heading);
    body()->addWidget(m_message);
    body()->addWidget(forumText(
        QStringLiteral("A identidade do Fórum é separada dos dados privados deste computador."),
        TextStyle::caption, SystemColor::secondaryLabel()));
    // An empty function means no button at all. The left alignment keeps the button at its own
    // width instead of the column's.
    if (retry)
        body()->addWidget(
            new AppActionButton(QStringLiteral("Tentar novamente"), {}, std::move(retry)), 0,
            Qt::AlignLeft);
}

// Each accessible name is replaced along with its text, so a notice used again does not announce
// the earlier reason.
void ForumPermissionNotice::setTexts(const QString& title, const QString& message)
{
    m_title->setText(title);
    m_title->setAccessibleName(title);
    m_message->setText(message);
    m_message->setAccessibleName(message);
}
