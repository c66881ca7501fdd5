// A language model for tests, here so that every area's tests can use it. It answers each
// request with the next scripted reply, on a later turn of the event loop as a real model
// would, or keeps the request waiting until the test replies by hand. It remembers the
// requests it was given (in memory, for the test to inspect), and by default a request whose
// token is cancelled ends at once, cancelled; a model told to ignore cancellation keeps it
// waiting, so that a test can deliver a late answer.
#pragma once

#include "Platform/LanguageModel/LanguageModel.h"

#include <QList>
#include <QObject>
#include <QPromise>
#include <QStringList>

#include <deque>
#include <memory>

namespace Platform {

class ScriptedLanguageModel final : public LanguageModel {
public:
    // Available, and supporting "pt_BR" only.
    ScriptedLanguageModel();
    // Requests still waiting end cancelled.
    ~ScriptedLanguageModel() override;

    void setAvailability(LanguageModelAvailability availability);
    void setSupportedLocales(QStringList localeNames);
    void setIgnoresCancellation(bool ignores);

    // Replies for the coming requests, in order; a request that finds none waits.
    void enqueueReply(LanguageModelAnswer reply);
    // Gives `reply` to the oldest waiting request; false when none waits.
    bool replyToWaiting(LanguageModelAnswer reply);

    const QList<GenerationRequest>& requests() const { return m_requests; }
    int waitingCount() const { return int(m_waiting.size()); }
    // Requests that ended cancelled, because their token was cancelled while they waited.
    int cancelledCount() const { return m_cancelledCount; }

    LanguageModelAvailability availability() const override { return m_availability; }
    bool supportsLocale(const QLocale& locale) const override;
    QFuture<LanguageModelAnswer> generate(const GenerationRequest& request,
                                          CancellationToken token) override;

private:
    struct Pending {
        std::shared_ptr<QPromise<LanguageModelAnswer>> promise;
        CancellationToken token;
    };

    void answer(const Pending& pending, LanguageModelAnswer reply);
    void cancelIfWaiting(const std::shared_ptr<QPromise<LanguageModelAnswer>>& promise);

    QObject m_context; // where replies and cancellations are delivered
    LanguageModelAvailability m_availability = LanguageModelAvailability::available();
    QStringList m_localeNames{QStringLiteral("pt_BR")};
    bool m_ignoresCancellation = false;
    std::deque<LanguageModelAnswer> m_replies;
    std::deque<Pending> m_waiting;
    QList<GenerationRequest> m_requests;
    int m_cancelledCount = 0;
};

} // namespace Platform
