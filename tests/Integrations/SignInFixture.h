// What the sign-in tests share: a local server playing the provider, a real transport, the
// scripted browser, a keychain, in-memory preferences and a clock that stands still.
#pragma once

#include "FutureResult.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "LocalHttpServer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/FormBody.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "ScriptedBrowser.h"
#include "TestWait.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

// The decoded fields of a form body, in order.
inline QList<std::pair<QString, QString>> formFields(const QByteArray& body)
{
    QList<std::pair<QString, QString>> fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        fields.push_back({QUrl::fromPercentEncoding(pair.left(equals)),
                          QUrl::fromPercentEncoding(pair.mid(equals + 1))});
    }
    return fields;
}

class SignInFixture : public ::testing::Test {
protected:
    QList<TestSupport::RecordedRequest> requestsTo(const QByteArray& path) const
    {
        return server.requestsTo(path);
    }

    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    ScriptedBrowser browser;
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
};
