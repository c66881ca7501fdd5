// Finds a meeting's notes document in Google Drive by title and reads a Google Docs document as
// plain text, with a token the sign-in handed out. Made for one short sequence (a search, then
// a fetch): before every request and after every reply it checks that the local account was
// not reset and the token's connection did not change, and ends as cancelled otherwise, so no
// notes of an earlier account reach the screen. Nothing is cached or retried.
#pragma once

#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Google/GoogleConfig.h"
#include "Integrations/Google/GoogleError.h"
#include "Integrations/OAuth/ServiceFailure.h"
#include "Model/Account/LocalAccountLifecycle.h"

#include <QFuture>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
} // namespace Platform

class DriveDocsClient {
public:
    using Failure = ServiceFailure<GoogleError>;
    template <class T> using Outcome = QFuture<Platform::Result<T, Failure>>;

    DriveDocsClient(QString accessToken, LocalAccountLifecycle::Snapshot localAccountSnapshot,
                    ConnectedAppLifecycle::Snapshot connectionSnapshot,
                    ConnectedAppConnectionKey connectionKey, Platform::HttpTransport& transport,
                    GoogleEndpoints endpoints = {});

    // The newest Google Docs document whose name contains the title; none for a blank title
    // (without a request) or when nothing matches.
    Outcome<std::optional<QString>> findNotesDocID(const QString& titleQuery) const;
    Outcome<QString> documentText(const QString& documentID) const;

    // The title inside a quoted string of Drive's search language.
    static QString escapedForQuery(const QString& title);
    // The paragraphs' text runs of a Docs document, joined and trimmed.
    static std::optional<QString> plainText(const QByteArray& document);

private:
    bool isCurrent() const;
    Outcome<QByteArray> get(const QUrl& url) const;

    QString m_accessToken;
    LocalAccountLifecycle::Snapshot m_localAccountSnapshot;
    ConnectedAppLifecycle::Snapshot m_connectionSnapshot;
    ConnectedAppConnectionKey m_connectionKey;
    Platform::HttpTransport* m_transport;
    GoogleEndpoints m_endpoints;
};
