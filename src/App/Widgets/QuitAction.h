// "Sair do Orv-Velmo" (Ctrl+Q): the one way out, from the window's menu and the tray's alike.
#pragma once

class QAction;
class QMenu;

namespace QuitAction {

QAction* addTo(QMenu& menu);

} // namespace QuitAction
