/*
 * Builds two read-only views for moderation: a card for a reported case and a row for an action
 * already taken. Both fill their labels once in the constructor, so changed data needs a new
 * widget. The card's only way out is its button, which runs the callback given by the owner; the
 * card itself changes nothing in the case. The helpers at the top give both views the same date
 * format and keep the card's short labels on one line.
 */
#include "Forum/Widgets/ForumModerationCaseCard.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/ForumLabels.h"
#include "Forum/ForumModerationLabels.h"
#include "Forum/Widgets/ForumNoticeSurface.h"
#include "Forum/Widgets/ForumPrivateDetailsBox.h"
#include "Forum/Widgets/ForumRichText.h"
#include "Forum/Widgets/ForumTextLabel.h"
#include "Model/Common/DateFormatting.h"

#include <QHBoxLayout>

using namespace DesignSystem;

namespace {

// Shared by card and history row, so the report's date and the action's read alike.
QString moment(const QDateTime& when)
{
    return formattedPTBR(when, DateStyle::abbreviated, TimeStyle::shortened);
}

// Hands the same label back, so the call can wrap forumText right inside addWidget.
TintedLabel* oneLine(TintedLabel* label)
{
    label->setWordWrap(false);
    return label;
}

} // namespace

ForumModerationCaseCard::ForumModerationCaseCard(const ForumModerationCase& moderationCase,
                                                 std::function<void()> selectAction,
                                                 QWidget* parent)
    : QWidget(parent), m_case(moderationCase)
{
    auto* surface = new ForumNoticeSurface(SystemColor::controlBackground(),
                                           SystemColor::separator().withOpacity(0.5), 14, 10);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(surface);
    QVBoxLayout* column = surface->body();

    // Two-way choice: any target kind other than a post gets the comment's name and symbol.
    const bool isPost = m_case.targetKind == ForumTargetKind::post;
    const QString kind = isPost ? QStringLiteral("Publicação") : QStringLiteral("Comentário");
    auto* header = new QHBoxLayout;
    header->setSpacing(4);
    header->addWidget(new SymbolLabel(isPost ? QStringLiteral("bubble.left.and.bubble.right")
                                             : QStringLiteral("bubble.left"),
                                      SemanticColor::info(), 11));
    header->addWidget(
        oneLine(forumText(kind, TextStyle::caption, SemanticColor::info(), QFont::DemiBold)));
    // The stretch takes the spare width, leaving the kind at the leading edge and the date at the
    // trailing one.
    header->addStretch();
    header->addWidget(oneLine(forumText(moment(m_case.report.createdAt), TextStyle::caption,
                                        SystemColor::secondaryLabel())));
    column->addLayout(header);

    auto* title = forumText(m_case.targetTitle, TextStyle::headline, SystemColor::primaryLabel(),
                            QFont::DemiBold);
    // Caps the title at two lines' height, so a long one can't push the rest of the card down: 38
    // pixels for a line spacing of 18.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
    column->addWidget(title);
    auto* excerpt = new ForumRichText(m_case.targetExcerpt, 4, true);
    excerpt->setFont(textFont(TextStyle::callout));
    column->addWidget(excerpt);

    // Details are optional. The presence check has to come before the dereference, and an empty
    // text counts as none, so no empty box appears.
    if (m_case.report.details && !m_case.report.details->isEmpty()) {
        m_details = forumPrivateDetailsBox(QStringLiteral("Detalhes privados da denúncia"),
                                           *m_case.report.details, TextStyle::caption,
                                           SystemColor::secondaryLabel());
        column->addWidget(m_details);
    }

    auto* footer = new QHBoxLayout;
    footer->setSpacing(8);
    footer->addWidget(
        oneLine(forumText(ForumLabels::reportReason(m_case.report.reason), TextStyle::caption,
                          SemanticColor::warning(), QFont::DemiBold)));
    footer->addWidget(oneLine(forumText(QStringLiteral("por ") + m_case.reportedAuthor.displayName,
                                        TextStyle::caption, SystemColor::secondaryLabel())));
    footer->addStretch();
    // The callback is moved into the button, so selectAction must not be used after this point.
    m_review =
        new AppActionButton(QStringLiteral("Revisar ação"),
                            {.variant = AppActionButtonVariant::primary}, std::move(selectAction));
    // The button's label is the same on all cards; the case title as description lets a screen
    // reader user tell which one it belongs to.
    m_review->setAccessibleDescription(m_case.targetTitle);
    footer->addWidget(m_review);
    column->addLayout(footer);
}

// Reads the action only during construction: the kind as heading, then the written reason, then
// who acted and when.
ForumModerationHistoryRow::ForumModerationHistoryRow(const ForumModerationAction& action,
                                                     QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(10);
    auto* shield = new SymbolLabel(QStringLiteral("shield"), SemanticColor::info(), 14);
    // The symbol is decoration beside the heading, so it is given no name of its own.
    shield->setAccessibleName(QString());
    row->addWidget(shield, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);
    lines->addWidget(forumText(ForumLabels::actionKind(action.command), TextStyle::callout,
                               SystemColor::primaryLabel(), QFont::DemiBold));
    lines->addWidget(forumText(action.reason, TextStyle::caption, SystemColor::secondaryLabel()));
    lines->addWidget(
        forumText(action.moderator.displayName + QStringLiteral(" · ") + moment(action.timestamp),
                  TextStyle::caption2, SystemColor::tertiaryLabel()));
    // The stretch factor gives the texts all the width beside the symbol.
    row->addLayout(lines, 1);
}
