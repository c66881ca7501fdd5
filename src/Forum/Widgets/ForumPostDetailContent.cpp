/*
 * Lays out a post, its reactions, its comments and the composer in one scrolling column, and
 * passes what the user does to the screen object. present() stores the post, the offline state and
 * the time, then flattens the comments into m_thread. Comment rows are made lazily: m_rows holds
 * widgets for the first part of m_thread only, and grows when the view scrolls, is resized or gets
 * new data. Row i always shows entry i of m_thread, and most of the code below relies on that. The
 * stored post, state and time serve the rows made later.
 */
#include "Forum/Widgets/ForumPostDetailContent.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/TabChain.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/ForumRichTextLinks.h"
#include "Forum/Widgets/ForumBadgeView.h"
#include "Forum/Widgets/ForumCategoryBadge.h"
#include "Forum/Widgets/ForumCommentComposer.h"
#include "Forum/Widgets/ForumCommentRow.h"
#include "Forum/Widgets/ForumPostActionsMenu.h"
#include "Forum/Widgets/ForumReactionButton.h"
#include "Forum/Widgets/ForumRichText.h"
#include "Forum/Widgets/ForumTextLabel.h"
#include "Model/Common/DateFormatting.h"
#include "Platform/Core/ProcessFlags.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace DesignSystem;

namespace {

// Given as the reason beside the link while it is disabled.
const QString isolatedLinks = QStringLiteral("Links externos ficam isolados durante a automação.");

// A caption row of a label and its value; `value` may be a label or a control.
QWidget* labelledRow(const QString& label, QWidget* value)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* name = forumText(label, TextStyle::caption, SystemColor::secondaryLabel());
    name->setWordWrap(false);
    // Aligned to the top, so the label stays level with the first line of a value that wraps.
    layout->addWidget(name, 0, Qt::AlignTop);
    layout->addWidget(value, 1);
    return row;
}

} // namespace

// The screen is kept by reference and used by every handler, so it must outlive this widget. The
// handlers are connected once and read m_post when they run, so they act on the post shown then
// and need no reconnecting in present().
ForumPostDetailContent::ForumPostDetailContent(ForumPostDetailScreen& screen, QWidget* parent)
    : QWidget(parent), m_screen(screen), m_category(new ForumCategoryBadge(ForumCategory::other)),
      m_actions(new ForumPostActionsMenu),
      m_title(forumText({}, TextStyle::title2, SystemColor::primaryLabel(), QFont::Bold)),
      m_author(forumText({}, TextStyle::callout, SystemColor::primaryLabel(), QFont::DemiBold)),
      m_created(forumText({}, TextStyle::caption, SystemColor::secondaryLabel())),
      m_edited(forumText({}, TextStyle::caption, SystemColor::secondaryLabel())),
      m_body(new ForumRichText({}, std::nullopt, true)),
      m_appVersion(forumText({}, TextStyle::caption)),
      m_systemVersion(forumText({}, TextStyle::caption)),
      m_link(new StyledButton(ButtonStyle::content)),
      m_support(new ForumReactionButton(ForumReactionType::support)),
      m_useful(new ForumReactionButton(ForumReactionType::useful)), m_list(new QWidget),
      m_composer(new ForumCommentComposer(screen))
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    m_offline = new QWidget;
    auto* offline = new QHBoxLayout(m_offline);
    offline->setContentsMargins(0, 0, 0, 0);
    offline->setSpacing(5);
    offline->addWidget(new SymbolLabel(QStringLiteral("wifi.slash"), SemanticColor::warning(), 11));
    offline->addWidget(forumText(QStringLiteral("Exibindo a última versão carregada"),
                                 TextStyle::caption, SemanticColor::warning()),
                       1);
    column->addWidget(m_offline);

    auto* header = new QHBoxLayout;
    header->addWidget(m_category);
    header->addStretch();
    header->addWidget(m_actions);
    column->addLayout(header);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_title);
    m_authorRow = new QHBoxLayout;
    m_authorRow->setSpacing(6);
    m_author->setWordWrap(false);
    m_authorRow->addWidget(m_author);
    m_authorRow->addStretch();
    column->addLayout(m_authorRow);
    column->addWidget(m_created);
    column->addWidget(m_edited);
    m_body->setFont(textFont(TextStyle::body));
    // Setting the flags replaces the earlier ones, so selection and both ways of following a link
    // are named together.
    m_body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                    Qt::LinksAccessibleByKeyboard);
    column->addWidget(m_body);
    m_appVersionRow = labelledRow(QStringLiteral("Versão do app"), m_appVersion);
    column->addWidget(m_appVersionRow);
    m_systemVersionRow = labelledRow(QStringLiteral("Sistema"), m_systemVersion);
    column->addWidget(m_systemVersionRow);
    m_link->setSymbol(QStringLiteral("arrow.up.right.square"), 11);
    m_link->setContentPadding(QMargins(0, 3, 0, 3));
    m_link->setLabelFont(textFont(TextStyle::caption));
    m_link->setLabelLeading(true);
    // The accent as text: the plain accent falls to 3.4:1 on the column.
    m_link->setForeground(BrandAccent::text());
    m_link->setWhatsThis(QStringLiteral("Abre o link externo no navegador"));
    m_link->setAccessibleDescription(QStringLiteral("Abre o link externo no navegador"));
    m_link->setCursor(Qt::PointingHandCursor);
    // labelledRow() stretches its value over the rest of the row. The holder takes that width, and
    // the button inside keeps its own.
    auto* linkHolder = new QWidget;
    auto* linkLayout = new QHBoxLayout(linkHolder);
    linkLayout->setContentsMargins(0, 0, 0, 0);
    linkLayout->addWidget(m_link);
    linkLayout->addStretch();
    m_linkRow = labelledRow(QStringLiteral("Link"), linkHolder);
    column->addWidget(m_linkRow);
    // Uses the address stored by the last presentPost(), not the button's text, which may be
    // shortened.
    connect(m_link, &QAbstractButton::clicked, this, [this] {
        // The flags are read again: nothing opens while the process is isolated.
        ForumRichTextLinks::open(m_shownLink, ProcessFlags::current(),
                                 [](const QUrl& url) { return QDesktopServices::openUrl(url); });
    });

    auto* reactions = new QHBoxLayout;
    reactions->setSpacing(8);
    reactions->addWidget(m_support);
    reactions->addWidget(m_useful);
    reactions->addStretch();
    column->addLayout(reactions);
    column->addWidget(new Divider);
    column->addWidget(forumText(QStringLiteral("Comentários"), TextStyle::headline,
                                SystemColor::primaryLabel(), QFont::DemiBold));
    m_empty = forumText(QStringLiteral("Ainda não há comentários."), TextStyle::callout,
                        SystemColor::secondaryLabel());
    column->addWidget(m_empty);
    // The rows have a container of their own, so they can be appended at its end and still stand
    // above the composer.
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(10);
    column->addWidget(m_list);
    column->addWidget(m_composer);
    // Takes up the spare height, so a short post stays at the top instead of spreading out.
    column->addStretch();

    m_scroll = clearScrollArea(page, ScrollDirections::vertical);
    // Always shown, so the column keeps its width, and its text its line breaks, when added rows
    // make the page taller than the view.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);

    connect(m_support, &QAbstractButton::clicked, this,
            [this] { m_screen.react(m_post, ForumReactionType::support); });
    connect(m_useful, &QAbstractButton::clicked, this,
            [this] { m_screen.react(m_post, ForumReactionType::useful); });
    connect(m_actions, &ForumMoreActionsMenu::edit, this, [this] { m_screen.editPost(m_post); });
    connect(m_actions, &ForumMoreActionsMenu::remove, this,
            [this] { m_screen.requestDeletion(m_post); });
    connect(m_actions, &ForumMoreActionsMenu::report, this,
            [this] { m_screen.requestReport(m_post); });
    connect(m_actions, &ForumMoreActionsMenu::blockAuthor, this,
            [this] { m_screen.requestBlock(m_post.author); });
    // Scrolling is what brings in further rows; without this the thread would end at the first
    // batch.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ForumPostDetailContent::makeRowsInView);
}

// The order matters: the comment rows are described from m_post, m_isOffline and m_now, so these
// are set before presentComments(). They stay stored because a later scroll or resize makes rows
// from them without another call to present().
void ForumPostDetailContent::present(const ForumPostDetail& detail, bool offline,
                                     const QDateTime& now)
{
    m_isOffline = offline;
    m_now = now;
    presentPost(detail.post, offline, now);
    m_thread = ForumCommentThreads::rows(detail.comments);
    m_empty->setVisible(detail.comments.empty());
    m_list->setVisible(!detail.comments.empty());
    presentComments();
    m_composer->present(detail.post, offline);
}

void ForumPostDetailContent::presentPost(const ForumPost& post, bool offline, const QDateTime& now)
{
    m_post = post;
    m_offline->setVisible(offline);
    m_category->setCategory(post.category);
    m_actions->setFlags(m_screen.postActions(post, offline, now));
    setForumText(m_title, post.title);
    setForumText(m_author, post.author.displayName);
    // Index 1 puts the badge between the author's name and the stretch that ends the row.
    ForumBadgeView::place(m_authorRow, 1, m_authorBadge, post.author.badge);
    const QString created = formattedPTBR(post.createdAt, DateStyle::long_, TimeStyle::shortened);
    setForumText(m_created, created);
    m_edited->setVisible(post.editedAt.has_value());
    // Without an edit date the label keeps its old text, which does no harm, as it was hidden just
    // above.
    if (post.editedAt) {
        const QString edited =
            QStringLiteral("Editado em ") +
            formattedPTBR(*post.editedAt, DateStyle::abbreviated, TimeStyle::shortened);
        setForumText(m_edited, edited);
    }
    m_body->setValue(post.body);
    m_appVersionRow->setVisible(post.appVersion.has_value());
    setForumText(m_appVersion, post.appVersion.value_or(QString()));
    m_systemVersionRow->setVisible(post.macOSVersion.has_value());
    setForumText(m_systemVersion, post.macOSVersion.value_or(QString()));
    // Without a link the row is hidden and the stored address is emptied, so the previous post's
    // address does not linger.
    const std::optional<QUrl> link = ForumPostDetailScreen::shownLink(post);
    m_linkRow->setVisible(link.has_value());
    m_shownLink = link.value_or(QUrl());
    if (link) {
        const QString address = link->toString(QUrl::FullyEncoded);
        // Cut in the middle beyond 520 pixels, so the start and the end of the address both stay
        // readable; the accessible name keeps it whole.
        m_link->setText(fontMetrics().elidedText(address, Qt::ElideMiddle, 520));
        m_link->setAccessibleName(address);
        const bool isolated = ProcessFlags::current().isIsolated();
        m_link->setEnabled(!isolated);
        appDisabled(m_link, isolated, isolatedLinks);
    }
    const bool reacts = m_screen.postReactionsEnabled(post, offline);
    // False for a moderated or removed post. It is passed apart from `reacts`, so a button can
    // tell a post that is closed to reactions from one this user cannot react to now.
    const bool stands = !post.isModerated() && !post.isTombstone();
    m_support->setSummary(post.counters.reactions, reacts, stands);
    m_useful->setSummary(post.counters.reactions, reacts, stands);
}

ForumReactionButton* ForumPostDetailContent::reactionButton(ForumReactionType type) const
{
    return type == ForumReactionType::support ? m_support : m_useful;
}

// Asks whether the row would show if this widget did, so the answer is right even before the
// window is on screen. Null means the post has no link to show.
StyledButton* ForumPostDetailContent::linkButton() const
{
    return m_linkRow->isVisibleTo(this) ? m_link : nullptr;
}

// Reuses the rows by position instead of rebuilding them. With 8 rows made and 5 entries left,
// three are deleted from the end and rows 0 to 4 are refilled, perhaps with other comments than
// before. Surplus rows must go first, since the loop after it indexes m_thread by row number.
void ForumPostDetailContent::presentComments()
{
    while (m_rows.size() > m_thread.size()) {
        delete m_rows.back();
        m_rows.pop_back();
    }
    for (size_t index = 0; index < m_rows.size(); ++index) {
        const ForumCommentThreads::Row& row = m_thread[index];
        m_rows[index]->setComment(
            row.comment, m_screen.commentRow(row.comment, row.isReply, m_post, m_isOffline, m_now));
    }
    // The new thread may be longer, or the refilled rows shorter, so the view may now have room
    // for more.
    makeRowsInView();
}

// A taller view can uncover space below the last row made without any scrolling.
void ForumPostDetailContent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    makeRowsInView();
}

// Makes rows until they end below `reach`, measured from the top of the page. Scrolled to 300 with
// a view 600 high, the reach is 300 + 2 * 600 = 1500. The minimum of 400 still gives a reach of
// 800 at the top when the view has little or no height yet. Rows already made are kept when the
// user scrolls back.
void ForumPostDetailContent::makeRowsInView()
{
    const QWidget* viewport = m_scroll->viewport();
    // A screen's height beyond what shows, so a row is there before it scrolls in.
    const int reach =
        m_scroll->verticalScrollBar()->value() + 2 * std::max(viewport->height(), 400);
    // Where the made rows end, from their own heights: a row just added has no place yet.
    int madeBottom = m_list->mapTo(m_scroll->widget(), QPoint(0, 0)).y();
    for (const ForumCommentRow* row : m_rows)
        madeBottom += row->sizeHint().height() + m_listLayout->spacing();
    // The number of rows made is also the index of the next entry. If the rows end at 1400 and the
    // reach is 1500, a row of 90 with its spacing of 10 brings them to 1500 and the loop stops.
    while (m_rows.size() < m_thread.size() && madeBottom < reach) {
        const ForumCommentThreads::Row& row = m_thread[m_rows.size()];
        ForumCommentRow* made = makeRow();
        // Filled before it is measured below, because its height depends on the comment.
        made->setComment(row.comment,
                         m_screen.commentRow(row.comment, row.isReply, m_post, m_isOffline, m_now));
        m_rows.push_back(made);
        m_listLayout->addWidget(made);
        madeBottom += made->sizeHint().height() + m_listLayout->spacing();
    }
    // Runs even when no row was added, as presentComments() may have deleted or refilled some.
    chainFocus();
}

// Rows are made after the composer, so Tab is told the reading order: the post's reactions,
// each row's controls, then the composer.
void ForumPostDetailContent::chainFocus()
{
    QList<QWidget*> order{m_useful};
    // The test is on the TabFocus bit, which StrongFocus includes and ClickFocus does not. Hidden
    // or disabled controls may be listed too; Qt passes over them as Tab moves.
    for (ForumCommentRow* row : m_rows)
        for (QWidget* control : row->findChildren<QWidget*>())
            if (control->focusPolicy() & Qt::TabFocus)
                order << control;
    order << m_composer->field() << m_composer->sendButton();
    DesignSystem::chainTabOrder(order);
}

// The row has no parent until makeRowsInView() adds it to the list's layout. The handlers hold the
// bare row pointer, which is sound because only that row's own signals run them and its deletion
// ends the connections.
ForumCommentRow* ForumPostDetailContent::makeRow()
{
    auto* row = new ForumCommentRow;
    // Each action asks for the row's comment as it is now, not as it was when the row was made.
    connect(row, &ForumCommentRow::react, this,
            [this, row](ForumReactionType type) { m_screen.react(row->comment(), type); });
    connect(row, &ForumCommentRow::reply, this, [this, row] { m_screen.replyTo(row->comment()); });
    connect(row, &ForumCommentRow::edit, this,
            [this, row] { m_screen.editComment(row->comment()); });
    connect(row, &ForumCommentRow::remove, this,
            [this, row] { m_screen.requestDeletion(row->comment()); });
    connect(row, &ForumCommentRow::report, this,
            [this, row] { m_screen.requestReport(row->comment()); });
    connect(row, &ForumCommentRow::blockAuthor, this,
            [this, row] { m_screen.requestBlock(row->comment().author); });
    return row;
}

#include "moc_ForumPostDetailContent.cpp"
