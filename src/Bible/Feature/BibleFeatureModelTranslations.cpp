// Installing and removing the optional translations: the archive is fetched from the download
// server the setting "bible.downloadHost" names (never an address built into the program),
// checked by size and digest before it is used, and the engine is built again to open it.
#include "Bible/Feature/BibleFeatureModel.h"
#include "Platform/Core/Result.h"

#include "Bible/Feature/BibleDownloadServer.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/HttpTransport.h"

#include <QDir>
#include <QTemporaryFile>

using namespace BibleKit;

namespace {

// Carries one installation or removal at a time from start to reload, with the file work run
// through m_services.reads and the results handled back on the model. startTranslationOperation
// claims m_optionalTranslationOperationID, which serves as the lock. An installation then checks
// whether a download is needed, fetches the archive to a temporary file and installs it; a removal
// deletes the pack and drops the engine. Both end in reloadForTranslations, and the lock is
// released there or in failTranslationOperation.
QFuture<void> translationStepDone()
{
    return QtFuture::makeReadyFuture();
}

// The archive's place on the configured server: its path, the server's scheme, host and port.
QUrl onServer(const QUrl& archive, const QUrl& server)
{
    // Starting from the server's address keeps its scheme, host and port. An archive path such as
    // /packs/a.zip on a server using port 8443 is thus requested on port 8443, whatever host the
    // pack itself names.
    QUrl rebased = server;
    rebased.setPath(archive.path());
    return rebased;
}

} // namespace

BibleResult<QString> BibleFeatureModel::translationsFolder() const
{
    auto base = BibleRuntime::baseDirectory(m_services.isRunningForAutomation);
    if (!base)
        return base.error();
    return QDir(base.value()).filePath(QStringLiteral("Translations"));
}

std::optional<BibleFeatureModel::TranslationOperation>
BibleFeatureModel::startTranslationOperation(const QString& packID, const QString& prefix)
{
    // A second request is turned down without a message while one is running, whichever pack it
    // concerns.
    if (m_optionalTranslationOperationID)
        return std::nullopt;
    for (const BibleOptionalTranslationPack& pack : m_optionalTranslationPacks) {
        if (pack.id != packID)
            continue;
        // The lock is taken only once the pack is found, so an unknown ID leaves it free. It is
        // taken before the folder is resolved so that a failure there goes through the same
        // reporting and release as later ones.
        m_optionalTranslationOperationID = packID;
        notify(Change::translations);
        const BibleResult<QString> folder = translationsFolder();
        if (!folder) {
            failTranslationOperation(prefix, pack, folder.error().description());
            return std::nullopt;
        }
        return TranslationOperation{pack, folder.value()};
    }
    return std::nullopt;
}

void BibleFeatureModel::failTranslationOperation(const QString& prefix,
                                                 const BibleOptionalTranslationPack& pack,
                                                 const QString& reason)
{
    // The prefix brings its own trailing space, so the message reads as prefix, pack name, colon
    // and reason.
    m_operationError = prefix + pack.name + QStringLiteral(": ") + reason;
    // Every failure after the lock is taken has to come through here; a path that only returned
    // would block further installations and removals.
    m_optionalTranslationOperationID.reset();
    notify(Change::translations | Change::operationError);
}

QFuture<void> BibleFeatureModel::installOptionalTranslation(const QString& packID)
{
    const QString prefix = QStringLiteral("Não foi possível baixar ");
    const std::optional<TranslationOperation> started = startTranslationOperation(packID, prefix);
    if (!started)
        return translationStepDone();
    const auto server = BibleDownloadServer::fromSetting(
        m_services.assistant.defaults.stringValue(downloadHostKey).value_or(QString()));
    // Both a usable server setting and a transport are required. The server's own error is
    // reported first, and the missing transport only when the server is fine.
    if (!server || !m_services.transport) {
        failTranslationOperation(prefix, started->pack,
                                 server ? BibleDownloadServer::noTransportText : server.error());
        return translationStepDone();
    }
    BibleOptionalTranslationPack pack = started->pack;
    // The rebased address is put into a local copy of the pack, which both the download check and
    // the installer receive; the model's list keeps the original.
    pack.archiveURL = onServer(pack.archiveURL, server.value());
    const QUrl downloadServer = server.value();
    const QString into = started->folder;
    // The closure takes copies of all it needs, including the capacity, and does not touch the
    // model while it runs.
    return m_services.reads
        .run<BibleResult<bool>>([pack, into, downloadServer, capacity = m_services.capacity] {
            return BibleOptionalTranslationInstaller::needsDownload(
                pack, into, downloadServer, LicenseRegistry::reviewedFoundation(), capacity);
        })
        .then(
            this,
            [this, pack, into, downloadServer, prefix](BibleResult<bool> needed) -> QFuture<void> {
                if (!needed) {
                    failTranslationOperation(prefix, pack, needed.error().description());
                    return translationStepDone();
                }
                // With nothing to download, the pack goes straight to the reload, which then
                // selects it for reading.
                if (!needed.value())
                    return reloadForTranslations(pack.id);
                return download(pack, into, downloadServer, prefix);
            })
        .unwrap();
}

QFuture<void> BibleFeatureModel::download(const BibleOptionalTranslationPack& pack,
                                          const QString& folder, const QUrl& downloadServer,
                                          const QString& prefix)
{
    // The temporary file is deleted when its last owner goes. The request holds only a bare
    // pointer to it, so the continuation below shares ownership and keeps the file alive during
    // the transfer.
    auto body = std::make_shared<QTemporaryFile>();
    if (!body->open()) {
        failTranslationOperation(prefix, pack, body->errorString());
        return translationStepDone();
    }
    Platform::HttpRequest request;
    request.url = pack.archiveURL;
    request.bodySink = body.get();
    // One byte past the pinned size shows a longer answer as too long, not as a bad digest.
    request.bodyLimit = pack.archiveBytes + 1;
    request.deadline = std::chrono::minutes(10);
    return m_services.transport->send(request)
        .then(this,
              [this, pack, folder, downloadServer, prefix,
               body](const Platform::HttpResult& answer) -> QFuture<void> {
                  // The installer opens the file by name, so bytes still buffered in this object
                  // must be written out first.
                  body->flush();
                  if (!answer) {
                      failTranslationOperation(prefix, pack, answer.error().description());
                      return translationStepDone();
                  }
                  // An HTTP answer with an error status still counts as an answer here, so the
                  // status code is handed to the installer along with the file.
                  const BibleDownloadedFile file{body->fileName(), answer->statusCode,
                                                 pack.archiveURL};
                  // Capturing body once more keeps the file on disk until the installation has
                  // finished; without it the file could vanish once the outer continuation
                  // returns.
                  return m_services.reads
                      .run<BibleResult<void>>([pack, folder, downloadServer, file, body] {
                          return BibleOptionalTranslationInstaller::installDownloaded(
                              pack, folder, downloadServer, file,
                              LicenseRegistry::reviewedFoundation());
                      })
                      .then(this,
                            [this, pack, prefix](const BibleResult<void>& installed) {
                                if (!installed) {
                                    failTranslationOperation(prefix, pack,
                                                             installed.error().description());
                                    return translationStepDone();
                                }
                                return reloadForTranslations(pack.id);
                            })
                      .unwrap();
              })
        .unwrap();
}

QFuture<void> BibleFeatureModel::removeOptionalTranslation(const QString& packID)
{
    const QString prefix = QStringLiteral("Não foi possível remover ");
    const std::optional<TranslationOperation> started = startTranslationOperation(packID, prefix);
    if (!started)
        return translationStepDone();
    const BibleOptionalTranslationPack pack = started->pack;
    const QString from = started->folder;
    return m_services.reads
        .run<BibleResult<void>>(
            [pack, from] { return BibleOptionalTranslationInstaller::remove(pack, from); })
        .then(this,
              [this, pack, prefix](const BibleResult<void>& removed) -> QFuture<void> {
                  if (!removed) {
                      failTranslationOperation(prefix, pack, removed.error().description());
                      return translationStepDone();
                  }
                  // The present engine was built while the pack was still there, so it is dropped
                  // before the reload. Until a new one is set, the methods that test m_engine
                  // return early.
                  m_engine.reset();
                  // No translation is named, so the reload does not switch to one, unlike after an
                  // installation.
                  return reloadForTranslations(std::nullopt);
              })
        .unwrap();
}

QFuture<void> BibleFeatureModel::reloadForTranslations(std::optional<QString> reading)
{
    // The order counts: the runtime is invalidated first, then the phase goes back to idle, and
    // only then does load() run, so that it starts afresh instead of from the earlier ready state.
    return m_services.runtime.invalidate()
        .then(this,
              [this, reading] {
                  const ChangeBatch batch(*this);
                  m_phase = BibleFeaturePhase::idle();
                  notify(Change::phase);
                  return load()
                      .then(this,
                            [this, reading] {
                                // The new translation is chosen only if loading reached the ready
                                // phase. After a failed load the phase set by load() is left to
                                // stand.
                                if (reading && m_phase.kind == BibleFeaturePhase::Kind::ready)
                                    return chooseTranslation(*reading);
                                return translationStepDone();
                            })
                      .unwrap();
              })
        .unwrap()
        .then(this, [this] {
            // The lock is held until the reload and the switch of translation are through, so no
            // other installation or removal can start in between. It is released whether or not
            // load() reached the ready phase.
            m_optionalTranslationOperationID.reset();
            notify(Change::translations);
        });
}
