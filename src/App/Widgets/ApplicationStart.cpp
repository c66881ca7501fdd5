#include "App/Widgets/ApplicationStart.h"

#include "App/Widgets/Orv_VelmoApp.h"
#include "Assistant/VelmoSkillControl.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/TerminationSignals.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace ApplicationStart {

namespace {

// The store failure is told on standard error and in a dialog; nothing else starts.
int reportStoreFailure(const QString& description)
{
    const QString text = QString::fromUtf8(storeFailurePrefix) + description;
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    QMessageBox::critical(nullptr, QStringLiteral("Orv-Velmo"), text);
    return 1;
}

} // namespace

int run(QApplication& app, const ProcessFlags& flags)
{
    // A session ending quits as the user would, so nothing is left for crash recovery; a
    // signal that comes before the event loop runs is taken when it starts.
    const Platform::TerminationSignals termination([&app] { app.quit(); });
    if (flags.isIsolated()) {
        Platform::UserDefaults::useInMemoryStandardSuite();
        Assistant::VelmoSkillControl::isolateShared();
    }
    auto application = Orv_VelmoApp::make(flags);
    if (!application)
        return reportStoreFailure(application.error());
    application.value()->showScenes();
    return app.exec();
}

} // namespace ApplicationStart
