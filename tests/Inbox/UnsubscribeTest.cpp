// Safe unsubscribe: the plan read from the headers, the hosts refused before and after
// resolving, and the one-click POST against a local server, which receives it through the
// address that was checked.
#include "Inbox/UnsubscribeActionRunner.h"
#include "Inbox/UnsubscribePlan.h"
#include "Inbox/UnsubscribeRequestFactory.h"
#include "LocalHttpServer.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Http/PublicAddress.h"
#include "TestWait.h"

#include <gtest/gtest.h>

namespace {

// The text must be a numeric address, never a host name: the parsed value is dereferenced without
// a check.
Platform::IpAddress address(const char* text)
{
    return *Platform::PublicAddress::literal(QString::fromLatin1(text));
}

using Kind = UnsubscribeMethod::Kind;

// The two headers decide together. An https link is needed for the first two methods, and the post
// value chooses between them; mail is used when no https link is left.
TEST(UnsubscribePlan, PrefersOneClickThenPageThenMail)
{
    // The mail link comes first here, so picking the https one can't be down to its position.
    const QString both = "<mailto:sair@news.com?subject=sair>, <https://news.com/u/1>";
    // The post value matches whatever its case and surrounding blanks, and links are found with or
    // without brackets or commas. In "mail only" the one-click value changes nothing, since there
    // is no https link to post to.
    const struct {
        const char* name;
        QString header;
        QString post;
        std::optional<UnsubscribeMethod> method;
    } cases[] = {
        {"one click", both, "List-Unsubscribe=One-Click",
         UnsubscribeMethod{Kind::oneClickPost, QUrl("https://news.com/u/1")}},
        {"one click, order swapped", "<https://news.com/u/1> <mailto:sair@news.com>",
         "  list-unsubscribe=one-click \n",
         UnsubscribeMethod{Kind::oneClickPost, QUrl("https://news.com/u/1")}},
        {"page without post value", both, "",
         UnsubscribeMethod{Kind::openWebPage, QUrl("https://news.com/u/1")}},
        {"mail only", "<mailto:sair@news.com?subject=sair>", "List-Unsubscribe=One-Click",
         UnsubscribeMethod{Kind::composeEmail, QUrl("mailto:sair@news.com?subject=sair")}},
        {"without brackets", "mailto:sair@news.com, https://news.com/u/2", "",
         UnsubscribeMethod{Kind::openWebPage, QUrl("https://news.com/u/2")}},
        {"plain http", "<http://news.com/u/1>", "", std::nullopt},
        {"credentials", "<https://user:pw@news.com/u/1>", "", std::nullopt},
        {"mailto without address", "<mailto:sair>", "", std::nullopt},
        {"mailto with text around", "<mailto:Equipe%20sair@news.com>", "",
         UnsubscribeMethod{Kind::composeEmail, QUrl("mailto:Equipe%20sair@news.com")}},
        {"empty", "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UnsubscribePlan plan = UnsubscribePlan::from(c.header, c.post);
        EXPECT_EQ(plan.method, c.method);
        // A plan holds either a method or a reason for having none, never both and never neither.
        EXPECT_EQ(plan.unavailableReason.isEmpty(), c.method.has_value());
    }
    EXPECT_EQ(UnsubscribePlan::from("", "").unavailableReason,
              "Este e-mail não informa um método válido de cancelamento.");
}

// Each host goes through both the plan and the request factory, and the two must agree.
TEST(UnsubscribePlan, RefusesLocalAndPrivateHostsInEveryForm)
{
    const struct {
        const char* host;
        bool allowed;
    } cases[] = {
        {"localhost", false},
        {"localhost.", false},
        {"printer.local", false},
        {"db.internal", false},
        {"10.1.2.3", false},
        {"127.0.0.1", false},
        {"127.1", false},
        {"2130706433", false},
        {"0x7f.0.0.1", false},
        {"0177.0.0.1", false},
        {"169.254.0.5", false},
        {"172.20.0.1", false},
        {"192.168.0.10", false},
        {"100.64.0.1", false},
        {"100.127.255.254", false},
        {"0.0.0.0", false},
        {"[::1]", false},
        {"[::]", false},
        {"[fe80::1]", false},
        {"[fd00::1]", false},
        {"[fc00::1]", false},
        {"[::ffff:127.0.0.1]", false},
        {"[::ffff:8.8.8.8]", false},
        {"[64:ff9b::7f00:1]", false},
        {"[64:ff9b::c0a8:101]", false},
        {"[64:ff9b:1::808:808]", false},
        {"[2002:7f00:1::1]", false},
        {"[2002:a00:1::1]", false},
        {"[64:ff9b::808:808]", true},
        {"[2002:808:808::1]", true},
        {"172.32.0.1", true},
        {"169.1.0.1", true},
        {"192.169.0.1", true},
        {"100.128.0.1", true},
        {"8.8.8.8", true},
        {"[2001:4860::8888]", true},
        {"news.example.com", true},
        {"news.example.com.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        const QString header = QStringLiteral("<https://%1/u/1>").arg(c.host);
        const UnsubscribePlan plan = UnsubscribePlan::from(header, "List-Unsubscribe=One-Click");
        EXPECT_EQ(plan.method.has_value(), c.allowed);
        // Dropping the first and last characters takes the brackets off the header and leaves the
        // URL. The factory is called directly so that its own check is tested, not just the
        // plan's.
        EXPECT_EQ(UnsubscribeRequestFactory::oneClickRequest(QUrl(header.mid(1, header.size() - 2)))
                      .has_value(),
                  c.allowed);
    }
}

// The network as the sender's name reaches it: every request goes to the local server, after
// the transport has been asked for the address the name resolved to.
class ForwardingTransport final : public Platform::HttpTransport {
public:
    explicit ForwardingTransport(QUrl server) : m_server(std::move(server)) {}

    QFuture<Platform::HttpResult> send(Platform::HttpRequest request) override
    {
        // Recorded before the URL is rewritten, so tests see the address, server name and time
        // limit exactly as the runner set them.
        sent.push_back(request);
        QUrl local = m_server;
        // Only the path moves to the local URL. The query stays behind, so /u/1?t=x arrives as
        // /u/1.
        local.setPath(request.url.path());
        request.url = local;
        return m_network.send(std::move(request));
    }

    QList<Platform::HttpRequest> sent;

private:
    QUrl m_server;
    Platform::NetworkHttpTransport m_network;
};

// Runs one method at a time and notes each way out it could take: names looked up, requests sent
// and URLs opened. A test can then show that a refusal happened before a given step, and not just
// that it happened.
class OneClickTest : public ::testing::Test {
protected:
    // Every name gets the same scripted addresses; an empty list stands for a name that resolves
    // to nothing. The lookup writes to this fixture, so the network mustn't outlive it.
    UnsubscribeNetwork networkResolving(QList<Platform::IpAddress> addresses)
    {
        UnsubscribeNetwork network;
        network.transport = &transport;
        // Flags start at their defaults; a test that wants isolation sets it on the returned
        // network.
        network.flags = {};
        network.lookup = [this, addresses](const QString& name) {
            lookedUp.push_back(name);
            QPromise<QList<Platform::IpAddress>> promise;
            // The promise is finished before its future is handed over, so the runner finds the
            // answer ready.
            promise.start();
            promise.addResult(addresses);
            promise.finish();
            return promise.future();
        };
        return network;
    }

    // The last argument is what the desktop reports when asked to open a URL; false plays a
    // desktop that couldn't.
    Platform::Result<QString, UnsubscribeError>
    performed(const UnsubscribeMethod& method, const UnsubscribeNetwork& network, bool opens = true)
    {
        // The callback holds references to this call's arguments, which is why the future is
        // awaited here and not returned to the test.
        auto future = UnsubscribeActionRunner::perform(method, network, [&](const QUrl& url) {
            opened.push_back(url);
            return opens;
        });
        EXPECT_TRUE(TestSupport::waitUntilFinished(future));
        return future.result();
    }

    TestSupport::LocalHttpServer server;
    // Needs the server's URL, so it has to be declared after the server.
    ForwardingTransport transport{server.baseUrl()};
    QStringList lookedUp;
    QList<QUrl> opened;
    // Capitals and a final dot are in the host on purpose: the lookup and the server name must
    // both come out as news.example.com.
    const UnsubscribeMethod oneClick{Kind::oneClickPost, QUrl("https://News.Example.com./u/1?t=x")};
};

TEST_F(OneClickTest, PostsTheExactRequestToTheCheckedAddress)
{
    // The answer is set before the request goes out. A 204 has no body, so the status alone is
    // enough for success.
    server.reply(204, {});
    const auto done = performed(oneClick, networkResolving({address("93.184.216.34")}));
    ASSERT_TRUE(done) << describe(done.error()).toStdString();
    EXPECT_EQ(done.value(), "Cancelamento enviado ao remetente.");
    EXPECT_EQ(lookedUp, QStringList{"news.example.com"});

    ASSERT_EQ(transport.sent.size(), 1);
    // The URL carries the checked address in place of the name, so connecting needs no second
    // lookup that could answer differently. The name travels separately as the server name.
    EXPECT_EQ(transport.sent[0].url.host(), "93.184.216.34");
    EXPECT_EQ(transport.sent[0].serverName, "news.example.com");
    EXPECT_EQ(transport.sent[0].timeLimit, std::chrono::seconds(20));
    ASSERT_EQ(server.requests().size(), 1);
    const TestSupport::RecordedRequest& request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/u/1");
    EXPECT_EQ(request.body, "List-Unsubscribe=One-Click");
    // The sender's name is still here although the request was redirected to the local server, so
    // this header doesn't follow the URL's host.
    EXPECT_EQ(request.headers.value("host"), "news.example.com");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.value("accept"), "text/plain, */*;q=0.1");
    EXPECT_FALSE(request.headers.contains("cookie"));
}

TEST_F(OneClickTest, RedirectsAndErrorStatusesAreRefusals)
{
    server.reply({302, {}, {{"Location", "https://elsewhere.example/"}}});
    const auto redirected = performed(oneClick, networkResolving({address("93.184.216.34")}));
    ASSERT_FALSE(redirected);
    // The message carries 302 itself: the redirect is the final outcome, and the page it points to
    // has no say.
    EXPECT_EQ(describe(redirected.error()), "O remetente não confirmou o cancelamento (HTTP 302).");
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(OneClickTest, NamesResolvingToPrivateAddressesAreNeverContacted)
{
    // The last entry pairs a public address with a private one: a single private address is enough
    // to refuse the name.
    const QList<QList<Platform::IpAddress>> answers{
        {address("127.0.0.1")},  {address("10.0.0.7")},
        {address("100.64.1.1")}, {address("::ffff:192.168.1.1")},
        {address("fe80::1")},    {address("93.184.216.34"), address("192.168.1.1")},
    };
    for (const auto& addresses : answers) {
        // Names the last address because in the mixed pair that is the private one.
        SCOPED_TRACE(addresses.last().toString().toStdString());
        const auto refused = performed(oneClick, networkResolving(addresses));
        ASSERT_FALSE(refused);
        EXPECT_EQ(describe(refused.error()),
                  "O método de cancelamento não é seguro ou não é compatível.");
    }
    // A name without addresses is a network failure, not an unsafe method, so the error holds the
    // other type.
    const auto unresolved = performed(oneClick, networkResolving({}));
    ASSERT_FALSE(unresolved);
    EXPECT_TRUE(std::holds_alternative<Platform::HttpError>(unresolved.error()));
    // Covers all seven attempts above, as the list is never cleared between them.
    EXPECT_TRUE(transport.sent.isEmpty());
}

TEST_F(OneClickTest, LocalHostsInAnyFormAreRefusedWithoutALookup)
{
    // The lookup would give a public address, so a refusal here can only come from the host's own
    // text.
    const UnsubscribeNetwork network = networkResolving({address("93.184.216.34")});
    for (const char* host : {"localhost.", "127.1", "2130706433", "0x7f.0.0.1",
                             "[::ffff:127.0.0.1]", "100.64.0.1", "[::]", "printer.local"}) {
        SCOPED_TRACE(host);
        // Built by hand, without a plan, so the runner has to refuse the host by itself.
        const UnsubscribeMethod aimed{Kind::oneClickPost,
                                      QUrl(QStringLiteral("https://%1/u/1").arg(host))};
        const auto refused = performed(aimed, network);
        ASSERT_FALSE(refused);
        EXPECT_EQ(describe(refused.error()),
                  "O método de cancelamento não é seguro ou não é compatível.");
    }
    EXPECT_TRUE(lookedUp.isEmpty());
    EXPECT_TRUE(transport.sent.isEmpty());
}

TEST_F(OneClickTest, PagesAndMailGoToTheDesktopAndIsolationStopsEverything)
{
    const UnsubscribeMethod page{Kind::openWebPage, QUrl("https://news.com/u")};
    const UnsubscribeMethod mail{Kind::composeEmail, QUrl("mailto:sair@news.com")};
    UnsubscribeNetwork network = networkResolving({address("93.184.216.34")});
    EXPECT_EQ(performed(page, network).value(), "Página de cancelamento aberta para sua revisão.");
    EXPECT_EQ(performed(mail, network).value(),
              "E-mail de cancelamento preparado. Revise antes de enviar.");
    // The URL is handed over and noted even though opening fails, which is why the mail link
    // appears twice in the next check.
    EXPECT_FALSE(performed(mail, network, false));
    EXPECT_EQ(opened, (QList<QUrl>{page.url, mail.url, mail.url}));

    // Set only after the three openings above, so the same network is seen working first and then
    // stopped.
    network.flags.isAutomationIsolationRequested = true;
    for (const UnsubscribeMethod& method : {oneClick, page, mail}) {
        const auto isolated = performed(method, network);
        ASSERT_FALSE(isolated);
        EXPECT_EQ(describe(isolated.error()),
                  "Automação: a Inbox fica isolada de contas pessoais, navegador e rede.");
    }
    // Still the three from before isolation: the page and mail methods didn't reach the desktop
    // again.
    EXPECT_EQ(opened.size(), 3);
    // Holds for the whole test, so opening a page or a mail draft needs no lookup even without
    // isolation.
    EXPECT_TRUE(lookedUp.isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
