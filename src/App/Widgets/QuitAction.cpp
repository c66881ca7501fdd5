#include "App/Widgets/QuitAction.h"

#include <QApplication>
#include <QMenu>

namespace QuitAction {

QAction* addTo(QMenu& menu)
{
    QAction* quit = menu.addAction(QStringLiteral("Sair do Orv-Velmo"), qApp, &QApplication::quit);
    // Each menu answers while its own window is active, so the window's and the tray's never
    // compete for the key.
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    return quit;
}

} // namespace QuitAction
