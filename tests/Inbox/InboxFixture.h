// A local server playing Gmail and Graph for the inbox screen's models: scripted inbox pages
// of one Gmail and one Outlook account, the account services over it and a real defaults file.
#pragma once

#include "LocalHttpServer.h"
#include "LocalMailAccess.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QDateTime>
#include <QTest>
#include <gtest/gtest.h>

inline const QByteArray gmailMessagesPath = "/gmail/v1/users/me/messages";
inline const QByteArray graphInboxPath = "/v1.0/me/mailFolders/inbox/messages";

class InboxFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        access.gmail = {QStringLiteral("a@x")};
        access.outlook = {QStringLiteral("b@y")};
    }

    // A message's date as Gmail's Date header and Graph's receivedDateTime give it, from a time of
    // the zone the test runs in: the fixtures' "today" and "yesterday" are local days, as the
    // inbox counts them, in every zone.
    static QByteArray gmailDate(QDate day, QTime time)
    {
        return QDateTime(day, time).toString(Qt::RFC2822Date).toLatin1();
    }
    static QByteArray graphDate(QDate day, QTime time)
    {
        return QDateTime(day, time).toUTC().toString(Qt::ISODate).toLatin1();
    }

    // Gmail's inbox of `ids`, each dated by its entry in `dates`.
    void gmailInbox(const QList<std::pair<QByteArray, QByteArray>>& messages, int status = 200)
    {
        QByteArray list = "{\"messages\":[";
        for (qsizetype i = 0; i < messages.size(); ++i) {
            const auto& [id, date] = messages[i];
            list += (i ? ",{\"id\":\"" : "{\"id\":\"") + id + "\"}";
            server.replyTo(
                "GET", gmailMessagesPath + "/" + id,
                {200, "{\"id\":\"" + id + "\",\"threadId\":\"t-" + id + "\",\"snippet\":\"Trecho " +
                          id +
                          "\",\"labelIds\":[\"INBOX\",\"UNREAD\"],\"payload\":{"
                          "\"headers\":[{\"name\":\"From\",\"value\":\"Ana <ana@x.com>\"},"
                          "{\"name\":\"Subject\",\"value\":\"Assunto " +
                          id + "\"},{\"name\":\"Date\",\"value\":\"" + date + "\"}]}}"});
        }
        server.replyTo("GET", gmailMessagesPath, {status, list + "]}"});
    }
    void graphInbox(const QList<std::pair<QByteArray, QByteArray>>& messages, int status = 200)
    {
        QByteArray list = "{\"value\":[";
        for (qsizetype i = 0; i < messages.size(); ++i) {
            const auto& [id, date] = messages[i];
            list += (i ? "," : "") + QByteArray("{\"id\":\"") + id + "\",\"subject\":\"Assunto " +
                    id +
                    "\",\"isRead\":true,\"from\":{\"emailAddress\":{\"name\":\"Bia\","
                    "\"address\":\"bia@y.com\"}},\"receivedDateTime\":\"" +
                    date + "\"}";
        }
        server.replyTo("GET", graphInboxPath, {status, list + "]}"});
    }

    static bool waitFor(const std::function<bool()>& condition)
    {
        return TestSupport::waitFor(condition);
    }
    // Waits until every request sent has its answer and what the answers set going has run,
    // with nothing more sent: the model has done all it was going to.
    bool waitUntilQuiet()
    {
        for (int round = 0; round < 100; ++round) {
            if (!waitFor([&] { return access.isQuiet(); }))
                return false;
            const qsizetype sent = access.requestsSent();
            TestSupport::deliverPostedEvents();
            if (access.isQuiet() && access.requestsSent() == sent)
                return true;
        }
        return false;
    }

    TestSupport::LocalHttpServer server;
    LocalMailAccess access{server.baseUrl()};
    TestSupport::TempFolder folder;
    std::unique_ptr<Platform::UserDefaults> defaults =
        Platform::UserDefaults::makeAtPath(folder.file("standard.json"));
};
