#include "Platform/Async/WorkAhead.h"
#include "Platform/Core/Result.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/Keychain/SecretServiceKeychain.h"

#include "ChildProcess.h"
#include "WorkerOutcomes.h"

#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>

using Platform::Keychain;

namespace {

struct KeychainKind {
    const char* name;
    std::function<std::unique_ptr<Keychain>()> make;
};

void PrintTo(const KeychainKind& kind, std::ostream* out)
{
    *out << kind.name;
}

// Success, or the keychain's own message.
template <class Result>::testing::AssertionResult succeeded(const Result& result)
{
    if (result.ok())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.error().message.toStdString();
}

// The live keychain talks to the keyring daemon that the test script starts on the session bus.
const KeychainKind kinds[] = {
    {"InMemory", [] { return std::make_unique<Platform::InMemoryKeychain>(); }},
    {"SecretService", [] { return std::make_unique<Platform::SecretServiceKeychain>(); }},
};

class KeychainTest : public ::testing::TestWithParam<KeychainKind> {
protected:
    // A service of this test's own, so that suites running in parallel never meet.
    const QString service = QStringLiteral("com.ovvelmo.test.%1")
                                .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString otherService = service + QStringLiteral(".other");
    std::unique_ptr<Keychain> keychain = GetParam().make();

    void TearDown() override
    {
        EXPECT_TRUE(succeeded(keychain->removeAll(service)));
        EXPECT_TRUE(succeeded(keychain->removeAll(otherService)));
    }

    std::optional<QByteArray> stored(const QString& inService, const QString& account)
    {
        auto data = keychain->read(inService, account);
        EXPECT_TRUE(data.ok()) << data.error().message.toStdString();
        return data ? data.value() : std::nullopt;
    }
};

// Writes, reads and deletes one item, printing each error; exits with the number of calls
// that failed.
int useKeychain(const QStringList&)
{
    Platform::SecretServiceKeychain keychain;
    QTextStream errors(stderr);
    int failed = 0;
    const auto report = [&](const auto& result) {
        if (!result.ok()) {
            errors << result.error().message << Qt::endl;
            ++failed;
        }
    };
    report(keychain.write("com.ovvelmo.test.unreachable", "pat", "segredo"));
    report(keychain.read("com.ovvelmo.test.unreachable", "pat"));
    report(keychain.remove("com.ovvelmo.test.unreachable", "pat"));
    report(keychain.removeAll("com.ovvelmo.test.unreachable"));
    report(keychain.readAll("com.ovvelmo.test.unreachable"));
    report(keychain.unlock());
    return failed;
}
ORV_CHILD_ENTRY(useKeychain, useKeychain);

} // namespace

TEST_P(KeychainTest, WriteAddsThenReplaces)
{
    EXPECT_EQ(stored(service, "pat"), std::nullopt);
    const QByteArray binary("\x00\xff{\"token\":\"é\"}\n", 17);
    ASSERT_TRUE(succeeded(keychain->write(service, "pat", binary)));
    EXPECT_EQ(stored(service, "pat"), binary);
    ASSERT_TRUE(succeeded(keychain->write(service, "pat", "second")));
    EXPECT_EQ(stored(service, "pat"), QByteArray("second"));
    ASSERT_TRUE(succeeded(keychain->write(service, "empty", QByteArray())));
    EXPECT_EQ(stored(service, "empty"), QByteArray());
}

TEST_P(KeychainTest, ItemsAreKeptApartByServiceAndAccount)
{
    ASSERT_TRUE(succeeded(keychain->write(service, "a", "one")));
    ASSERT_TRUE(succeeded(keychain->write(service, "b", "two")));
    ASSERT_TRUE(succeeded(keychain->write(otherService, "a", "three")));
    EXPECT_EQ(stored(service, "a"), QByteArray("one"));
    EXPECT_EQ(stored(service, "b"), QByteArray("two"));
    EXPECT_EQ(stored(otherService, "a"), QByteArray("three"));
    EXPECT_EQ(stored(otherService, "b"), std::nullopt);
    EXPECT_EQ(stored(service, ""), std::nullopt);
}

TEST_P(KeychainTest, RemoveDeletesOneItemAndFindingNoneIsSuccess)
{
    ASSERT_TRUE(succeeded(keychain->write(service, "a", "one")));
    ASSERT_TRUE(succeeded(keychain->write(service, "b", "two")));
    ASSERT_TRUE(succeeded(keychain->remove(service, "a")));
    EXPECT_EQ(stored(service, "a"), std::nullopt);
    EXPECT_EQ(stored(service, "b"), QByteArray("two"));
    EXPECT_TRUE(succeeded(keychain->remove(service, "a")));
    EXPECT_TRUE(succeeded(keychain->remove(otherService, "never")));
}

TEST_P(KeychainTest, RemoveAllDeletesEveryAccountOfTheServiceOnly)
{
    for (const char* account : {"a", "b", "c"})
        ASSERT_TRUE(succeeded(keychain->write(service, account, account)));
    ASSERT_TRUE(succeeded(keychain->write(otherService, "a", "kept")));
    ASSERT_TRUE(succeeded(keychain->removeAll(service)));
    for (const char* account : {"a", "b", "c"})
        EXPECT_EQ(stored(service, account), std::nullopt) << account;
    EXPECT_EQ(stored(otherService, "a"), QByteArray("kept"));
    EXPECT_TRUE(succeeded(keychain->removeAll(service)));
}

TEST_P(KeychainTest, ReadAllGivesEveryAccountOfTheServiceOnly)
{
    auto none = keychain->readAll(service);
    ASSERT_TRUE(none.ok()) << none.error().message.toStdString();
    EXPECT_TRUE(none.value().isEmpty());
    for (const char* account : {"a", "b"})
        ASSERT_TRUE(succeeded(keychain->write(service, account, QByteArray("data-") + account)));
    ASSERT_TRUE(succeeded(keychain->write(otherService, "a", "elsewhere")));
    auto found = keychain->readAll(service);
    ASSERT_TRUE(found.ok()) << found.error().message.toStdString();
    QList<QByteArray> items = found.value();
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (QList<QByteArray>{"data-a", "data-b"}));
}

// The task inspector reads its token on a worker, so the GUI never waits on the keyring.
TEST(SecretServiceKeychain, AnItemWrittenOnTheGuiThreadIsReadOnAWorker)
{
    Platform::SecretServiceKeychain keychain;
    const QString service = QStringLiteral("com.ovvelmo.test.%1")
                                .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    ASSERT_TRUE(succeeded(keychain.write(service, "pat", "segredo")));
    auto read = QtConcurrent::run([&] { return keychain.read(service, "pat"); });
    read.waitForFinished();
    EXPECT_TRUE(succeeded(keychain.removeAll(service)));
    const auto found = read.result();
    ASSERT_TRUE(found.ok()) << found.error().message.toStdString();
    EXPECT_EQ(found.value(), QByteArray("segredo"));
}

INSTANTIATE_TEST_SUITE_P(Keychains, KeychainTest, ::testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The process opens the Secret Service's session on a worker as it starts; the first call,
// on whichever thread, joins that worker once (a call beside it waits too), and the calls work
// the same whether the worker opened the session, failed or threw (they then open it themselves).
TEST(SecretServiceKeychain, TheFirstCallJoinsTheSessionWorkerOnceWhateverItsOutcome)
{
    for (const auto& worker :
         TestSupport::workerOutcomes(Platform::SecretServiceKeychain::openSession)) {
        SCOPED_TRACE(worker.name);
        Platform::WorkAhead session(worker.work);
        std::atomic<int> joins = 0;
        Platform::SecretServiceKeychain::setBeforeFirstCall([&] {
            ++joins;
            session.wait();
        });
        const auto forget =
            qScopeGuard([] { Platform::SecretServiceKeychain::setBeforeFirstCall({}); });
        Platform::SecretServiceKeychain keychain;
        const QString service = QStringLiteral("com.ovvelmo.test.%1")
                                    .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
        auto written = QtConcurrent::run([&] { return keychain.write(service, "pat", "segredo"); });
        const auto absent = keychain.read(service, "outra");
        written.waitForFinished();
        ASSERT_TRUE(succeeded(written.result()));
        ASSERT_TRUE(succeeded(absent));
        EXPECT_FALSE(absent.value());
        const auto found = keychain.read(service, "pat");
        EXPECT_TRUE(succeeded(keychain.removeAll(service)));
        ASSERT_TRUE(succeeded(found));
        EXPECT_EQ(found.value(), QByteArray("segredo"));
        EXPECT_EQ(joins, 1);
        EXPECT_EQ(session.wait(), worker.succeeded);
    }
}

TEST(SecretServiceKeychain, ItemsAreFoundByTheApplicationsSchemaAndAttributes)
{
    Platform::SecretServiceKeychain keychain;
    const QString service = QStringLiteral("com.ovvelmo.test.%1")
                                .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    ASSERT_TRUE(succeeded(keychain.write(service, "pat", "segredo")));
    // What any other client of the service finds.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QDBusInterface secrets("org.freedesktop.secrets", "/org/freedesktop/secrets",
                           "org.freedesktop.Secret.Service");
    const QMap<QString, QString> attributes{
        {"xdg:schema", Platform::SecretServiceKeychain::schemaName},
        {"service", service},
        {"account", "pat"},
    };
    const QDBusMessage reply = secrets.call("SearchItems", QVariant::fromValue(attributes));
    EXPECT_TRUE(succeeded(keychain.removeAll(service)));
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0));
    EXPECT_EQ(unlocked.size(), 1);
}

TEST(SecretServiceKeychain, AnOpenKeyringUnlocksWithoutAPrompt)
{
    Platform::SecretServiceKeychain keychain;
    const auto open = keychain.unlock();
    ASSERT_TRUE(succeeded(open));
    EXPECT_TRUE(open.value());
}

TEST(SecretServiceKeychain, WithoutTheServiceEveryCallFails)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orv-velmo-bus");
    child.setProcessEnvironment(environment);
    TestSupport::startChild(child, "useKeychain", {});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 6);
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    EXPECT_TRUE(errors.contains("Não foi possível gravar o item no chaveiro do sistema"))
        << errors.toStdString();
}

TEST(Keychain, AnIsolatedProcessUsesTheInMemoryKeychain)
{
    // The test runner's flags isolate this process.
    EXPECT_NE(dynamic_cast<Platform::InMemoryKeychain*>(&Keychain::standard()), nullptr);
}

// An installation without the keychain's module: every call says the keychain is not there,
// and the session does not open.
TEST(SecretServiceKeychain, WithoutItsModuleEveryCallFailsSayingSo)
{
    QTemporaryDir prefix;
    const auto module = Platform::SecretServiceKeychain::moduleAt(
        prefix.filePath(QStringLiteral("lib/orv-velmo/orv-secret-service.so")));
    Platform::SecretServiceKeychain keychain(*module);
    const auto read = keychain.read(QStringLiteral("Orv-Velmo-Test"), QStringLiteral("a"));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, Platform::SecretServiceKeychain::unavailableText);
    EXPECT_FALSE(keychain.write(QStringLiteral("Orv-Velmo-Test"), QStringLiteral("a"), "x").ok());
    EXPECT_FALSE(keychain.readAll(QStringLiteral("Orv-Velmo-Test")).ok());
    EXPECT_FALSE(keychain.unlock().ok());
}
