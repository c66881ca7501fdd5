/*
 * Builds a feed card once and refills it for whichever post it is given. The upper part is one
 * large button whose contents let the mouse through, and the footer holds controls that act for
 * themselves; clicks on either leave as the card's own signals. setPost() stores the post, updates
 * each part from it and the flags, and ends in setNow(), which can also be called alone to move
 * the time on. The card changes nothing in the post when a reaction is clicked: new counts arrive
 * with the next setPost().
 */
#include "Forum/Widgets/ForumPostCard.h"

#include "DesignSystem/Controls/AppCardSurface.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/ForumPostCardText.h"
#include "Forum/ForumRelativeTime.h"
#include "Forum/Widgets/ForumBadgeView.h"
#include "Forum/Widgets/ForumCardButton.h"
#include "Forum/Widgets/ForumCategoryBadge.h"
#include "Forum/Widgets/ForumPostActionsMenu.h"
#include "Forum/Widgets/ForumReactionButton.h"
#include "Forum/Widgets/ForumRichText.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>
#include <QMouseEvent>

using namespace DesignSystem;

ForumPostCard::ForumPostCard(QWidget* parent)
    : QWidget(parent), m_main(new ForumCardButton),
      m_category(new ForumCategoryBadge(ForumCategory::other)),
      m_edited(
          forumText(QStringLiteral("Editado"), TextStyle::caption2, SystemColor::secondaryLabel())),
      m_time(forumText({}, TextStyle::caption, SystemColor::secondaryLabel())),
      m_title(forumText({}, TextStyle::headline, SystemColor::primaryLabel(), QFont::DemiBold)),
      m_excerpt(new ForumRichText({}, 3, false)),
      m_author(forumText({}, TextStyle::caption, SystemColor::primaryLabel(), QFont::Medium)),
      m_locked(new QWidget), m_support(new ForumReactionButton(ForumReactionType::support)),
      m_useful(new ForumReactionButton(ForumReactionType::useful)),
      m_comments(forumText({}, TextStyle::caption, SystemColor::secondaryLabel())),
      m_actions(new ForumPostActionsMenu)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_main->setFocusPolicy(Qt::StrongFocus);
    m_main->setWhatsThis(QStringLiteral("Abre os detalhes e comentários"));
    auto* main = new QVBoxLayout(m_main);
    main->setContentsMargins(14, 12, 14, 12);
    main->setSpacing(6);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(m_category);
    header->addWidget(m_edited);
    header->addStretch();
    m_time->setWordWrap(false);
    header->addWidget(m_time);
    main->addLayout(header);
    // Room for two lines and 2 pixels to spare: a line spacing of 17 gives 36. A longer title is
    // cut off there, so it cannot stretch the card.
    m_title->setMaximumHeight(m_title->fontMetrics().lineSpacing() * 2 + 2);
    main->addWidget(m_title);
    main->addWidget(m_excerpt);
    m_authorRow = new QHBoxLayout;
    m_authorRow->setSpacing(6);
    m_author->setWordWrap(false);
    m_authorRow->addWidget(m_author);
    auto* locked = new QHBoxLayout(m_locked);
    locked->setContentsMargins(0, 0, 0, 0);
    locked->setSpacing(3);
    locked->addWidget(new SymbolLabel(QStringLiteral("lock.fill"), SemanticColor::warning(), 10));
    auto* lockedText = forumText(QStringLiteral("Comentários bloqueados"), TextStyle::caption,
                                 SemanticColor::warning());
    lockedText->setWordWrap(false);
    locked->addWidget(lockedText);
    m_authorRow->addWidget(m_locked);
    m_authorRow->addStretch();
    main->addLayout(m_authorRow);
    // Presses on the labels must reach the button beneath them. This runs after every row has been
    // added to the button's layout, because only then are the labels its descendants; the search
    // is recursive, so it also covers the lock's icon and text. A widget added later needs the
    // attribute set on its own, as setPost() does for the badge.
    for (QWidget* passive : m_main->findChildren<QWidget*>())
        passive->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_main, &QAbstractButton::clicked, this, &ForumPostCard::open);
    column->addWidget(m_main);
    column->addWidget(new Divider);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(12, 6, 10, 6);
    footer->setSpacing(8);
    footer->addWidget(m_support);
    footer->addWidget(m_useful);
    auto* comments = new QHBoxLayout;
    comments->setSpacing(3);
    comments->addWidget(
        new SymbolLabel(QStringLiteral("bubble.left"), SystemColor::secondaryLabel(), 11));
    m_comments->setWordWrap(false);
    comments->addWidget(m_comments);
    footer->addLayout(comments);
    footer->addStretch();
    footer->addWidget(m_actions);
    column->addLayout(footer);
    // The card only reports the wish to react; whether that adds or removes a reaction is left to
    // the receiver.
    connect(m_support, &QAbstractButton::clicked, this,
            [this] { emit react(ForumReactionType::support); });
    connect(m_useful, &QAbstractButton::clicked, this,
            [this] { emit react(ForumReactionType::useful); });
    connect(m_actions, &ForumPostActionsMenu::edit, this, &ForumPostCard::edit);
    connect(m_actions, &ForumPostActionsMenu::remove, this, &ForumPostCard::remove);
    connect(m_actions, &ForumPostActionsMenu::report, this, &ForumPostCard::report);
    connect(m_actions, &ForumPostActionsMenu::blockAuthor, this, &ForumPostCard::blockAuthor);

    AppCardState state;
    // No hover gradient: laid over the footer, it would take a filled reaction's text below
    // 4.5:1. The card still opens on a click and shows its selection.
    state.isInteractive = false;
    state.animatesHover = false;
    state.cornerRadius = 8;
    m_surface = new AppCardSurface(AppCardRole::standard, state, content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_surface);
}

void ForumPostCard::setPost(const ForumPost& post, const ForumPostCardFlags& flags,
                            const QDateTime& now)
{
    m_post = post;
    // Starts from the surface's present state and changes the selection alone, so the radius and
    // the hover switches set in the constructor survive.
    AppCardState state = m_surface->cardState();
    state.isSelected = flags.isSelected;
    m_surface->setCardState(state);
    m_category->setCategory(post.category);
    m_edited->setVisible(post.editedAt.has_value());
    setForumText(m_title, post.title);
    m_excerpt->setValue(post.body);
    // A moderated or removed post stays in the feed, but its excerpt turns secondary and its
    // reactions are closed below.
    const bool faded = post.isModerated() || post.isTombstone();
    m_excerpt->setSecondary(faded);
    setForumText(m_author, post.author.displayName);
    // Index 1 is right after the author's name and before the lock notice. The badge pointer may
    // be null afterwards, hence the check, and a new badge has missed the constructor's loop.
    ForumBadgeView::place(m_authorRow, 1, m_authorBadge, post.author.badge);
    if (m_authorBadge)
        m_authorBadge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_locked->setVisible(post.status == ForumPostStatus::locked);
    // The button stands for all the text inside it, so it carries the title's name. This follows
    // the title's update, or a reused card would announce the previous post.
    m_main->setAccessibleName(m_title->accessibleName());
    m_main->setAccessibleDescription(
        ForumPostCardText::accessibilityValue(post) +
        (flags.isSelected ? QStringLiteral(", selecionado") : QString()));
    // The permission and the post's own state are passed separately. With canReact on a removed
    // post the buttons get false, false; on a normal post without canReact they get false, true.
    const bool reacts = flags.canReact && !faded;
    m_support->setSummary(post.counters.reactions, reacts, !faded);
    m_useful->setSummary(post.counters.reactions, reacts, !faded);
    m_comments->setText(QString::number(post.counters.commentCount));
    m_comments->setAccessibleName(ForumPostCardText::commentCountName(post.counters.commentCount));
    // The values are positional, so their order must match the fields of ForumPostActionFlags.
    // Report and block are masked for the user's own post: even with canReport and canBlock set,
    // an own post ends with false, false.
    m_actions->setFlags({flags.isOwnPost, flags.canEdit, flags.canDelete,
                         flags.canReport && !flags.isOwnPost, flags.canBlock && !flags.isOwnPost});
    setNow(now);
}

// Reads the creation date from the stored post, which is why setPost() stores the post first and
// calls this last.
void ForumPostCard::setNow(const QDateTime& now)
{
    m_time->setText(ForumRelativeTime::text(m_post.createdAt, now));
}

// Anything but `support` gets the `useful` button, so a third reaction type would need a case
// here.
ForumReactionButton* ForumPostCard::reactionButton(ForumReactionType type) const
{
    return type == ForumReactionType::support ? m_support : m_useful;
}

// Presses land here when no child has taken them. The base class is not called, so the event stays
// accepted and does not travel on to the card's parent, whichever button was pressed. The post
// opens on the press here, but on the completed click in the main button.
void ForumPostCard::mousePressEvent(QMouseEvent* event)
{
    // The footer's empty part opens the post too.
    if (event->button() == Qt::LeftButton)
        emit open();
}

#include "moc_ForumPostCard.cpp"
