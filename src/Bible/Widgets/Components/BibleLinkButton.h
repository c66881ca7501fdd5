// A text in the accent's text colour that reads as a link, optionally after a symbol: the
// cards' "Site da fonte" and the popovers' page links. A screen reader hears its title and hint.
#pragma once

#include <QString>

class BibleSidebarButton;

namespace BibleLinkButton {

BibleSidebarButton* make(const QString& title, const QString& systemImage = QString(),
                         const QString& hint = QString());

} // namespace BibleLinkButton
