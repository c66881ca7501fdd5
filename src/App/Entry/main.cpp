// Process entry: until the application shell exists, one main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orv-Velmo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orv-Velmo"));
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
