// What the Jira and Asana client tests share: a local server playing the provider, the real
// transport and a clock that stands still.
#pragma once

#include "FutureResult.h"
#include "LocalHttpServer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Http/NetworkHttpTransport.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

class ExternalTaskClientFixture : public ::testing::Test {
protected:
    // The decoded query items of a recorded request, in order.
    static QList<std::pair<QString, QString>> queryOf(const TestSupport::RecordedRequest& request)
    {
        return QUrlQuery(QString::fromLatin1(request.query)).queryItems(QUrl::FullyDecoded);
    }

    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
};
