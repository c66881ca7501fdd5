// The feed against a backend that answers its page one byte every half second: the transfer
// never stalls, so only the request's deadline ends it. The skeleton stands until then and no
// longer, and the feed then says it is offline, with its retry; the server's bytes and the
// deadline run on the test's stepped timers, so no test waits a real second.
#include "ContractServer.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/ForumPresentationModel.h"
#include "Forum/Widgets/ForumFeedSkeleton.h"
#include "Forum/Widgets/ForumView.h"
#include "ForumContractClient.h"
#include "ForumTestSession.h"
#include "ForumViewFixture.h"
#include "Platform/Core/Clock.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "SteppedTimers.h"
#include "TestTime.h"
#include "TestWait.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class ForumFeedDeadlineViewTest : public ::testing::Test {
protected:
    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    TestSupport::SteppedTimers timers;
    ContractBackend::ContractServer server{clock};
    Platform::NetworkHttpTransport transport{timers};
    QString bearer = server.bearerOf(ContractBackend::Seat::member);
    std::shared_ptr<ForumAPIClient> client =
        ForumTesting::contractClient(server, transport, bearer);
    ForumPresentationModel model{*client, clock};
    ForumTesting::TestForumSession session{*client};
    ForumFeedScreen screen{model, clock, timers, &session, session.signIn()};
};

TEST_F(ForumFeedDeadlineViewTest, ABodyTrickledByteByByteEndsAtTheDeadlineNotMinutesLater)
{
    server.http().trickleOn(timers);
    TestSupport::ScriptedReply trickled{200,
                                        QByteArray(R"({"posts":[)") + QByteArray(400, ' ') + "]}"};
    trickled.trickleInterval = 500ms;
    server.http().replyTo("GET", "/v1/forum/feed", trickled);

    ForumView view(screen);
    view.resize(1024, 900);
    view.show();
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return !server.http().requestsTo("/v1/forum/feed").isEmpty(); }));
    ForumTesting::settle();
    const auto steps = ForumBackendSender::requestDeadline / 500ms;
    for (int step = 1; step < steps; ++step) {
        timers.advance(500ms);
        TestSupport::deliverPostedEvents();
        ASSERT_TRUE(view.skeleton()->isVisible()) << "still loading after " << step * 500 << " ms";
    }
    EXPECT_GE(server.http().trickledBytes(), steps - 1) << "the body kept coming";

    timers.advance(500ms);
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return model.phase().kind == ForumLoadPhase::Kind::offline; }));
    ForumTesting::settle();
    EXPECT_FALSE(view.skeleton()->isVisible());
    ASSERT_NE(view.placeholder(), nullptr);
    EXPECT_TRUE(view.placeholder()->isVisible());
    EXPECT_NE(ForumTesting::buttonTitled(view, QStringLiteral("Tentar novamente")), nullptr);
    EXPECT_LT(server.http().trickledBytes(), 412) << "the body was cut off, not waited for";
}

} // namespace
