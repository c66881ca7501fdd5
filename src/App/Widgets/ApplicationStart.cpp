#include "App/Widgets/ApplicationStart.h"

#include "App/Launch/DamagedPreferencesNotice.h"
#include "App/Widgets/Orv_VelmoApp.h"
#include "App/Widgets/QuitBudget.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Core/TerminationSignals.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <functional>
#include <utility>

namespace ApplicationStart {

namespace {

// The store failure is told on standard error and in a dialog; nothing else starts. The
// dialog runs before the application's event loop, where quitting does nothing, so a
// termination closes the dialog itself and the process ends as when the user closes it.
int reportStoreFailure(const QString& description, std::function<void()>& onTermination)
{
    const QString text = QString::fromUtf8(storeFailurePrefix) + description;
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    QMessageBox alert(QMessageBox::Critical, QStringLiteral("Orv-Velmo"), text);
    onTermination = [&alert] { alert.done(QMessageBox::Rejected); };
    alert.exec();
    onTermination = nullptr;
    return 1;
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
    auto application = Orv_VelmoApp::make(flags);
    if (!application)
        return reportStoreFailure(application.error(), onTermination);
    application.value()->showScenes();
    const int status = app.exec();
    quitBudget.open();
    application.value().reset();
    return status;
}

} // namespace ApplicationStart
