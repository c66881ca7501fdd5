#include "App/Widgets/ApplicationStart.h"

#include "App/Launch/DamagedPreferencesNotice.h"
#include "App/Launch/StoreFailureNotice.h"
#include "App/Widgets/Orv_VelmoApp.h"
#include "App/Widgets/QuitBudget.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Core/TerminationSignals.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Sync/LocalDataBackup.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ApplicationStart {

namespace {

// The store failure is told on standard error and in a dialog, with the way back when the
// store can be set aside (`store`); nothing else starts. The dialog runs before the
// application's event loop, where quitting does nothing, so a termination closes the dialog
// itself and the process ends as when the user closes it. True when the user chose to set the
// store aside and start afresh.
bool reportStoreFailure(const QString& description, const std::optional<QString>& store,
                        std::function<void()>& onTermination)
{
    std::fprintf(stderr, "%s%s\n", storeFailurePrefix, description.toUtf8().constData());
    QMessageBox alert(QMessageBox::Critical, QStringLiteral("Orv-Velmo"), StoreFailureNotice::title,
                      QMessageBox::NoButton);
    alert.setInformativeText(
        store ? StoreFailureNotice::text(description, *store, LocalDataBackup::latestBackup())
              : description);
    QPushButton* afresh =
        store ? alert.addButton(StoreFailureNotice::startAfreshTitle, QMessageBox::DestructiveRole)
              : nullptr;
    alert.setDefaultButton(
        alert.addButton(StoreFailureNotice::closeTitle, QMessageBox::RejectRole));
    const std::function<void()> quit =
        std::exchange(onTermination, [&alert] { alert.done(QMessageBox::Rejected); });
    alert.exec();
    onTermination = quit;
    return afresh && alert.clickedButton() == afresh;
}

// The application object, or, after the user chose so, the same on a new store with the one
// that could not be opened set aside; the failure once the user has closed its dialog.
Platform::Result<std::unique_ptr<Orv_VelmoApp>, QString>
makeApplication(const ProcessFlags& flags, std::function<void()>& onTermination)
{
    auto application = Orv_VelmoApp::make(flags);
    bool offered = false;
    while (!application) {
        std::optional<QString> store;
        if (!flags.isIsolated() && !std::exchange(offered, true))
            store = StoreFailureNotice::storePath();
        if (store && !QFileInfo::exists(*store) && !QFileInfo(*store).isSymLink())
            store.reset();
        if (!reportStoreFailure(application.error(), store, onTermination))
            return application;
        const auto aside = StoreFailureNotice::setAside(*store, QDateTime::currentDateTimeUtc());
        application = aside ? Orv_VelmoApp::make(flags)
                            : Platform::Result<std::unique_ptr<Orv_VelmoApp>, QString>(
                                  Platform::failure(aside.error()));
    }
    return application;
}

// A preferences file that did not read cleanly is set aside and said before anything reads
// the preferences further; the user goes on with what could be read. False when the session
// ended the process meanwhile.
bool reportDamagedPreferences(std::function<void()>& onTermination)
{
    Platform::UserDefaults& defaults = Platform::UserDefaults::standard();
    const QString problem = defaults.readProblem();
    if (problem.isEmpty())
        return true;
    const QString text = DamagedPreferencesNotice::text(problem, defaults.keepDamagedFile());
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    QMessageBox notice(QMessageBox::Warning, QStringLiteral("Orv-Velmo"),
                       DamagedPreferencesNotice::title, QMessageBox::NoButton);
    notice.setInformativeText(text);
    notice.setDefaultButton(
        notice.addButton(DamagedPreferencesNotice::continueTitle, QMessageBox::AcceptRole));
    bool terminated = false;
    const std::function<void()> quit = std::exchange(onTermination, [&] {
        terminated = true;
        notice.done(QMessageBox::Rejected);
    });
    notice.exec();
    onTermination = quit;
    return !terminated;
}

} // namespace

int run(QApplication& app, const ProcessFlags& flags)
{
    // The services free themselves within one budget from the quit's start, however many of
    // them are held.
    QuitBudget quitBudget(app);
    // A session ending quits as the user would, so nothing is left for crash recovery; a
    // signal that comes before the event loop runs is taken when it starts (or when the store
    // failure's dialog does).
    std::function<void()> onTermination = [&app] { app.quit(); };
    const Platform::TerminationSignals termination([&onTermination] {
        if (onTermination)
            onTermination();
    });
    if (flags.isIsolated())
        Platform::UserDefaults::useInMemoryStandardSuite();
    else if (!reportDamagedPreferences(onTermination))
        return 0;
    auto application = makeApplication(flags, onTermination);
    if (!application)
        return 1;
    application.value()->showScenes();
    const int status = app.exec();
    quitBudget.open();
    application.value().reset();
    return status;
}

} // namespace ApplicationStart
