// The forum model's moderation against the contract backend on 127.0.0.1, through the real
// backend client and transport, signed in on its member, moderator and owner seats.
#include "ContractServer.h"
#include "Forum/ForumPresentationModel.h"
#include "FutureResult.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Platform/Core/Clock.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "TestTime.h"

#include <QJsonDocument>
#include <QJsonObject>

using ContractBackend::Seat;
using ModerationKind = ForumModerationPhase::Kind;
using ContextKind = ForumDetailPhase::Kind;

namespace {

class ForumModerationContractTest : public ::testing::Test {
protected:
    ForumModerationContractTest()
    {
        ContractBackend::Accounts& accounts = server.accounts();
        const ContractBackend::Member& member = accounts.memberOf(Seat::member);
        const ContractBackend::Member& developer = accounts.memberOf(Seat::developer);
        const ContractBackend::Post& offer =
            forum().seedPost(member, QStringLiteral("suggestion"), QStringLiteral("Oferta imperdível"),
                             QStringLiteral("Clique no link para ganhar um prêmio agora."));
        const ContractBackend::Post& bug =
            forum().seedPost(developer, QStringLiteral("bug"), QStringLiteral("Falha ao salvar"),
                             QStringLiteral("A tarefa some ao salvar duas vezes."));
        offerCase = forum()
                        .seedReport(developer, QStringLiteral("post"), offer.id,
                                    QStringLiteral("scam"), QStringLiteral("Link suspeito"))
                        .id;
        bugCase = forum()
                      .seedReport(member, QStringLiteral("post"), bug.id,
                                  QStringLiteral("privateInformation"), QString())
                      .id;
    }

    ContractBackend::Forum& forum() { return server.forum(); }

    void signIn(Seat seat)
    {
        bearer = server.bearerOf(seat);
        ASSERT_TRUE(TestSupport::waitUntilFinished(model.reload()));
    }
    void awaited(const QFuture<void>& future)
    {
        ASSERT_TRUE(TestSupport::waitUntilFinished(future));
    }
    QList<TestSupport::RecordedRequest> requestsTo(const QByteArray& method,
                                                   const QByteArray& prefix)
    {
        QList<TestSupport::RecordedRequest> found;
        for (const auto& request : server.requests())
            if (request.method == method && request.path.startsWith(prefix))
                found << request;
        return found;
    }
    QStringList caseTitles() const
    {
        QStringList titles;
        for (const ForumModerationCase& shown : model.moderationCases())
            titles << shown.targetTitle;
        return titles;
    }

    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    ContractBackend::ContractServer server{clock};
    Platform::NetworkHttpTransport transport;
    QString bearer;
    std::shared_ptr<ForumAPIClient> client = ForumAPIClient::forResolution(
        ForumBackendConfiguration::Resolution::configured(
            server.baseUrl(), ForumBackendConfiguration::Source::infoPlist),
        transport, [this] {
            return QtFuture::makeReadyFuture(
                Platform::Result<ForumBackendSender::Bearer, ForumRepositoryError>(
                    ForumBackendSender::Bearer(bearer)));
        });
    ForumPresentationModel model{*client, clock};
    const ForumModerationQuery open{ForumReportStatus::open, std::nullopt, std::nullopt,
                                    std::nullopt};
    QUuid offerCase;
    QUuid bugCase;
};

TEST_F(ForumModerationContractTest, AMemberIsRefusedByTheModelAndByTheBackend)
{
    signIn(Seat::member);
    awaited(model.loadModeration(open));
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::failure(QStringLiteral(
                                           "Sua sessão não possui capacidade de moderação.")));
    EXPECT_TRUE(requestsTo("GET", "/v1/admin/").isEmpty());
    // The backend refuses the queue to a member asked directly too.
    const auto refused = resultOf(client->fetchModerationQueue(open));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind(), ForumRepositoryError::Kind::forbidden);
}

TEST_F(ForumModerationContractTest, ABugReportsCaseIsHiddenFromAModeratorWhoMayNotReadBugs)
{
    signIn(Seat::moderator);
    awaited(model.loadModeration(open));
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::loaded));
    EXPECT_EQ(caseTitles(), QStringList{QStringLiteral("Oferta imperdível")});
    const auto queues = requestsTo("GET", "/v1/admin/reports");
    ASSERT_EQ(queues.size(), 1);
    EXPECT_EQ(queues.front().target, "/v1/admin/reports?status=open&limit=100");
    // Asked for the bug report's context anyway, the backend answers that it does not exist.
    awaited(model.loadModerationContext(bugCase));
    EXPECT_EQ(model.moderationContextPhase(),
              ForumDetailPhase::failure(
                  ForumRepositoryError::of(ForumRepositoryError::Kind::notFound).description()));
    EXPECT_FALSE(model.moderationContext());
    EXPECT_EQ(model.moderationCases().size(), 1u);

    signIn(Seat::owner);
    awaited(model.loadModeration(open));
    EXPECT_EQ(caseTitles(),
              (QStringList{QStringLiteral("Oferta imperdível"), QStringLiteral("Falha ao salvar")}));
    awaited(model.loadModerationContext(bugCase));
    EXPECT_EQ(model.moderationContextPhase(), ForumDetailPhase::of(ContextKind::loaded));
    ASSERT_TRUE(model.moderationContext());
    EXPECT_EQ(model.moderationContext()->post.title, QStringLiteral("Falha ao salvar"));
}

TEST_F(ForumModerationContractTest, AStaleActionIsRefusedWithoutLosingTheQueueThenAppliedOnRetry)
{
    signIn(Seat::moderator);
    awaited(model.loadModeration(open));
    ASSERT_EQ(model.moderationCases().size(), 1u);
    const ForumModerationCase shown = model.moderationCases().front();
    // Someone else acted first: the post's version moved on.
    forum().post(shown.report.target.id)->version += 1;
    ForumModerationRequest request{shown.id(), ForumModerationCommand::hideContent,
                                   QStringLiteral("Golpe evidente"), shown.targetVersion,
                                   QUuid::createUuid()};
    EXPECT_FALSE(resultOf(model.performModeration(request, open)));
    EXPECT_EQ(model.transientMessage(),
              ForumRepositoryError::of(ForumRepositoryError::Kind::conflict).description());
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::loaded));
    EXPECT_EQ(model.moderationCases().size(), 1u);

    request.expectedTargetVersion = shown.targetVersion + 1;
    EXPECT_TRUE(resultOf(model.performModeration(request, open)));
    EXPECT_EQ(model.transientMessage(),
              QStringLiteral("Ação de moderação registrada no histórico."));
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::empty));
    ASSERT_EQ(model.moderationHistory().size(), 1u);
    EXPECT_EQ(model.moderationHistory().front().reason, QStringLiteral("Golpe evidente"));
    const auto actions = requestsTo("POST", "/v1/admin/reports/");
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].headers.value("idempotency-key"),
              actions[1].headers.value("idempotency-key"));
    const QJsonObject body = QJsonDocument::fromJson(actions[1].body).object();
    EXPECT_EQ(body.value(u"command").toString(), QStringLiteral("hideContent"));
    EXPECT_EQ(body.value(u"expectedTargetVersion").toInteger(), shown.targetVersion + 1);
    EXPECT_EQ(forum().post(shown.report.target.id)->status, QStringLiteral("hiddenByModeration"));
}

} // namespace
