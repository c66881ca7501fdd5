// The Outlook inbox of one connected account over Microsoft Graph: read the newest messages and
// one message's text, mark a message read or unread, move it to another folder. Each call sends
// one request through MicrosoftGraphRequests, checked against the caller's cancellation only.
#pragma once

#include "Integrations/Microsoft/MicrosoftGraphRequests.h"
#include "Integrations/Microsoft/OutlookMessageSummary.h"

class OutlookMailClient {
public:
    using Failure = MicrosoftGraphRequests::Failure;
    template <class T> using Reply = MicrosoftGraphRequests::Reply<T>;

    OutlookMailClient(QString accessToken, Platform::HttpTransport& transport,
                      MicrosoftEndpoints endpoints = {});

    // The newest `max` messages of the inbox, newest first; one page only.
    Reply<QList<OutlookMessageSummary>>
    listInbox(int max, Platform::CancellationToken cancellation = {}) const;
    // The readable text of one message; empty when its document cannot be read.
    Reply<QString> messageBody(const QString& id,
                               Platform::CancellationToken cancellation = {}) const;
    Reply<void> setRead(const QString& id, bool isRead,
                        Platform::CancellationToken cancellation = {}) const;
    // `to` is a folder id or a well-known folder name ("archive", "deleteditems", "junkemail").
    Reply<void> move(const QString& id, const QString& to,
                     Platform::CancellationToken cancellation = {}) const;

private:
    std::optional<QUrl> messageURL(const QString& id, const std::optional<QString>& action) const;

    MicrosoftGraphRequests m_graph;
};
