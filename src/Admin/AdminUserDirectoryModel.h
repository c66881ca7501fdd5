// The state behind the owner's user directory: whether the signed-in account may see it (the
// owner authorisation, re-read from the backend before every load and fresh for 60 s), the
// directory in pages of 20, the selected profile's developer access and activity, and a
// developer-access change. Everything lives in memory and goes whenever the authorisation does;
// every failed load drops it too.
//
// Replies are ordered by tokens, never by cancelling: `generation` guards the directory and a
// change in flight, `detailGeneration` the selected profile's detail. A reply under an older
// token changes nothing (but the loading and changing flags, which are always cleared). The
// activity never lists a private bug report, whatever the backend sends.
#pragma once

#include "Admin/AdminUserDirectoryPhase.h"
#include "Forum/ForumAwait.h"
#include "Integrations/Backend/AdminUserDirectoryRepository.h"

#include <QFuture>
#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>
#include <vector>

namespace Platform {
class Clock;
}

class AdminUserDirectoryModel final : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 pageSize = 20;
    static constexpr qint64 freshSeconds = 60;

    static inline const QString unloadedText =
        QStringLiteral("Não foi possível carregar os dados privados.");
    static inline const QString grantedText = QStringLiteral("Acesso de desenvolvedor concedido.");
    static inline const QString revokedText = QStringLiteral("Acesso de desenvolvedor revogado.");
    static inline const QString conflictText = QStringLiteral(
        "O acesso mudou em outra sessão. Confira o estado atual antes de confirmar novamente.");

    AdminUserDirectoryModel(const AdminUserDirectoryRepository& repository,
                            const Platform::Clock& clock, QObject* parent = nullptr);

    const AdminUserDirectoryPhase& phase() const { return m_phase; }
    const std::vector<AdminUserDirectoryRow>& users() const { return m_users; }
    const std::optional<QString>& nextCursor() const { return m_nextCursor; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    const std::optional<AdminUserDirectoryRow>& selectedUser() const { return m_selectedUser; }
    const std::optional<AdminDeveloperAccess>& developerAccess() const { return m_developerAccess; }
    const std::vector<AdminUserActivityItem>& activity() const { return m_activity; }
    const std::optional<QString>& activityCursor() const { return m_activityCursor; }
    const AdminUserDirectoryPhase& activityPhase() const { return m_activityPhase; }
    const std::optional<QString>& activityStatus() const { return m_activityStatus; }
    bool isChangingAccess() const { return m_isChangingAccess; }
    bool isSyntheticFixture() const { return m_isSyntheticFixture; }
    AdminUserActivityKind activityKind() const { return m_activityKind; }
    const std::optional<QString>& message() const { return m_message; }
    const std::optional<QUuid>& ownerID() const { return m_ownerID; }

    // The kind tabs; the detail then loads the kind's first page itself.
    void setActivityKind(AdminUserActivityKind kind);

    // The authorisation exists and was granted less than 60 s ago (a clock before the grant
    // gives false).
    bool hasFreshOwnerAccess() const;

    // Drops the authorisation and everything loaded; the directory is then forbidden.
    void invalidate();
    // Re-reads the session and renews the authorisation, or drops it silently.
    QFuture<void> refreshAccess();
    QFuture<void> reload();
    QFuture<void> loadMore();
    void clearSelection();

    QFuture<void> selectUser(const AdminUserDirectoryRow& row);
    QFuture<void> loadActivity(bool more);
    // True only when the backend took the change and its answer is the change asked for.
    QFuture<bool> changeDeveloperAccess(bool enabled, const AdminDeveloperAccess& expected,
                                        const QUuid& idempotencyKey);

signals:
    // Any field a screen reads.
    void changed();

private:
    // A failed call: the backend's error, or none for a call that ended without one.
    struct Failure {
        std::optional<ForumRepositoryError> error;
    };
    using SessionAnswer = Platform::Result<ForumSession, ForumRepositoryError>;

    // The failure of a reply that did not succeed; null for a cancelled one.
    template <class T>
    static Failure failureOf(const Platform::Result<T, ForumRepositoryError>* answer)
    {
        return {answer ? std::optional(answer->error()) : std::nullopt};
    }
    // Binds the model to the owner of a fresh session; what refused it otherwise.
    std::optional<Failure> authorize(const SessionAnswer* session);
    void handleFailure(const Failure& failure, bool isDetail);
    // Re-reads the session; runs `next` once it authorises the model while `isCurrent` holds.
    // A refusal goes through `handleFailure`; a refusal or a stale answer then runs `finished`.
    void whenAuthorized(std::function<bool()> isCurrent, bool isDetail,
                        std::function<void()> finished, std::function<void()> next);
    // The same for a later step's reply: `next` gets the value of a success.
    template <class T, class Next>
    void whenAnswered(ForumReply<T> reply, std::function<bool()> isCurrent, bool isDetail,
                      std::function<void()> finished, Next next);

    void applyActivityPage(const AdminUserActivityPage& page, bool more);
    // Writes a profile's type and access version into the first directory row of it and, when
    // that profile is still the selected one, into the selection and its access record.
    void applyAccess(const AdminDeveloperAccess& access);
    // The conflict path of a change: say so, then read the access as it stands now.
    void rereadAfterConflict(const QUuid& generation, const AdminDeveloperAccess& expected,
                             std::function<void()> finished);
    void notify() { emit changed(); }

    const AdminUserDirectoryRepository& m_repository;
    const Platform::Clock& m_clock;
    QUuid m_generation = QUuid::createUuid();
    QUuid m_detailGeneration = QUuid::createUuid();
    std::optional<QUuid> m_ownerID;
    std::optional<QDateTime> m_authorizedAt;
    AdminUserDirectoryPhase m_phase;
    std::vector<AdminUserDirectoryRow> m_users;
    std::optional<QString> m_nextCursor;
    bool m_isLoadingMore = false;
    std::optional<AdminUserDirectoryRow> m_selectedUser;
    std::optional<AdminDeveloperAccess> m_developerAccess;
    std::vector<AdminUserActivityItem> m_activity;
    std::optional<QString> m_activityCursor;
    AdminUserDirectoryPhase m_activityPhase;
    std::optional<QString> m_activityStatus;
    bool m_isChangingAccess = false;
    bool m_isSyntheticFixture = false;
    AdminUserActivityKind m_activityKind = AdminUserActivityKind::posts;
    std::optional<QString> m_message;
};

template <class T, class Next>
void AdminUserDirectoryModel::whenAnswered(ForumReply<T> reply, std::function<bool()> isCurrent,
                                           bool isDetail, std::function<void()> finished, Next next)
{
    ForumAwait::onReply(
        std::move(reply), this,
        [this, isCurrent, isDetail, finished, next](const ForumAwait::Answer<T>* answer) {
            if (!isCurrent())
                return finished();
            if (!answer || !answer->ok()) {
                handleFailure(failureOf(answer), isDetail);
                return finished();
            }
            next(answer->value());
        });
}
