/*
 * Checks how the forum plugs into a window: which destination it claims, when its page and detail
 * column load, and when the detail goes away. A test host holds the selected destination and the
 * detail selection, and the provider makes the widgets that follow from them. Requests come with
 * showing a widget, so the tests show a page or detail before they answer the repository. Closing
 * the detail means clearing the host's selection and having the provider drop its view, whose
 * destruction waits for Qt's deferred delete.
 */
#include "Forum/Widgets/ForumScreenProvider.h"
#include "FakeForumRepository.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/ForumPages.h"
#include "Forum/ForumPostDetailScreen.h"
#include "Forum/Widgets/ForumDetailKinds.h"
#include "Forum/Widgets/ForumPostDetailView.h"
#include "Forum/Widgets/ForumScreens.h"
#include "Forum/Widgets/ForumView.h"
#include "ForumViewFixture.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "TestScreenHost.h"
#include "TestStore.h"

#include <QPointer>

using namespace ForumTesting;
using Error = ForumRepositoryError::Kind;

namespace {

// The forum's screens registered for a window over the fake repository.
class ForumScreenProviderTest : public ::testing::Test {
protected:
    ForumScreenProviderTest()
    {
        // The members are declared further down but are fully built before this body runs, so
        // their addresses can be handed over here.
        addForumScreens(areas, {&host, &session, session.signIn(), &clock, &timers});
    }

    FakeForumRepository repository;
    TestForumSession session{repository};
    Platform::ManualClock clock{created};
    TestSupport::SteppedTimers timers;
    TestSupport::TestStore store;
    TestSupport::TestScreenHost host{store.context()};
    // Declared last and so destroyed first, while the host, session, clock and timers it was given
    // pointers to still exist.
    ScreenAreas areas;
};

TEST_F(ForumScreenProviderTest, TheForumClaimsItsDestinationAndLoadsAsItsPageShows)
{
    ForumScreenProvider* provider = areas.find<ForumScreenProvider>();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(areas.providerFor(TaskFilter(ForumPages::forum)), provider);
    std::unique_ptr<QWidget> page(provider->makePage(TaskFilter(ForumPages::forum)));
    EXPECT_EQ(page.get(), provider->view());
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 0);
    page->resize(1024, 800);
    page->show();
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 1) << "shown: the first load";
    repository.answer(QStringLiteral("currentSession"), ForumSession::anonymous());
    // Qualified because the local variable page hides the helper of the same name.
    repository.answer(QStringLiteral("fetchPosts"), ForumTesting::page({}));
    // Signing in elsewhere reloads the page under the new identity.
    emit session.identityChanged();
    // The second call comes from the signal alone, as the page was neither hidden nor shown again.
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 2);

    ScreenAreas without;
    // An empty context registers no provider, so a lookup must be ready for null.
    addForumScreens(without, {});
    EXPECT_EQ(without.find<ForumScreenProvider>(), nullptr);
}

TEST_F(ForumScreenProviderTest, AnOpenedCardShowsItsPostInTheDetailColumnUntilTheColumnCloses)
{
    ForumScreenProvider& provider = *areas.find<ForumScreenProvider>();
    EXPECT_EQ(provider.detailKinds(), QList<DetailKind>{ForumDetailKinds::post});
    std::unique_ptr<QWidget> page(provider.makePage(TaskFilter(ForumPages::forum)));
    const ForumPost opened = post(QStringLiteral("Atalhos no feed"));
    // The page is made but not shown, so no feed is loaded: opening a card needs just the post
    // itself.
    provider.screen()->openPost(opened);
    ASSERT_TRUE(host.detailSelection().contains(ForumDetailKinds::post));
    QWidget* detail = provider.detail(ForumDetailKinds::post);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(provider.detailView()->screen().postID(), opened.id);
    EXPECT_EQ(provider.detail(ForumDetailKinds::post), detail) << "the same post keeps its screen";
    detail->show();
    EXPECT_EQ(repository.count(QStringLiteral("fetchPost")), 1) << "shown: the post loads";
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{opened, {}});
    EXPECT_TRUE(provider.model()->selectedDetail());

    // The column closes: the open post and the card's selection go.
    host.clearDetail(ForumDetailKinds::post);
    // Nothing in this test listens to the host, so the provider is told by hand. The last test
    // connects the two instead.
    provider.dropDetail();
    EXPECT_EQ(provider.detailView(), nullptr);
    EXPECT_FALSE(provider.model()->selectedDetail());
    EXPECT_FALSE(provider.screen()->selectedPostID());
    // A deferred delete takes effect when its event is delivered, and the test runs no event loop.
    // Sending it here removes the dropped widgets before the fixture is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ForumScreenProviderTest, APostOpenedByIdFromElsewhereShowsTheForumWithThatPost)
{
    ForumScreenProvider& provider = *areas.find<ForumScreenProvider>();
    // Starts on another destination, so the move to the forum is seen to come from openPost.
    host.setSelectedFilter(TaskFilter(TaskFilter::Kind::settings));
    const ForumPost missing = post(QStringLiteral("Apagada depois"));

    // Before the forum's page was ever made: the destination, then the post's detail.
    provider.openPost(missing.id);
    EXPECT_EQ(host.selectedFilter(), TaskFilter(ForumPages::forum));
    ASSERT_NE(host.detailSelection().item(ForumDetailKinds::post), nullptr);
    // The id alone is enough to mark the post as selected, before a feed has been loaded.
    EXPECT_EQ(provider.screen()->selectedPostID(), missing.id);
    QWidget* detail = provider.detail(ForumDetailKinds::post);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(provider.detailView()->screen().postID(), missing.id);
    detail->show();
    ASSERT_EQ(repository.count(QStringLiteral("fetchPost")), 1);
    EXPECT_EQ(repository.argumentsOf<QUuid>(QStringLiteral("fetchPost")), missing.id);

    // The post is gone: the detail says so and offers a retry.
    repository.fail<ForumPostDetail>(QStringLiteral("fetchPost"), Error::notFound);
    EXPECT_EQ(provider.detailView()->screen().display(), ForumPostDetailScreen::Display::failure);
    EXPECT_EQ(provider.model()->detailPhase(),
              ForumDetailPhase::failure(ForumRepositoryError::of(Error::notFound).description()));

    // The page made afterwards is over the same model and keeps the open post.
    ForumPresentationModel* model = provider.model();
    std::unique_ptr<QWidget> page(provider.makePage(TaskFilter(ForumPages::forum)));
    // A second model would know nothing of the open post or its failure, and the page and the
    // detail would no longer share one state.
    EXPECT_EQ(provider.model(), model);
    EXPECT_EQ(provider.detail(ForumDetailKinds::post), detail);
    host.clearDetail(ForumDetailKinds::post);
    provider.dropDetail();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Blocking the open post's author leaves the detail nothing to show, and the detail's own
// answer to the block is what closes it: it goes only once that answer has returned.
TEST_F(ForumScreenProviderTest, ADetailClosedByItsOwnBlockGoesOnceTheBlockHasAnswered)
{
    ForumScreenProvider& provider = *areas.find<ForumScreenProvider>();
    // The window's detail column: a selection without the post drops the forum's detail.
    QObject::connect(&host, &TestSupport::TestScreenHost::changed, &host, [&] {
        // The signal does not say what changed, so the selection is checked before the detail is
        // dropped.
        if (!host.detailSelection().contains(ForumDetailKinds::post))
            provider.dropDetail();
    });
    std::unique_ptr<QWidget> page(provider.makePage(TaskFilter(ForumPages::forum)));
    page->show();
    const ForumProfile member = profile();
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    const ForumPost opened = post(QStringLiteral("Atalhos no feed"));
    repository.answer(QStringLiteral("fetchPosts"), ForumTesting::page({opened}));
    provider.screen()->openPost(opened);
    QWidget* detail = provider.detail(ForumDetailKinds::post);
    ASSERT_NE(detail, nullptr);
    detail->show();
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{opened, {}});
    // A QPointer turns null when its object is destroyed, so both can still be tested at the end,
    // where a plain pointer would dangle.
    const QPointer<ForumPostDetailView> view = provider.detailView();
    const QPointer<ForumPostDetailScreen> screen = &view->screen();

    bool answering = true;
    bool goneWhileAnswering = false;
    // A destruction while answering is true sets the flag, and the or keeps it set. One that comes
    // after the answers leaves it false.
    for (QObject* watched : {static_cast<QObject*>(view.data()), static_cast<QObject*>(screen)})
        QObject::connect(watched, &QObject::destroyed,
                         [&] { goneWhileAnswering = goneWhileAnswering || answering; });
    screen->requestBlock(opened.author);
    screen->confirmBlock();
    repository.answerDone(QStringLiteral("blockUser"));
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    // The last of three answers: the block, the session and the page. The open post is not fetched
    // again, being the blocked author's.
    repository.answer(QStringLiteral("fetchPosts"), ForumTesting::page({}));
    answering = false;

    EXPECT_FALSE(host.detailSelection().contains(ForumDetailKinds::post)) << "the detail closed";
    EXPECT_EQ(provider.detailView(), nullptr);
    EXPECT_FALSE(goneWhileAnswering) << "the detail outlives its own answer to the block";
    // Delivers the pending deletes while the two flags, held by reference in the handlers above,
    // are still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull() && screen.isNull()) << "the closed detail goes after";
}

} // namespace
