// The meeting notes of one Google event, read as plain text: the linked notes document, or the
// newest Google Docs document whose name contains the event's title. Each load has its own
// identity, and after every wait it writes only while that identity, the local account and the
// Google calendar connection it read with are all still current. A reset or a change of that
// connection while notes are shown clears them.
#pragma once

#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Google/GoogleConfig.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Timeline/CalendarEventSummary.h"

#include <QObject>
#include <QUuid>

class ConnectedAppCredentials;
class GoogleAuth;
namespace Platform {
class HttpTransport;
}

class MeetingNotesModel : public QObject {
    Q_OBJECT
public:
    struct Services {
        GoogleAuth& auth;
        ConnectedAppCredentials& credentials;
        Platform::HttpTransport& transport;
        GoogleEndpoints endpoints;
        bool isIsolated = false;
    };

    static inline const QString defaultTitle = QStringLiteral("Notas do Gemini");
    static inline const QString changedDuringLoad =
        QStringLiteral("A sessão ou a conexão mudou durante o carregamento.");

    MeetingNotesModel(const CalendarEventSummary& event, Services services,
                      QObject* parent = nullptr);

    // A new load; every older one can no longer write.
    void load();
    // The sheet left the screen: nothing in flight may write.
    void stop();
    void invalidateLoadedNotes(const QString& message);

    // The document's title when the event names one (even empty), else "Notas do Gemini".
    QString title() const;
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const QString& text() const { return m_text; }

signals:
    void changed();

private:
    struct Load {
        QUuid id;
        LocalAccountLifecycle::Snapshot local;
        ConnectedAppLifecycle::Snapshot connection;
        QString account;
    };
    void finish(const QUuid& loadID, const QString& message);
    void fail(const Load& load, const QString& description, bool isCancellation);
    // The checks after each wait.
    bool isStillWanted(const Load& load) const;
    void readDocument(const Load& load, const QString& accessToken);
    void readText(const Load& load, const QString& accessToken, const QString& documentID);

    CalendarEventSummary m_event;
    Services m_services;
    QString m_text;
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    std::optional<QUuid> m_activeLoadID;
    std::optional<ConnectedAppLifecycle::Snapshot> m_activeConnectionSnapshot;
    std::optional<ConnectedAppConnectionKey> m_activeConnectionKey;
};
