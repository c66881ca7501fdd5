// The inbox screen's digest of the day and the one run that may still write it. A run reads the
// lines of the listed newsletters and action messages, finds the day's cached digest for those
// lines and the connected accounts, and asks the digest skill only when forced or nothing is
// cached; with the model unavailable or no message it only looks in the cache. A new digest is
// cached and leaves an in-app notice. A run writes only while it is the latest, the skill is
// still on with the epoch it began with, the local account was neither reset nor being reset,
// the connected accounts are those it began with and it was not stopped.
#pragma once

#include "Assistant/VelmoDigestCacheScope.h"
#include "Assistant/VelmoInboxDigest.h"
#include "Assistant/VelmoSkillContext.h"
#include "Inbox/InboxMessage.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Core/ProcessFlags.h"

#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>

class InboxMailAccess;
class WriteGate;
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class InboxDailyDigest final : public QObject {
    Q_OBJECT
public:
    struct Services {
        InboxMailAccess& access;
        Platform::UserDefaults& defaults;
        // The digest skill; without one there is never a digest.
        std::optional<Assistant::VelmoSkillContext> assistant;
        // Where the notice of a new digest is recorded; none records nothing.
        WriteGate* notices = nullptr;
        const Platform::Clock& clock;
        ProcessFlags flags = ProcessFlags::current();
    };

    static inline const QString noticeTitle =
        QStringLiteral("O Velmo preparou seus resumos do dia");
    static inline const QString noticeBody =
        QStringLiteral("Notícias e a Palavra do Velmo estão na Inbox.");

    explicit InboxDailyDigest(Services services, QObject* parent = nullptr);
    ~InboxDailyDigest() override;

    const std::optional<Assistant::VelmoInboxDigest>& digest() const { return m_digest; }
    bool isDigesting() const { return m_isDigesting; }
    const QUuid& requestID() const { return m_requestID; }
    bool isModelAvailable() const;

    // `force` skips the cache whenever the model can run.
    void generate(bool force, const QList<InboxMessage>& messages,
                  const QSet<QString>& newsletterSenders);
    // No digest, and nothing running writes any more.
    void clear();
    // Nothing running writes any more; the digest stays.
    void stop();

signals:
    void changed();
    // A digest the model made was stored.
    void generated();

private:
    struct Run;

    void lookUp(const std::shared_ptr<Run>& run, const Assistant::VelmoDigestCacheScope& accounts,
                const Assistant::VelmoDigestCacheScope& cache);
    void finish(const std::shared_ptr<Run>& run,
                const std::optional<Assistant::VelmoInboxDigest>& result,
                const Assistant::VelmoDigestCacheScope& accountsNow);
    bool isCurrent(const Run& run, const Assistant::VelmoDigestCacheScope& accountsNow) const;
    void recordNotice();
    void set(std::optional<Assistant::VelmoInboxDigest> digest, bool isDigesting);
    // A new request, the running one's generation stopped.
    QUuid replaceRequest();

    Services m_services;
    std::optional<Assistant::VelmoInboxDigest> m_digest;
    bool m_isDigesting = false;
    QUuid m_requestID = QUuid::createUuid();
    Platform::CancellationSource m_running;
};
