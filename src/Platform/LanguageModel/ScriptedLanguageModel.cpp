/*
 * Pairs requests with scripted replies through two queues. A request takes the front reply and
 * gets it on a later turn of the event loop; with no reply queued it joins the waiting ones, which
 * leave by a reply from the test, by cancellation or when the model is destroyed. A reply enqueued
 * later goes to a coming request, not to one already waiting.
 */
#include "Platform/LanguageModel/ScriptedLanguageModel.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/GenerationRequest.h"

#include <QLocale>
#include <QTimer>

#include <algorithm>

namespace Platform {

namespace {

void finishCancelled(QPromise<LanguageModelAnswer>& promise)
{
    // The promise is cancelled through its future; finishing without a result then ends it, and
    // continuations chained to it do not run.
    promise.future().cancel();
    promise.finish();
}

} // namespace

ScriptedLanguageModel::ScriptedLanguageModel() = default;

ScriptedLanguageModel::~ScriptedLanguageModel()
{
    for (const Pending& pending : m_waiting)
        finishCancelled(*pending.promise);
}

void ScriptedLanguageModel::setAvailability(LanguageModelAvailability availability)
{
    m_availability = availability;
}

void ScriptedLanguageModel::setSupportedLocales(QStringList localeNames)
{
    m_localeNames = std::move(localeNames);
}

void ScriptedLanguageModel::setIgnoresCancellation(bool ignores)
{
    m_ignoresCancellation = ignores;
}

void ScriptedLanguageModel::enqueueReply(LanguageModelAnswer reply)
{
    m_replies.push_back(std::move(reply));
}

bool ScriptedLanguageModel::replyToWaiting(LanguageModelAnswer reply)
{
    if (m_waiting.empty())
        return false;
    const Pending pending = m_waiting.front();
    // Taken off the queue before it is answered, since finishing the promise can run a
    // continuation that starts another request.
    m_waiting.pop_front();
    answer(pending, std::move(reply));
    return true;
}

bool ScriptedLanguageModel::supportsLocale(const QLocale& locale) const
{
    // An exact match on Qt's locale name: with "pt_BR" listed, "pt_PT" is not supported.
    return m_localeNames.contains(locale.name());
}

QFuture<LanguageModelAnswer> ScriptedLanguageModel::generate(const GenerationRequest& request,
                                                             CancellationToken token)
{
    m_requests.append(request);
    auto promise = std::make_shared<QPromise<LanguageModelAnswer>>();
    promise->start();
    const Pending pending{promise, token};
    if (!m_replies.empty()) {
        // Answered on a later turn, unless cancelled before then.
        auto reply = std::make_shared<LanguageModelAnswer>(std::move(m_replies.front()));
        // Taken now, not at delivery, so two requests in one turn get two replies in order. A
        // request cancelled before its turn still uses up its reply.
        m_replies.pop_front();
        // With m_context as receiver, the callback is dropped if the model is destroyed first.
        QTimer::singleShot(0, &m_context, [this, pending, reply] {
            if (pending.token.isCancelled() && !m_ignoresCancellation) {
                ++m_cancelledCount;
                finishCancelled(*pending.promise);
                return;
            }
            answer(pending, std::move(*reply));
        });
        return promise->future();
    }
    m_waiting.push_back(pending);
    // The flag is read here for a waiting request, so changing it later does not affect that one;
    // a request with a scripted reply reads it at delivery.
    if (!m_ignoresCancellation)
        token.onCancelled(&m_context, [this, promise] { cancelIfWaiting(promise); });
    return promise->future();
}

void ScriptedLanguageModel::answer(const Pending& pending, LanguageModelAnswer reply)
{
    // The result goes in before finish(), after which the promise takes no more.
    pending.promise->addResult(std::move(reply));
    pending.promise->finish();
}

void ScriptedLanguageModel::cancelIfWaiting(
    const std::shared_ptr<QPromise<LanguageModelAnswer>>& promise)
{
    const auto found = std::find_if(m_waiting.begin(), m_waiting.end(),
                                    [&](const Pending& p) { return p.promise == promise; });
    // Already answered by hand: a late cancellation changes nothing and is not counted.
    if (found == m_waiting.end())
        return;
    m_waiting.erase(found);
    ++m_cancelledCount;
    finishCancelled(*promise);
}

} // namespace Platform
