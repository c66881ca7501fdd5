/*
 * Draws the forum feed from the state of its screen and model. User actions go to the screen or
 * the model, whose change signals come back to refresh, which updates the filter bar, notices,
 * content and sheets from scratch. The load phase decides which parts show, and post cards are
 * made only as scrolling nears them. Card i shows post i throughout, so refreshCards and
 * makeCardsInView must keep cards in the order of the posts. Sheets follow the screen's state too:
 * presentSheets opens what the screen asks for, and a finished sheet reports back to it.
 */
#include "Forum/Widgets/ForumView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/ForumCommunityRules.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/Widgets/ForumCommunityRulesSheet.h"
#include "Forum/Widgets/ForumComposerView.h"
#include "Forum/Widgets/ForumConfirmation.h"
#include "Forum/Widgets/ForumFeedNotices.h"
#include "Forum/Widgets/ForumFeedSkeleton.h"
#include "Forum/Widgets/ForumFilterBar.h"
#include "Forum/Widgets/ForumMaintainerCTA.h"
#include "Forum/Widgets/ForumPermissionNotice.h"
#include "Forum/Widgets/ForumPostCard.h"
#include "Forum/Widgets/ForumReportSheet.h"
#include "Forum/Widgets/ForumTextLabel.h"
#include "Platform/Core/Clock.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

using namespace DesignSystem;
using Kind = ForumLoadPhase::Kind;

namespace {

AppActionButton* actionButton(const QString& title, std::optional<QString> symbol,
                              AppActionButtonVariant variant, std::function<void()> action)
{
    return new AppActionButton(title, {.systemImage = std::move(symbol), .variant = variant},
                               std::move(action));
}

} // namespace

// The widgets made here without a parent get one when they are put in the page's layouts. The
// connections come after the whole page is built, because the slots touch nearly all of it.
ForumView::ForumView(ForumFeedScreen& screen, QWidget* parent)
    : QWidget(parent), m_screen(screen), m_filterBar(new ForumFilterBar),
      m_notices(new ForumFeedNotices(screen)), m_skeleton(new ForumFeedSkeleton),
      m_permission(new ForumPermissionNotice([&screen] { screen.retry(); })), m_list(new QWidget),
      m_loadingMore(forumText(QStringLiteral("Carregando mais publicações…"), TextStyle::callout,
                              SystemColor::secondaryLabel())),
      m_maintainer(new ForumMaintainerCTA), m_toast(new ToastMessage(this))
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto* actions = new QWidget;
    // Beside a narrow feed the three buttons of a moderator wrap rather than squeeze.
    auto* actionRow = new FlowLayout(8, actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->addWidget(actionButton(QStringLiteral("Regras da comunidade"), std::nullopt,
                                      AppActionButtonVariant::secondary,
                                      [this] { m_screen.presentRules(); }));
    // Kept in a member because refresh shows or hides it by what the screen offers; the buttons
    // beside it are permanent.
    m_moderationButton =
        actionButton(QStringLiteral("Moderação"), QStringLiteral("shield"),
                     AppActionButtonVariant::secondary, [this] { m_screen.presentModeration(); });
    actionRow->addWidget(m_moderationButton);
    actionRow->addWidget(actionButton(QStringLiteral("Criar publicação"), QStringLiteral("plus"),
                                      AppActionButtonVariant::primary,
                                      [this] { m_screen.requestComposer(); }));
    column->addWidget(new ScreenHeader(
        QStringLiteral("Fórum dos Pelmar"),
        {.systemImage = QStringLiteral("bubble.left.and.bubble.right"),
         .subtitle =
             QStringLiteral("Feedback para melhorar o Orv-Velmo; relatos de bug são privados"),
         .actions = actions}));
    column->addWidget(m_filterBar);
    column->addWidget(m_notices);

    column->addWidget(m_skeleton);
    auto* banner = new ForumNoticeSurface(SemanticColor::warning(), 0.08, std::nullopt, 12, 0);
    auto* bannerRow = new QHBoxLayout;
    bannerRow->setSpacing(6);
    bannerRow->addWidget(
        new SymbolLabel(QStringLiteral("wifi.slash"), SemanticColor::warning(), 13));
    bannerRow->addWidget(forumText(QStringLiteral("Offline: exibindo publicações já carregadas."),
                                   TextStyle::callout, SystemColor::primaryLabel()),
                         1);
    bannerRow->addWidget(actionButton(QStringLiteral("Tentar novamente"), std::nullopt,
                                      AppActionButtonVariant::secondary,
                                      [this] { m_screen.retry(); }));
    banner->body()->addLayout(bannerRow);
    m_offlineBanner = banner;
    column->addWidget(m_offlineBanner);
    column->addWidget(m_permission);
    // An empty layout that holds the placeholder's position above the list, so showPlaceholder can
    // replace the widget without searching for its place in the column.
    m_placeholderSlot = new QVBoxLayout;
    column->addLayout(m_placeholderSlot);

    // Cards are only appended to this layout and removed from its end, which keeps it in step with
    // m_cards.
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(12);
    column->addWidget(m_list);
    m_loadingMore->setAlignment(Qt::AlignCenter);
    m_loadingMore->setContentsMargins(0, 10, 0, 10);
    column->addWidget(m_loadingMore);
    m_loadMore = actionButton(QStringLiteral("Carregar mais"), std::nullopt,
                              AppActionButtonVariant::secondary, [this] { m_screen.loadMore(); });
    column->addWidget(m_loadMore, 0, Qt::AlignHCenter);
    column->addSpacing(4);
    column->addWidget(m_maintainer);
    column->addStretch();

    // The page becomes the scroll area's widget, the coordinate space in which makeCardsInView
    // compares card positions with the scroll value.
    m_scroll = clearScrollArea(page, ScrollDirections::vertical);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    toast(this, m_toast, AppToastTone::info);

    // The filter bar writes straight to the model. The model's change then leads to refresh, which
    // puts the model's values back in the bar, so the model stays the one source of what is
    // chosen.
    ForumPresentationModel& model = m_screen.model();
    connect(m_filterBar, &ForumFilterBar::searchTextEdited, &model,
            &ForumPresentationModel::setSearchText);
    connect(m_filterBar, &ForumFilterBar::categoryChosen, &model,
            &ForumPresentationModel::setSelectedCategory);
    connect(m_filterBar, &ForumFilterBar::sortChosen, &model,
            &ForumPresentationModel::setSelectedSort);
    connect(&model, &ForumPresentationModel::changed, this, &ForumView::refresh);
    connect(&m_screen, &ForumFeedScreen::changed, this, &ForumView::refresh);
    // These two signals take narrower paths than refresh: the first renews the cards with their
    // flags, the second only the time they are drawn against.
    connect(&m_screen, &ForumFeedScreen::editWindowsChanged, this, &ForumView::refreshCards);
    connect(&m_screen, &ForumFeedScreen::timesChanged, this, &ForumView::refreshTimes);
    // The window shows the model's feedback and clears it once shown.
    connect(&model, &ForumPresentationModel::transientMessageChanged, this, [this, &model] {
        // Only a message that is present is passed on, so clearing the model's message after the
        // toast has emptied does not reach the toast again.
        if (model.transientMessage())
            m_toast->setMessage(model.transientMessage());
    });
    connect(m_toast, &ToastMessage::messageChanged, this, [this, &model] {
        if (!m_toast->hasMessage())
            model.setTransientMessage(std::nullopt);
    });
    // Scrolling is one of the three things that bring more cards; a resize and a refresh are the
    // others.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ForumView::makeCardsInView);
    // The signals tell only of later changes, so the state the screen already has is drawn here,
    // including a sheet it already asks for.
    refresh();
}

ForumView::~ForumView()
{
    // An open sheet goes with the view's children, after its filter bar and cards: the model's
    // change its going announces (the moderation console empties the model's moderation) must
    // not refresh what is no longer there.
    disconnect(&m_screen.model(), nullptr, this, nullptr);
    // With no signal or slot named, this cuts all connections from the screen to this view, those
    // to lambdas with the view as context included.
    disconnect(&m_screen, nullptr, this, nullptr);
}

void ForumView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_screen.shown();
}

void ForumView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_screen.hidden();
}

void ForumView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A taller viewport reaches further down the feed without any scrolling, so cards may be due
    // now.
    makeCardsInView();
}

void ForumView::refresh()
{
    const ForumPresentationModel& model = m_screen.model();
    m_filterBar->setValues(model.searchText(), model.selectedCategory(), model.selectedSort(),
                           model.canReadBugs());
    m_notices->refresh();
    m_moderationButton->setVisible(m_screen.offersModeration());
    refreshContent();
    presentSheets();
}

void ForumView::refreshContent()
{
    const ForumPresentationModel& model = m_screen.model();
    const ForumLoadPhase& phase = model.phase();
    // Idle looks like loading, so the skeleton is there before the first load has begun.
    const bool loading = phase.is(Kind::idle) || phase.is(Kind::loading);
    const bool cached = phase.is(Kind::offline) && phase.hasCachedContent;
    // A permission phase keeps posts that are already there: with three posts both the notice and
    // the list show, with none only the notice does.
    const bool listed =
        phase.is(Kind::loaded) || cached || (phase.is(Kind::permission) && !model.posts().empty());
    m_skeleton->setVisible(loading);
    m_offlineBanner->setVisible(cached);
    m_permission->setVisible(phase.is(Kind::permission));
    m_permission->setTexts(m_screen.permissionTitle(), phase.message);
    // At most one placeholder applies. Offline with cached content has the banner and the list
    // instead, and the phases left over fall to the last call, whose empty title removes the
    // placeholder.
    if (phase.is(Kind::empty))
        showPlaceholder(QStringLiteral("bubble.left.and.bubble.right"),
                        QStringLiteral("Nenhuma publicação encontrada"),
                        QStringLiteral("Altere os filtros ou seja a primeira pessoa a publicar."),
                        false);
    else if (phase.is(Kind::offline) && !cached)
        showPlaceholder(QStringLiteral("wifi.slash"), QStringLiteral("Fórum indisponível offline"),
                        QStringLiteral("Ainda não há publicações carregadas neste computador."),
                        true);
    else if (phase.is(Kind::failure))
        showPlaceholder(QStringLiteral("exclamationmark.triangle.fill"),
                        QStringLiteral("Não foi possível carregar o Fórum"), phase.message, true);
    else
        showPlaceholder({}, {}, {}, false);
    // Set before refreshCards below, which reads it to decide whether to keep any cards.
    m_isListed = listed;
    m_list->setVisible(listed);
    m_loadingMore->setVisible(listed && model.isLoadingMore());
    // The button and the loading line take turns, and without a next cursor there is nothing more
    // to ask for.
    m_loadMore->setVisible(listed && !model.isLoadingMore() && model.nextCursor());
    m_maintainer->setVisible(listed || phase.is(Kind::empty));
    refreshCards();
}

void ForumView::showPlaceholder(const QString& symbol, const QString& title,
                                const QString& description, bool retries)
{
    // Refreshes come often, so a placeholder with the same symbol and texts is left in place. A
    // failure with a new message gives another key and is built again.
    const QString key = symbol + title + description;
    if (key == m_placeholderKey)
        return;
    m_placeholderKey = key;
    // Deleting the widget also takes it out of the slot's layout, so the slot never holds two.
    delete m_placeholder;
    m_placeholder = nullptr;
    if (title.isEmpty())
        return;
    m_placeholder = new QWidget;
    auto* column = new QVBoxLayout(m_placeholder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* unavailable = new ContentUnavailableView(symbol, title, description);
    unavailable->setFixedHeight(retries ? 250 : 230);
    column->addWidget(unavailable);
    if (retries)
        column->addWidget(actionButton(QStringLiteral("Tentar novamente"), std::nullopt,
                                       AppActionButtonVariant::secondary,
                                       [this] { m_screen.retry(); }),
                          0, Qt::AlignHCenter);
    m_placeholderSlot->addWidget(m_placeholder);
    DesignSystem::showLaidOutChildren(*m_placeholderSlot);
}

// Reuses cards by position, not by post: a card may be given another post. Cards made beyond the
// posts are deleted, and makeCardsInView then adds what is lacking.
void ForumView::refreshCards()
{
    const std::vector<ForumPost>& posts = m_screen.model().posts();
    // With 12 cards and a filter that leaves 5 posts, 5 cards are kept and the last 7 deleted.
    // When the list is not shown, none is kept.
    const size_t keep = m_isListed ? std::min(posts.size(), m_cards.size()) : 0;
    while (m_cards.size() > keep) {
        delete m_cards.back();
        m_cards.pop_back();
    }
    // One reading of the clock serves all cards, so their relative times agree.
    const QDateTime now = m_screen.clock().now();
    for (size_t index = 0; index < m_cards.size(); ++index)
        m_cards[index]->setPost(posts[index], m_screen.cardFlags(posts[index]), now);
    makeCardsInView();
}

void ForumView::makeCardsInView()
{
    if (!m_isListed)
        return;
    const std::vector<ForumPost>& posts = m_screen.model().posts();
    // The reach is measured from the top of the page. Scrolled to 1000 with a viewport of 600, it
    // is 1000 + 2 × 600 = 2200, which is 600 past the visible bottom at 1600. A viewport under 400
    // counts as 400, so a view with little or no height yet still gets its first cards.
    const QWidget* viewport = m_scroll->viewport();
    // A screen's height beyond what shows, so a card is there before it scrolls in.
    const int reach =
        m_scroll->verticalScrollBar()->value() + 2 * std::max(viewport->height(), 400);
    // Where the made cards end, from their own heights: a card just added has no place yet.
    int madeBottom = m_list->mapTo(m_scroll->widget(), QPoint(0, 0)).y();
    // Spacing is counted after each card, so the sum is where the next one would start: three
    // cards of 150 with spacing 12 end at 3 × 162 = 486 below the list's top.
    for (const ForumPostCard* card : m_cards)
        madeBottom += card->sizeHint().height() + m_listLayout->spacing();
    const QDateTime now = m_screen.clock().now();
    // The number of cards made is also the index of the next post. The loop stops when the posts
    // run out or the cards pass the reach, so a long feed costs only the cards near the view.
    while (m_cards.size() < posts.size() && madeBottom < reach) {
        ForumPostCard* card = makeCard();
        const ForumPost& post = posts[m_cards.size()];
        // The post is set before the height is read below, since the size hint depends on the
        // card's content.
        card->setPost(post, m_screen.cardFlags(post), now);
        m_cards.push_back(card);
        m_listLayout->addWidget(card);
        madeBottom += card->sizeHint().height() + m_listLayout->spacing();
        // Told last, when the card is already counted in m_cards and placed in the layout, and
        // only for cards made here, not for those refreshCards reuses.
        m_screen.cardAppeared(post);
    }
    DesignSystem::showLaidOutChildren(*m_listLayout);
}

// Returns a card without a post or a parent: the caller sets the post and adds it to the list. The
// lambdas may hold the card's pointer because it is the card itself that emits the signals, so
// they cannot run after it is deleted.
ForumPostCard* ForumView::makeCard()
{
    auto* card = new ForumPostCard;
    // Each action asks for the card's post as it is now, not as it was when the card was made.
    connect(card, &ForumPostCard::open, this, [this, card] { m_screen.openPost(card->post()); });
    connect(card, &ForumPostCard::edit, this, [this, card] { m_screen.editPost(card->post()); });
    connect(card, &ForumPostCard::remove, this,
            [this, card] { m_screen.requestDeletion(card->post()); });
    connect(card, &ForumPostCard::report, this,
            [this, card] { m_screen.requestReport(card->post()); });
    connect(card, &ForumPostCard::blockAuthor, this,
            [this, card] { m_screen.requestBlock(card->post().author); });
    connect(card, &ForumPostCard::react, this,
            [this, card](ForumReactionType type) { m_screen.react(card->post(), type); });
    return card;
}

// Moves the cards' notion of now forward without setting their posts again or making new cards.
void ForumView::refreshTimes()
{
    const QDateTime now = m_screen.clock().now();
    for (ForumPostCard* card : m_cards)
        card->setNow(now);
}

// Runs on each refresh, so a branch opens its sheet only if that sheet is not already up. The
// sheets delete themselves on closing, and their finished signal calls the screen's matching
// dismiss method, whether they were accepted or cancelled.
void ForumView::presentSheets()
{
    if ((m_screen.isCreatingPost() || m_screen.composerPost()) && !m_composer) {
        // A composer opened without a post writes a new one; with a post it edits that one. The
        // draft and the post being edited both go back through the screen, which does the saving.
        m_composer = new ForumComposerView(
            m_screen.composerPost(),
            [this](const ForumPostDraft& draft, const std::optional<ForumPost>& editing) {
                return m_screen.saveComposer(draft, editing);
            },
            this);
        m_composer->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_composer, &QDialog::finished, this, [this] { m_screen.dismissComposer(); });
        m_composer->open();
    }
    // Reports are told apart by id rather than by an open sheet: a new context replaces a sheet
    // still open for the previous one, while further refreshes with the same id do nothing.
    if (const auto& context = m_screen.reportContext(); context && context->id != m_reportID) {
        m_reportID = context->id;
        delete m_report;
        m_report = new ForumReportSheet(
            m_screen.reportTargetDescription(),
            [this](const ForumReportDraft& draft) { return m_screen.submitReport(draft); }, this);
        m_report->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_report, &QDialog::finished, this, [this] { m_screen.dismissReport(); });
        m_report->open();
    }
    if (m_screen.isRulesPresented() && !m_rules) {
        m_rules = new ForumCommunityRulesSheet(
            m_screen.model().session().policy, [this] { return m_screen.acceptPolicies(); },
            ForumCommunityRules::buildLinks(), this);
        m_rules->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_rules, &QDialog::finished, this, [this] { m_screen.dismissRules(); });
        m_rules->open();
    }
    if (m_screen.isModerationPresented() && !m_moderation) {
        // The console works on the feed's own model, so a change of the model made there also
        // refreshes this view.
        m_moderation = new ForumModerationView(m_screen.model(), m_screen.clock(), this);
        m_moderation->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_moderation, &QDialog::finished, this, [this] { m_screen.dismissModeration(); });
        m_moderation->open();
    }
    // Deletion and block share one confirmation, so only one question is open at a time. If both
    // are pending, deletion is asked first and the block waits for a refresh after that question
    // is gone.
    if (m_screen.postPendingDeletion() && !m_confirmation)
        confirm(QStringLiteral("Excluir publicação?"),
                QStringLiteral("O conteúdo será substituído por um registro de exclusão."),
                QStringLiteral("Excluir publicação"), &ForumFeedScreen::confirmDeletion,
                &ForumFeedScreen::cancelDeletion);
    if (m_screen.authorPendingBlock() && !m_confirmation)
        confirm(QStringLiteral("Bloquear este perfil?"),
                QStringLiteral("O conteúdo desse perfil deixará de aparecer no seu feed."),
                m_screen.blockButtonTitle(), &ForumFeedScreen::confirmBlock,
                &ForumFeedScreen::cancelBlock);
}

// The screen's two answers come as member pointers, so one method serves both questions. The
// lambdas copy them because the dialog answers after this call has returned.
void ForumView::confirm(const QString& title, const QString& message, const QString& destructive,
                        void (ForumFeedScreen::*confirmed)(), void (ForumFeedScreen::*cancelled)())
{
    m_confirmation = forumConfirmation(
        this, title, message, destructive, [this, confirmed] { (m_screen.*confirmed)(); },
        [this, cancelled] { (m_screen.*cancelled)(); });
}
