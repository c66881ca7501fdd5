// The pull-request sync of one task: reads the pull request named by the task's address and
// its head commit's combined status from GitHub, and writes state, branch, short commit hash
// and checks onto the task. It never saves; the stamp of updatedAt lets the auto-save do it.
// The task is looked up again by its stableID after each request, so a task deleted while a
// request ran is never written to.
#pragma once

#include "Integrations/GitHub/GitHubClient.h"
#include "Platform/Core/ProcessFlags.h"
#include "Screens/ScreenContext.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <variant>

class IssueTask;
namespace Platform {
class Clock;
}

class TaskRepositorySync final : public QObject {
    Q_OBJECT
public:
    struct Services {
        ProcessFlags flags;
        // Runs off the GUI thread: a locked keyring may wait on its unlock prompt.
        std::function<QFuture<std::optional<QString>>()> readToken;
        std::function<GitHubClient(const QString& token)> makeClient;
    };

    static inline const QString isolatedMessage =
        QStringLiteral("Automação: sincronização do GitHub isolada, sem chaveiro ou rede.");
    static QString unrecognisedAddressMessage();
    static inline const QString noRepositoryMessage =
        QStringLiteral("Selecione o repositório desta tarefa.");
    static inline const QString otherRepositoryMessage =
        QStringLiteral("O pull request não pertence ao repositório selecionado.");
    static inline const QString noTokenMessage =
        QStringLiteral("Conecte o GitHub em Apps conectados.");
    static inline const QString syncedMessage = QStringLiteral("Sincronizado.");

    TaskRepositorySync(ScreenContext& context, QString taskStableID, Services services,
                       QObject* parent = nullptr);

    // True from the moment the token is asked of the keychain until the sync ends.
    bool isSyncing() const { return m_isSyncing; }
    // The process isolates itself: no Keychain, network or external links.
    bool isolated() const { return m_services.flags.isIsolated(); }
    const std::optional<QString>& syncMessage() const { return m_syncMessage; }

    // The "Sincronizar" button: reports why it cannot start.
    void syncRepository();
    // On opening the task: starts only when a sync could succeed and the last one is at least
    // two minutes old, and reports nothing otherwise.
    void autoSyncIfNeeded();
    // The inspector went away: a running automatic sync writes nothing more.
    void cancelAutomaticSync();

signals:
    void changed();

private:
    struct Start {
        QString owner;
        QString repo;
        qint64 number = 0;
        QString token;
    };
    IssueTask* currentTask() const;
    // The pull request to read, or why the task cannot be synced; the token is read apart.
    std::variant<QString, Start> target(const IssueTask& task) const;
    // Reads the token, then runs; without one a manual sync explains and an automatic one ends
    // silently.
    void start(Start request, bool automatic);
    void run(const Start& start, bool automatic);
    void finish(std::optional<QString> message);

    QPointer<ScreenContext> m_context;
    // The store's clock, which stamps the sync.
    const Platform::Clock& m_clock;
    QString m_taskStableID;
    Services m_services;
    bool m_isSyncing = false;
    std::optional<QString> m_syncMessage;
    quint64 m_automaticGeneration = 0;
};
