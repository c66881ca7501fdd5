// The door through which a browser sign-in hands control back on one of the application's own
// URL schemes (such as "ov-velmo-external-auth"), where no loopback port proves who answers: a
// callback is taken only for the one attempt waiting, only once, only while its state matches
// and its time limit runs. Anything else is refused and the waiting attempt is untouched, so a
// page that opens the scheme on its own can neither end nor take over a sign-in. Main thread.
#pragma once

#include <QDateTime>
#include <QFuture>
#include <QPromise>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

namespace Platform {
template <class T, class E> class Result;
class Clock;
} // namespace Platform

class AppSchemeCallbackGate {
public:
    enum class Refusal {
        busy,          // another attempt is waiting
        noAttempt,     // nothing is waiting, or the attempt took its callback already
        wrongScheme,   // not this gate's scheme
        stateMismatch, // no single "state" item equal to the attempt's
        expired,       // the attempt's time ran out
        cancelled,     // the attempt was given up
    };
    using Callback = Platform::Result<QUrl, Refusal>;

    // `clock` must outlive the gate; the scheme is compared without case.
    AppSchemeCallbackGate(QString scheme, const Platform::Clock& clock);
    ~AppSchemeCallbackGate();

    // Starts waiting for the callback of `state` until `timeLimit` has passed; the future gets
    // the accepted URL, or why the attempt ended. Refused at once while another one waits.
    QFuture<Callback> begin(const QString& state, std::chrono::seconds timeLimit);
    // Offers a URL the desktop handed over. The waiting attempt takes it when it matches;
    // a late one ends the attempt as expired. Returns why a URL was not taken.
    std::optional<Refusal> offer(const QUrl& url);
    // Ends the waiting attempt, if any, as cancelled; also what a time-limit timer calls
    // through `expireIfDue`.
    void cancel();
    // Ends the waiting attempt as expired once its time has run out.
    void expireIfDue();
    bool isWaiting() const { return m_attempt != nullptr; }

private:
    struct Attempt;
    void finish(Callback result);

    QString m_scheme;
    const Platform::Clock& m_clock;
    std::unique_ptr<Attempt> m_attempt;
};
