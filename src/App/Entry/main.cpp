// Process entry: the single-instance guard, then the application. Until the application shell
// exists, the application is one main window.
#include "App/Launch/OrvVelmoLauncher.h"
#include "App/Services/ProcessFlags.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orv-Velmo"));
    return OrvVelmoLauncher::run(ProcessFlags::current(), [&app] {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Orv-Velmo"));
        window.resize(1200, 800);
        window.show();
        return app.exec();
    });
}
