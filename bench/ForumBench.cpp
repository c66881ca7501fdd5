// links: ForumWidgets Forum Integrations PlatformCore
// The forum feed with 500 posts loaded, its view shown: a keystroke in the search field (the
// model empties the list for the new filter and the view switches to the skeleton, with the
// reload waiting its 250 ms), and a 500-post first page arriving and being drawn.
#include "BenchMain.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/Widgets/ForumView.h"
#include "Integrations/Backend/ForumRepository.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"

#include <QApplication>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

constexpr int forumBenchPosts = 500;

template <class T> ForumReply<T> answered(T value)
{
    return QtFuture::makeReadyFuture(Platform::Result<T, ForumRepositoryError>(std::move(value)));
}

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
        const QDateTime created = QDateTime(QDate(2026, 10, 1), QTime(9, 0), QTimeZone::utc());
        for (int i = 0; i < forumBenchPosts; ++i) {
            ForumPost post;
            post.id = QUuid::createUuid();
            post.author = {QUuid::createUuid(), QStringLiteral("Pessoa %1").arg(i % 37),
                           ForumRole::member, std::nullopt};
            post.category = ForumCategory(1 + i % 3);
            post.title = QStringLiteral("Sugestão número %1 para o feed").arg(i);
            post.body =
                QStringLiteral("Um corpo de publicação com contexto suficiente, número %1.").arg(i);
            post.createdAt = post.updatedAt = created.addSecs(-60 * i);
            post.counters.commentCount = i % 9;
            m_page.posts.push_back(post);
        }
        ForumProfile profile;
        profile.id = QUuid::createUuid();
        m_session = ForumSession::assembled(
            profile, {{QStringLiteral("d"), QStringLiteral("r")},
                      ForumPolicyVersions{QStringLiteral("d"), QStringLiteral("r")},
                      false});
    }

    ForumReply<ForumSession> currentSession() const override { return answered(m_session); }
    ForumReply<ForumPolicyStatus> acceptCurrentPolicies(const QString&, const QString&,
                                                        const QUuid&) const override
    {
        return refused<ForumPolicyStatus>();
    }
    ForumReply<ForumPostPage> fetchPosts(const ForumPostQuery&,
                                         const std::optional<ForumPageCursor>&) const override
    {
        return answered(m_page);
    }
    ForumReply<ForumPostDetail> fetchPost(const QUuid&) const override
    {
        return refused<ForumPostDetail>();
    }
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
};

// A shown feed over the bench repository.
struct ForumBenchFeed {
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
    void loadAll()
    {
        model.setSearchText(QString());
        model.reload();
        while (!model.phase().is(ForumLoadPhase::Kind::loaded))
            QCoreApplication::processEvents();
        settle();
    }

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
        feed.model.beginFilterTransition();
        ForumBenchFeed::settle();
        state.ResumeTiming();
        feed.model.reload();
        while (!feed.model.phase().is(ForumLoadPhase::Kind::loaded))
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}
BENCHMARK(BM_ForumFirstPageOf500PostsArrives)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
