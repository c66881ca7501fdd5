/*
 * Builds the widgets of a row once and refills them on each setComment(), so the same row can show
 * one comment after another. What the row offers follows from two inputs, the state of the comment
 * and the flags handed in with it. Both are stored, since the accessors and paintEvent() read them
 * later. Clicks and menu choices only leave as signals; the row changes nothing of itself until
 * setComment() is called again.
 */
#include "Forum/Widgets/ForumCommentRow.h"

#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "Forum/Widgets/ForumBadgeView.h"
#include "Forum/Widgets/ForumCommentActionsMenu.h"
#include "Forum/Widgets/ForumReactionButton.h"
#include "Forum/Widgets/ForumRichText.h"
#include "Forum/Widgets/ForumTextLabel.h"
#include "Model/Common/DateFormatting.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace DesignSystem;

ForumCommentRow::ForumCommentRow(QWidget* parent)
    : QWidget(parent), m_column(new QVBoxLayout(this)),
      m_author(forumText({}, TextStyle::callout, SystemColor::primaryLabel(), QFont::DemiBold)),
      m_header(new QHBoxLayout),
      m_time(forumText({}, TextStyle::caption2, SystemColor::secondaryLabel())),
      m_text(new ForumRichText({}, std::nullopt, true)),
      m_support(new ForumReactionButton(ForumReactionType::support)),
      m_useful(new ForumReactionButton(ForumReactionType::useful)),
      m_reply(new StyledButton(ButtonStyle::content)), m_actions(new ForumCommentActionsMenu)
{
    m_column->setContentsMargins(10, 10, 10, 10);
    m_column->setSpacing(8);
    m_header->setSpacing(6);
    m_author->setWordWrap(false);
    m_header->addWidget(m_author);
    m_header->addStretch();
    m_time->setWordWrap(false);
    m_header->addWidget(m_time);
    m_column->addLayout(m_header);
    m_text->setFont(textFont(TextStyle::callout));
    m_column->addWidget(m_text);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(7);
    actions->addWidget(m_support);
    actions->addWidget(m_useful);
    m_reply->setText(QStringLiteral("Responder"));
    m_reply->setSymbol(QStringLiteral("arrowshape.turn.up.left"), 11);
    m_reply->setLabelFont(textFont(TextStyle::caption));
    m_reply->setContentPadding(QMargins(6, 3, 6, 3));
    m_reply->setAccessibleName(QStringLiteral("Responder"));
    m_reply->setCursor(Qt::PointingHandCursor);
    actions->addWidget(m_reply);
    actions->addStretch();
    actions->addWidget(m_actions);
    m_column->addLayout(actions);

    // The signal carries the type of reaction but not the comment, so a receiver that needs the
    // comment reads it from comment().
    connect(m_support, &QAbstractButton::clicked, this,
            [this] { emit react(ForumReactionType::support); });
    connect(m_useful, &QAbstractButton::clicked, this,
            [this] { emit react(ForumReactionType::useful); });
    connect(m_reply, &QAbstractButton::clicked, this, &ForumCommentRow::reply);
    connect(m_actions, &ForumMoreActionsMenu::edit, this, &ForumCommentRow::edit);
    connect(m_actions, &ForumMoreActionsMenu::remove, this, &ForumCommentRow::remove);
    connect(m_actions, &ForumMoreActionsMenu::report, this, &ForumCommentRow::report);
    connect(m_actions, &ForumMoreActionsMenu::blockAuthor, this, &ForumCommentRow::blockAuthor);
}

void ForumCommentRow::setComment(const ForumComment& comment, const ForumCommentRowFlags& flags)
{
    m_comment = comment;
    m_flags = flags;
    // Set on each call because a row may change between root and reply. A root has a left margin
    // of 10 and a reply 10 + 14 = 24; only the contents move in, as the background is painted over
    // the whole widget.
    m_column->setContentsMargins(10 + (flags.isReply ? replyIndent : 0), 10, 10, 10);
    setForumText(m_author, comment.author.displayName);
    // Index 1 lies between the author at 0 and the stretch, so the badge stays beside the name and
    // the time keeps to the far end.
    ForumBadgeView::place(m_header, 1, m_badge, comment.author.badge);
    const QString time =
        formattedPTBR(comment.createdAt, DateStyle::abbreviated, TimeStyle::shortened);
    setForumText(m_time, time);
    // A tombstone or a moderated comment is not standing: its text is dimmed, and it takes no
    // reaction and no reply, whatever the flags allow.
    const bool standing = !comment.isTombstone() && !comment.isModerated();
    m_text->setValue(comment.body);
    m_text->setSecondary(!standing);
    const bool reacts = flags.canReact && standing;
    m_support->setSummary(comment.reactions, reacts, standing);
    m_useful->setSummary(comment.reactions, reacts, standing);
    // All three conditions must hold. A reply shows no button even when canReply is set, and
    // neither does a root that was moderated.
    m_reply->setVisible(!flags.isReply && flags.canReply && standing);
    m_actions->setFlags(flags.actions());
    setAccessibleName(
        (flags.isReply ? QStringLiteral("Resposta de ") : QStringLiteral("Comentário de ")) +
        comment.author.displayName);
    // The bar of a reply is painted from m_flags, not held by a child widget, so the row has to
    // ask for a repaint itself.
    update();
}

ForumReactionButton* ForumCommentRow::reactionButton(ForumReactionType type) const
{
    // Two buttons exist, and a type other than support gets the useful one.
    return type == ForumReactionType::support ? m_support : m_useful;
}

StyledButton* ForumCommentRow::replyButton() const
{
    // isVisibleTo() asks whether the button would show once the row does. isVisible() would be
    // false for as long as the row or a parent is hidden, and an offered reply would then be
    // reported as null.
    return m_reply->isVisibleTo(this) ? m_reply : nullptr;
}

void ForumCommentRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Light enough that a badge's text keeps 4.5:1 on it.
    painter.setBrush(SystemColor::secondaryLabel().withOpacity(0.03).resolve(this));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
    if (m_flags.isReply) {
        painter.setBrush(BrandColor::ink().withOpacity(0.35).resolve(this));
        // Drawn after the background so that it lies on top. The bar is 2 wide and stops 8 short
        // of the top and bottom: in a row 60 high it runs from 8 to 52.
        painter.drawRect(QRectF(0, 8, 2, height() - 16));
    }
}

#include "moc_ForumCommentRow.cpp"
