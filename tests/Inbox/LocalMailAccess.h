// The account services as far as the inbox asks them, for tests against a local server playing
// Gmail and Graph: the connected accounts, a token per account or the failure scripted for it,
// and a note of every account asked for.
#pragma once

#include "Inbox/InboxMailAccess.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/NetworkHttpTransport.h"

#include <QHash>
#include <QList>
#include <QPromise>
#include <algorithm>

class LocalMailAccess final : public InboxMailAccess {
public:
    explicit LocalMailAccess(QUrl server) : m_server(std::move(server)) {}

    QFuture<QStringList> gmailAccounts() override { return settledList(gmail); }
    QFuture<QStringList> outlookAccounts() override { return settledList(outlook); }
    Token<GoogleError> gmailToken(const std::optional<QString>& account) override
    {
        asked.push_back(QStringLiteral("google:") + account.value_or(QStringLiteral("-")));
        return settled<GoogleError>(account);
    }
    Token<MicrosoftError> outlookToken(const std::optional<QString>& account) override
    {
        asked.push_back(QStringLiteral("microsoft:") + account.value_or(QStringLiteral("-")));
        return settled<MicrosoftError>(account);
    }
    std::optional<QString> chosenGoogleAccount() const override { return chosenGoogle; }
    Platform::HttpTransport& transport() override { return m_transport; }
    // Every request sent so far has its answer (or was cancelled).
    bool isQuiet() const { return m_transport.isQuiet(); }
    qsizetype requestsSent() const { return m_transport.sent.size(); }
    QUrl gmailApiBase() const override { return m_server; }
    MicrosoftEndpoints microsoftEndpoints() const override { return {m_server, m_server}; }

    QStringList gmail;
    QStringList outlook;
    QStringList asked;
    std::optional<QString> chosenGoogle;
    bool noToken = false;
    // Accounts whose token lookup is dropped, as a reset or a changed connection does.
    QSet<QString> dropped;

private:
    static QFuture<QStringList> settledList(const QStringList& list)
    {
        QPromise<QStringList> promise;
        promise.start();
        promise.addResult(list);
        promise.finish();
        return promise.future();
    }
    template <class E> Token<E> settled(const std::optional<QString>& account)
    {
        QPromise<Platform::Result<MailAccessToken, ServiceFailure<E>>> promise;
        promise.start();
        if (noToken)
            promise.addResult(Platform::failure(ServiceFailure<E>::of(E::of(E::Kind::noToken))));
        else if (dropped.contains(account.value_or(QString())))
            promise.addResult(Platform::failure(ServiceFailure<E>::cancelled()));
        else
            promise.addResult(MailAccessToken{"token-" + account.value_or("default"),
                                              account.value_or("default@x.com")});
        promise.finish();
        return promise.future();
    }

    // The live transport, keeping what it sent.
    struct RecordingTransport final : Platform::HttpTransport {
        QFuture<Platform::HttpResult> send(Platform::HttpRequest request) override
        {
            sent.push_back(live.send(std::move(request)));
            return sent.back();
        }
        bool isQuiet() const
        {
            return std::ranges::all_of(sent,
                                       [](const auto& future) { return future.isFinished(); });
        }
        Platform::NetworkHttpTransport live;
        QList<QFuture<Platform::HttpResult>> sent;
    };

    QUrl m_server;
    RecordingTransport m_transport;
};
