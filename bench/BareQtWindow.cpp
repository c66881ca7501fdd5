// The floor of the start benchmark: a bare Qt window of 1,200 × 800, a program of its own that
// links Qt Widgets alone.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
