/*
 * Runs the transport and the sign-in session once with their network module absent and once with
 * the default one. The module is passed in by reference, so the first test can name a path where
 * no file exists without touching the installed program. A local server that is ready to answer
 * shows whether anything was really sent.
 */
#include "Platform/Http/NetworkModule.h"
#include "LocalHttpServer.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/WebAuth/LoopbackWebAuthSession.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "TestWait.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OpeningBrowser final : public Platform::WebAuthBrowser {
public:
    // Claims success, so that a failed sign-in below cannot be put down to the browser.
    bool open(const QUrl&) override { return true; }
};

// An installation without the network module: a request that passes the transport's own checks
// fails saying the module is missing, and goes nowhere; a sign-in never listens.
TEST(NetworkModule, WithoutItsModuleRequestsFailSayingSoAndSignInsNeverListen)
{
    TestSupport::LocalHttpServer server;
    server.reply(200, "oi");
    QTemporaryDir prefix;
    // The temporary folder is empty and filePath only builds a name, so no file is there. An
    // object comes back all the same, and the lack shows when something is sent or listened for.
    const auto missing = Platform::NetworkModule::at(
        prefix.filePath(QStringLiteral("lib/orv-velmo/orv-network.so")));
    Platform::NetworkHttpTransport transport(Platform::Timers::system(), *missing);

    Platform::HttpRequest request;
    request.url = server.baseUrl().resolved(QUrl(QStringLiteral("/ping")));
    const auto sent = transport.send(request);
    ASSERT_TRUE(TestSupport::waitUntilFinished(sent));
    ASSERT_FALSE(sent.result().ok());
    EXPECT_EQ(sent.result().error().description(),
              QStringLiteral("Falha de rede: o módulo de rede do programa não está instalado."));
    // The address is checked before the module is needed: plain http to another host gives
    // tlsRequired, not the missing module's network failure.
    request.url = QUrl(QStringLiteral("http://example.com/"));
    EXPECT_EQ(transport.send(request).result().error().kind,
              Platform::HttpError::Kind::tlsRequired);
    // The server would have answered 200, so an empty record means neither request left.
    EXPECT_TRUE(server.requests().isEmpty());

    Platform::LoopbackWebAuthSession session(QStringLiteral("/cb"), *missing);
    EXPECT_FALSE(session.listen());
    OpeningBrowser browser;
    // Starting after the failed listen gives a future that is already finished, so a caller gets
    // couldNotListen without waiting for a callback that cannot come.
    const auto callback = session.start(QUrl(QStringLiteral("https://accounts.example/auth")),
                                        QStringLiteral("s1"), browser);
    ASSERT_TRUE(callback.isFinished());
    EXPECT_EQ(callback.result().error().kind, Platform::WebAuthError::Kind::couldNotListen);
}

// The program's own module, found beside the program as the installed program finds it.
TEST(NetworkModule, TheModuleBesideTheProgramSends)
{
    TestSupport::LocalHttpServer server;
    server.reply(200, "oi");
    // Built without arguments, unlike above, so the transport has to find its module by itself.
    Platform::NetworkHttpTransport transport;
    Platform::HttpRequest request;
    request.url = server.baseUrl().resolved(QUrl(QStringLiteral("/ping")));
    const auto sent = transport.send(request);
    ASSERT_TRUE(TestSupport::waitUntilFinished(sent));
    ASSERT_TRUE(sent.result().ok());
    EXPECT_EQ(sent.result()->body, QByteArray("oi"));
    EXPECT_NE(Platform::NetworkModule::shared().get(), nullptr);
}

} // namespace
