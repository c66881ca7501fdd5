// What the Google client tests share: a local server playing Google, a real transport, and
// reading a request's query.
#pragma once

#include "FutureResult.h"
#include "LocalHttpServer.h"
#include "Platform/Http/NetworkHttpTransport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <gtest/gtest.h>

// The decoded query items of a request, in order.
inline QList<std::pair<QString, QString>> queryItems(const TestSupport::RecordedRequest& request)
{
    return QUrlQuery(QString::fromLatin1(request.query)).queryItems(QUrl::FullyDecoded);
}

inline QJsonObject jsonBody(const TestSupport::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

class GoogleClientFixture : public ::testing::Test {
protected:
    QList<TestSupport::RecordedRequest> requestsTo(const QByteArray& path) const
    {
        return server.requestsTo(path);
    }

    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
};
