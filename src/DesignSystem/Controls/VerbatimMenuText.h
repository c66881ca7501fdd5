// A menu reads '&' as the marker of its shortcut letter; a title shown in a menu doubles it, so
// that the item reads exactly as the title is stored.
#pragma once

#include <QString>

QString verbatimMenuText(QString title);
