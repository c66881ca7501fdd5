// links: ForumWidgets Forum Integrations PlatformCore
// The forum feed with 500 posts loaded, its view shown: a keystroke in the search field (the
// model empties the list for the new filter and the view switches to the skeleton, with the
// reload waiting its 250 ms), and a 500-post first page arriving and being drawn. The post
// detail of a post with 500 comments: its load arriving and being drawn, and a keystroke in its
// comment composer.
#include "BenchMain.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/ForumPostDetailScreen.h"
#include "Forum/Widgets/ForumPostDetailView.h"
#include "Forum/Widgets/ForumView.h"
#include "Integrations/Backend/ForumRepository.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <QApplication>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

// One page carries all the posts, so a single fetch fills the feed.
constexpr int forumBenchPosts = 500;
constexpr int forumBenchComments = 500;

// The future is finished before it is returned, so no network or thread wait enters a figure. The
// value is taken by copy: passing a member such as m_page leaves the original intact for the next
// load, and that copy is part of what a timed load costs.
template <class T> ForumReply<T> answered(T value)
{
    return QtFuture::makeReadyFuture(Platform::Result<T, ForumRepositoryError>(std::move(value)));
}

// T appears only in the return type, so it can't be deduced and each caller has to name it.
template <class T> ForumReply<T> refused()
{
    return QtFuture::makeReadyFuture(Platform::Result<T, ForumRepositoryError>(
        Platform::failure(ForumRepositoryError::of(ForumRepositoryError::Kind::serverFailure))));
}

// Answers the session and the feed at once; the feed is always the same 500 posts.
class ForumBenchRepository final : public ForumRepository {
public:
    ForumBenchRepository()
    {
        // Fixed times keep the data the same from run to run. This is one hour before the 10:00 at
        // which the fixtures' clocks stand.
        const QDateTime created = QDateTime(QDate(2026, 10, 1), QTime(9, 0), QTimeZone::utc());
        for (int i = 0; i < forumBenchPosts; ++i) {
            ForumPost post;
            post.id = QUuid::createUuid();
            // Names repeat after 37 posts, but each post gets a fresh author id, so equal names
            // still belong to different authors.
            post.author = {QUuid::createUuid(), QStringLiteral("Pessoa %1").arg(i % 37),
                           ForumRole::member, std::nullopt};
            // Cycles through the enum values 1, 2 and 3; the value 0 is not used.
            post.category = ForumCategory(1 + i % 3);
            post.title = QStringLiteral("Sugestão número %1 para o feed").arg(i);
            post.body =
                QStringLiteral("Um corpo de publicação com contexto suficiente, número %1.").arg(i);
            // The posts run newest first, a minute apart: post 0 is from 09:00 and post 499 from
            // 00:41 of the same day.
            post.createdAt = post.updatedAt = created.addSecs(-60 * i);
            post.counters.commentCount = i % 9;
            m_page.posts.push_back(post);
        }
        // A thread of roots each followed by two replies.
        m_detail.post = m_page.posts.front();
        // This has to follow the loop above, since the thread hangs on the first post and front()
        // needs a filled list.
        for (int i = 0; i < forumBenchComments; ++i) {
            ForumComment comment;
            comment.id = QUuid::createUuid();
            comment.postID = m_detail.post.id;
            // i - i % 3 is the index of the latest root: comments 4 and 5 both answer comment 3.
            // The root is already in the list by then, so the lookup stays in range. With 500
            // comments there are 167 roots, and the last, 498, has a single reply.
            if (i % 3 != 0)
                comment.parentCommentID = m_detail.comments[std::size_t(i - i % 3)].id;
            comment.author = {QUuid::createUuid(), QStringLiteral("Pessoa %1").arg(i % 37),
                              ForumRole::member, std::nullopt};
            comment.body = QStringLiteral("Um comentário com algum contexto, número %1.").arg(i);
            // Unlike the posts, the comments run oldest first, from 09:00 to 17:19.
            comment.createdAt = comment.updatedAt = created.addSecs(60 * i);
            m_detail.comments.push_back(comment);
        }
        ForumProfile profile;
        profile.id = QUuid::createUuid();
        m_session = ForumSession::assembled(
            profile, {{QStringLiteral("d"), QStringLiteral("r")},
                      ForumPolicyVersions{QStringLiteral("d"), QStringLiteral("r")},
                      false});
    }

    ForumReply<ForumSession> currentSession() const override { return answered(m_session); }
    // Actions the benchmarks don't drive are refused with a server failure and leave the stored
    // data untouched.
    ForumReply<ForumPolicyStatus> acceptCurrentPolicies(const QString&, const QString&,
                                                        const QUuid&) const override
    {
        return refused<ForumPolicyStatus>();
    }
    // Query and cursor are ignored, so a load brings the same 500 posts whatever the search text
    // is.
    ForumReply<ForumPostPage> fetchPosts(const ForumPostQuery&,
                                         const std::optional<ForumPageCursor>&) const override
    {
        return answered(m_page);
    }
    // The id isn't checked: any post asked for gets the 500-comment thread.
    ForumReply<ForumPostDetail> fetchPost(const QUuid&) const override
    {
        return answered(m_detail);
    }
    // Ids are random for each repository, so the detail fixture reads the post's id from here.
    const ForumPostDetail& detail() const { return m_detail; }
    ForumReply<ForumPostSubmission> createPost(const ForumPostDraft&) const override
    {
        return refused<ForumPostSubmission>();
    }
    ForumReply<ForumPostSubmission> updatePost(const QUuid&, const ForumPostUpdate&) const override
    {
        return refused<ForumPostSubmission>();
    }
    ForumDone deletePost(const QUuid&, qint64) const override { return refused<void>(); }
    ForumReply<ForumComment> createComment(const QUuid&, const ForumCommentDraft&) const override
    {
        return refused<ForumComment>();
    }
    ForumReply<ForumComment> updateComment(const QUuid&, const ForumCommentUpdate&) const override
    {
        return refused<ForumComment>();
    }
    ForumDone deleteComment(const QUuid&, qint64) const override { return refused<void>(); }
    ForumReply<ForumReactionSummary> setReaction(const ForumTarget&, ForumReactionType, bool,
                                                 const QUuid&) const override
    {
        return refused<ForumReactionSummary>();
    }
    ForumDone report(const ForumTarget&, const ForumReportDraft&) const override
    {
        return refused<void>();
    }
    ForumDone blockUser(const QUuid&) const override { return refused<void>(); }
    ForumDone unblockUser(const QUuid&) const override { return refused<void>(); }
    ForumReply<std::vector<BlockedForumUser>> blockedUsers() const override
    {
        return refused<std::vector<BlockedForumUser>>();
    }
    ForumReply<std::vector<ForumModerationCase>>
    fetchModerationQueue(const ForumModerationQuery&) const override
    {
        return refused<std::vector<ForumModerationCase>>();
    }
    ForumReply<std::vector<ForumModerationAction>> fetchModerationHistory() const override
    {
        return refused<std::vector<ForumModerationAction>>();
    }
    ForumReply<ForumPostDetail> fetchModerationContext(const QUuid&) const override
    {
        return refused<ForumPostDetail>();
    }
    ForumReply<ForumModerationAction>
    performModeration(const ForumModerationRequest&) const override
    {
        return refused<ForumModerationAction>();
    }

private:
    ForumSession m_session;
    ForumPostPage m_page;
    ForumPostDetail m_detail;
};

// A shown feed over the bench repository.
struct ForumBenchFeed {
    // The fixed size keeps the visible area, and with it the layout and paint work, equal between
    // runs.
    ForumBenchFeed()
    {
        view.resize(1024, 900);
        view.show();
        settle();
    }
    // Lets the replies' continuations and the view's layout run.
    static void settle()
    {
        for (int pass = 0; pass < 8; ++pass)
            QCoreApplication::processEvents();
    }
    // Puts the feed back to the unfiltered, loaded state, so that the next keystroke is again a
    // real change of filter.
    void loadAll()
    {
        model.setSearchText(QString());
        model.reload();
        // Only the loaded phase ends this loop, so the repository has to answer the session and
        // the feed with success.
        while (!model.phase().is(ForumLoadPhase::Kind::loaded))
            QCoreApplication::processEvents();
        settle();
    }

    // The order of these members matters: each is built from those above it, and destruction runs
    // in reverse, so the view goes first and the repository and clock outlive the model.
    Platform::ManualClock clock{QDateTime(QDate(2026, 10, 1), QTime(10, 0), QTimeZone::utc())};
    ForumBenchRepository repository;
    ForumPresentationModel model{repository, clock};
    ForumFeedScreen screen{model, clock, Platform::Timers::system()};
    ForumView view{screen};
};

void BM_ForumFilterKeystrokeOver500Posts(benchmark::State& state)
{
    ForumBenchFeed feed;
    for (auto _ : state) {
        state.PauseTiming();
        feed.loadAll();
        state.ResumeTiming();
        feed.model.setSearchText(QStringLiteral("c"));
        // Delivers only the pending layout requests. Painting and timers stay out of the figure,
        // as they would not with processEvents().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        benchmark::DoNotOptimize(feed.model.posts().size());
    }
}
BENCHMARK(BM_ForumFilterKeystrokeOver500Posts)->Unit(benchmark::kMillisecond);

void BM_ForumFirstPageOf500PostsArrives(benchmark::State& state)
{
    ForumBenchFeed feed;
    for (auto _ : state) {
        state.PauseTiming();
        feed.model.setSearchText(QStringLiteral("x%1").arg(state.iterations()));
        // The transition and the events it posts are handled while timing is paused, so the figure
        // starts at the reload.
        feed.model.beginFilterTransition();
        ForumBenchFeed::settle();
        state.ResumeTiming();
        // Called directly, so the search field's delay is not part of the time.
        feed.model.reload();
        while (!feed.model.phase().is(ForumLoadPhase::Kind::loaded))
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}
BENCHMARK(BM_ForumFirstPageOf500PostsArrives)->Unit(benchmark::kMillisecond);

// A shown post detail over the bench repository, its session loaded.
struct ForumBenchDetail {
    // The model is loaded before the view is shown, but the screen and view already exist by then,
    // since members are built before this body runs.
    ForumBenchDetail()
    {
        model.reload();
        while (!model.phase().is(ForumLoadPhase::Kind::loaded))
            QCoreApplication::processEvents();
        view.resize(420, 900);
        view.show();
        ForumBenchFeed::settle();
    }
    void load()
    {
        // On repeated calls the phase is already loaded from the call before, so the wait below
        // depends on loadDetail leaving that phase at once.
        model.loadDetail(repository.detail().post.id);
        while (model.detailPhase().kind != ForumDetailPhase::Kind::loaded)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    Platform::ManualClock clock{QDateTime(QDate(2026, 10, 1), QTime(10, 0), QTimeZone::utc())};
    ForumBenchRepository repository;
    ForumPresentationModel model{repository, clock};
    // Reads the id out of the repository, which therefore has to be declared above the screen.
    ForumPostDetailScreen screen{model, repository.detail().post.id, clock,
                                 Platform::Timers::system(), {}};
    ForumPostDetailView view{screen};
};

void BM_ForumDetailOf500CommentsArrives(benchmark::State& state)
{
    // Built once outside the loop, so only the loads are timed. From the second iteration on, a
    // load replaces a thread that is already shown.
    ForumBenchDetail detail;
    for (auto _ : state)
        detail.load();
}
BENCHMARK(BM_ForumDetailOf500CommentsArrives)->Unit(benchmark::kMillisecond);

void BM_ForumDetailComposerKeystrokeOver500Comments(benchmark::State& state)
{
    ForumBenchDetail detail;
    // The 500 comments have to be in place before typing starts; this load is not timed.
    detail.load();
    int typed = 0;
    for (auto _ : state) {
        // The length runs from 1 to 200 and starts over: typed 0 gives 1 letter, 199 gives 200,
        // and 200 gives 1 again. Each text thus differs from the one before, so no iteration sets
        // an unchanged text.
        detail.screen.setCommentText(QStringLiteral("a").repeated(1 + typed++ % 200));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}
BENCHMARK(BM_ForumDetailComposerKeystrokeOver500Comments)->Unit(benchmark::kMillisecond);

} // namespace

// Widgets need a QApplication to exist first, so the fixtures have to be built inside the
// benchmark functions and not as globals.
int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
