// One connected Google account as the feed reads it: its primary and selected calendars
// through the Google Calendar client, in pages of 250, at most 1,000 events and 10 pages per
// calendar and 10 pages of the calendar list.
#pragma once

#include "Calendar/Feed/ExternalCalendarSource.h"

#include <QUrl>

class ConnectedAppCredentials;
class GoogleAuth;

namespace Platform {
class HttpTransport;
}

class GoogleCalendarFeedSource final : public ExternalCalendarSource {
public:
    GoogleCalendarFeedSource(QString account, GoogleAuth& auth,
                             ConnectedAppCredentials& credentials,
                             Platform::HttpTransport& transport, QUrl apiBase);

    ExternalCalendarProvider provider() const override { return ExternalCalendarProvider::google; }
    QString account() const override { return m_account; }
    QFuture<std::optional<ExternalCalendarSourceRead>>
    read(const QDateTime& from, const QDateTime& to, LocalAccountLifecycle::Snapshot local,
         ConnectedAppLifecycle::Snapshot connection) override;

private:
    QString m_account;
    GoogleAuth& m_auth;
    ConnectedAppCredentials& m_credentials;
    Platform::HttpTransport& m_transport;
    QUrl m_apiBase;
};
